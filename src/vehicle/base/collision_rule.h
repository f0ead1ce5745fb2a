#pragma once

#include <vector>

#include "vehicle/drive/vehicle_controller.h"

namespace wd::Vantor {

/// The sound or the particles for hits on certain layers, within a range of strength.
template <class T>
struct CollisionRule {
  T Effect;
  LayerMask CollisionMask = LayerMask::All();
  float MinMagnitudeCollision = 0;         // m/s
  float MaxMagnitudeCollision = Infinity;  // m/s, not included
};

/// The first that matches, or null.
template <class T>
const CollisionRule<T>* FindRule(const std::vector<CollisionRule<T>>& rules, int layer, float magnitude) {
  const auto found = std::ranges::find_if(rules, [&](const CollisionRule<T>& rule) {
    return rule.CollisionMask.Contains(layer) && magnitude >= rule.MinMagnitudeCollision &&
           magnitude < rule.MaxMagnitudeCollision;
  });
  return found == rules.end() ? nullptr : &*found;
}

inline int StruckLayer(const Collision& collision) { return collision.Other ? collision.Other->Owner().Layer : 0; }

/// Whether a lasting contact grinds: the vehicle moves, and not along with what it touches.
inline bool IsGrinding(const VehicleController& vehicle, const Collision& collision) {
  constexpr float LeastSpeed = 1, LeastSpeedGap = 5;  // m/s
  if (vehicle.CurrentSpeed() < LeastSpeed) return false;
  return !collision.OtherBody || glm::distance(vehicle.RB().Velocity, collision.OtherBody->Velocity) > LeastSpeedGap;
}

}  // namespace wd::Vantor
