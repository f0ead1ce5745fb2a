#pragma once

#include <optional>
#include <vector>

#include "engine/geometry/mesh.h"
#include "engine/render/material.h"
#include "engine/scene/listed.h"
#include "engine/scene/object.h"

namespace wd {

/// Values that one renderer uses in place of its materials'.
struct PropertyBlock {
  std::optional<Color> Tint;
  std::optional<Color> Emission;
};

/// Draws a mesh at its object while it is active.
class MeshRenderer : public Listed<MeshRenderer> {
 public:
  MeshPtr SharedMesh;
  std::vector<MaterialPtr> Materials;  // one for each sub-mesh; the last serves any further ones
  PropertyBlock Properties;
  bool CastsShadow = true;
  bool IsStatic = false;  // a promise that it hardly ever moves or changes, so it is drawn in a batch with others

  explicit MeshRenderer(MeshPtr mesh = nullptr, MaterialPtr material = PlainMaterial())
      : SharedMesh(std::move(mesh)), Materials{std::move(material)} {}

  /// The mesh, first cloned if anyone else holds it, for changes that must show on this renderer alone.
  const MeshPtr& OwnMesh();
  Bounds WorldBounds() const;
  /// Whether it lies in the view of an active camera. It needs no drawing to tell.
  bool IsVisible() const;
};

}  // namespace wd
