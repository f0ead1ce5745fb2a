#pragma once

#include "vehicle/drive/vehicle_controller.h"

namespace wd::Vantor {

/// A rigid hull stops dead at a wall, where a crumpling car would kick its far end up. This gives a grounded car
/// that kick when it meets something that does not move: a jump, and a turn about the edge that it hit.
class WallBuck : public Component {
 public:
  float MinSpeed = 14;   // m/s into the wall, below which the car just stops
  float FullSpeed = 40;  // m/s, above which the kick grows no more
  float Share = 0.15f;   // m/s of kick for each m/s beyond MinSpeed

  /// The upward speed that a hit at this speed into a wall gives, in m/s.
  float KickAt(float speedIntoWall) const { return Share * (std::min(speedIntoWall, FullSpeed) - MinSpeed); }

  void OnStarted() override;

 private:
  void Buck(VehicleController& vehicle, const Collision& collision);
};

}  // namespace wd::Vantor
