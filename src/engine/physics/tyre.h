#pragma once

#include "engine/physics/wheel_collider.h"

namespace wd {

/// A wheel's spin at the end of a step, and what the road took from the tyre meanwhile.
struct Spun {
  float Spin = 0;         // rad/s
  float Impulse = 0;      // N s along the road, forward
  float CircleScale = 1;  // of the grip along the road, to keep both grips within the friction circle
  int Parts = 1;          // into which the step was cut
};

/// A tyre on the road through one step, against whose grip the wheel's spin is integrated implicitly: the grip is far
/// too stiff for anything else.
struct Tyre {
  static constexpr float SpinTolerance = 0.01f;      // m/s at the tread
  static constexpr float ImpulseTolerance = 0.002f;  // of the load's impulse over the step

  const FrictionCurve& Along;
  float SideShare = 0;    // of the side curve's peak that the side slip takes
  float SlipSpeed = 0;    // m/s that a slip of 1 stands for
  float RoadSpeed = 0;    // m/s of the hub over the road, forward
  float Load = 0;         // N
  float Resistance = 0;   // N m of brake and rolling resistance
  float MotorTorque = 0;  // N m
  float Radius = 0;       // m
  float Inertia = 0;      // kg m2
  float DampingRate = 0;  // N m s/rad

  /// In `steps` parts of the step, or in as few as end alike with half as many: two, or else sixteen. The parts
  /// follow the slip along the curve, which matters only while it moves. Where a cut into parts and one into half as
  /// many end alike, the finer one's error is about their difference, and taking it off leaves far less than all the
  /// steps would.
  Spun Spin(float spin, int steps, float seconds) const;
  Spun Integrate(float spin, int steps, float seconds) const;
};

}  // namespace wd
