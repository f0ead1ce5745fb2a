#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace wd {

/// Something on the course that moves, or comes and goes, to a rhythm that a driver can see.
class Hazard {
 public:
  virtual ~Hazard() = default;

  /// Whether it can ever matter to a car at that point of the road.
  virtual bool Concerns(Vec3 point) const = 0;
  /// Whether a car there, that many seconds from now, would be hit or have no floor.
  virtual bool Threatens(Vec3 point, float seconds) const = 0;
};

/// Those of the open level.
std::vector<std::unique_ptr<Hazard>> FindHazards();

}  // namespace wd
