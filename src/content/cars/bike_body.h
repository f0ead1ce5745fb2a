#pragma once

#include "engine/render/mesh_renderer.h"

namespace wd {

/// The visible side of the two-wheeler and its rider. The origin lies on the road midway between the wheels.
struct BikeBody {
  static constexpr float WheelRadius = 0.34f;
  static constexpr float WheelWidth = 0.14f;
  static constexpr float Height = 1.7f;
  static constexpr Vec3 FrontHub{0, WheelRadius, 0.74f};
  static constexpr Vec3 RearHub{0, WheelRadius, -0.74f};
  static constexpr Vec3 Exhaust{0.18f, 0.75f, -0.92f};
  static constexpr Vec3 Eye{0, 1.58f, 0.3f};

  MeshRenderer* Frame;
  Object* Handlebar;  // its up axis is the steering axis
  Object* FrontFork;  // a child of the handlebar
  Object* RearFork;
  Object* FrontView;  // each a child of its fork
  Object* RearView;
  MeshPtr Hull;
};

BikeBody BuildBikeBody(Object& bike);

}  // namespace wd
