#pragma once

#include "engine/core/bounds.h"
#include "engine/scene/listed.h"
#include "engine/scene/object.h"

namespace wd {

/// Looks along its object's forward axis. Of the active cameras, the one of the greatest `Depth` fills the screen.
class Camera : public Listed<Camera> {
 public:
  float FieldOfView = 60;  // degrees, vertical
  float Near = 0.2f;       // m
  float Far = 2500;        // m
  int Depth = 0;
  LayerMask CullingMask = LayerMask::All();

  /// The camera that fills the screen, or null.
  static Camera* Main();

  Mat4 ViewProjection() const;
  bool Sees(const Bounds& worldBounds) const;
};

}  // namespace wd
