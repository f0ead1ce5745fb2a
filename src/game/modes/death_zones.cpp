/*
 * Marks the car as dead before its goal, for WaterRule to judge later.
 */
#include "game/modes/death_zones.h"

#include "game/flow/constants.h"
#include "game/modes/car_main.h"

namespace wd {

void DeathZone::OnZoneEntered(Collider& other) {
  if (Concerns(other, Tags::Car) && !IsFinish) CarMain::Instance().IsDeath = true;
}

}  // namespace wd
