#pragma once

#include "engine/core/curve.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace wd {

/// A ribbon along the way that its object has come.
class TrailRenderer : public Component {
 public:
  enum class Facing { Camera, LocalUp };

  float Lifetime = 1;                           // s that a point lasts
  float MinVertexDistance = 0.3f;               // m
  Curve WidthOverLife = Curve::Constant(0.2f);  // m, by a point's age from 0 to 1
  Gradient ColorOverLife;
  Facing Faces = Facing::Camera;
  Blend Blending = Blend::Alpha;
  bool Emitting = true;  // switching it off and on again leaves a gap

  void Clear();
  int PointCount() const;
};

}  // namespace wd
