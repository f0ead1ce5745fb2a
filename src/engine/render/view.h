/*
 * Copies a camera's pose, matrix and layers at construction, so that whatever draws with it works
 * from the same values even if the camera moves on.
 */
#pragma once

#include "engine/render/camera.h"
#include "engine/render/frustum.h"

namespace wd {

/// What a camera sees in this frame.
struct View {
  Vec3 Eye, Right, Up, Forward;
  float Near;  // m
  Mat4 ViewProjection;
  // Built from `ViewProjection`, so it must stay declared after it.
  Frustum Volume;
  LayerMask Layers;

  explicit View(const Camera& camera)
      : Eye(camera.Owner().Position()),
        Right(camera.Owner().Right()),
        Up(camera.Owner().Up()),
        Forward(camera.Owner().Forward()),
        Near(camera.Near),
        ViewProjection(camera.ViewProjection()),
        Volume(ViewProjection),
        Layers(camera.CullingMask) {}

  bool Shows(const Component& component) const { return Layers.Contains(component.Owner().Layer); }
  // Negative behind the eye.
  float DepthOf(Vec3 point) const { return glm::dot(point - Eye, Forward); }
};

}  // namespace wd
