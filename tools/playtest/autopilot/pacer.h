#pragma once

#include "playtest/autopilot/hazards.h"
#include "playtest/autopilot/route.h"

namespace wd {

/// Chooses the speed that takes a car through the hazards on its route, or makes it wait before them.
class Pacer {
 public:
  explicit Pacer(const Route& route);

  /// m/s, for a car that far along the route; infinite while nothing calls for less.
  float SpeedFor(float distance, float speed) const;

 private:
  /// The seconds until a car that heads for the speed `wanted` comes to harm; infinite when it does not.
  float SafeTime(float distance, float speed, float wanted) const;
  const std::vector<const Hazard*>& HazardsAt(float distance) const;

  const Route& _route;
  std::vector<std::unique_ptr<Hazard>> _hazards;
  std::vector<std::vector<const Hazard*>> _byMetre;
};

}  // namespace wd
