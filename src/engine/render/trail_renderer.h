#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/render/material.h"
#include "engine/scene/listed.h"
#include "engine/scene/object.h"

namespace wd {

/// A ribbon along the way that its object has come.
class TrailRenderer : public Listed<TrailRenderer> {
 public:
  enum class Facing { Camera, LocalUp };
  struct Point {
    Vec3 Position;
    Vec3 Up;
    float Age = 0;  // s
    bool FollowsGap = false;
  };
  static constexpr int TickOrder = 1000;  // after all that moves its object

  float Lifetime = 1;                           // s that a point lasts
  float MinVertexDistance = 0.3f;               // m
  Curve WidthOverLife = Curve::Constant(0.2f);  // m, by a point's age from 0 to 1
  Gradient ColorOverLife;
  Facing Faces = Facing::Camera;
  Blend Blending = Blend::Alpha;
  bool Emitting = true;  // switching it off and on again leaves a gap

  void Clear();
  int PointCount() const;
  /// The oldest first. While it emits, the last one moves with the object.
  const std::vector<Point>& Points() const { return _points; }

  void OnDeactivated() override;
  void OnLateFrame() override;

 private:
  void Extend();

  Transient<std::vector<Point>> _points;
  bool _isInStroke = false;
};

}  // namespace wd
