/*
 * Decides what the car's fall into water means. The subclass for the played mode judges it, and
 * the first outcome other than None is latched, plays the splash and opens the matching popup a
 * second later.
 */
#include "game/modes/water_rules.h"

#include "framework/utils/pool_utils.h"
#include "game/flow/constants.h"
#include "game/flow/end_views.h"
#include "game/flow/game_manager.h"
#include "game/flow/sound_utils.h"
#include "game/modes/car_main.h"
#include "game/popups/popup_lose.h"
#include "game/popups/popup_win.h"
#include "vehicle/sound/vehicle_sfx.h"

namespace wd {

void WaterRule::OnZoneEntered(Collider& other) {
  if (_isCollideWater || !Concerns(other, Tags::Water)) return;
  const Outcome outcome = Judge();
  // Returns before the latch is set, so a car that touches water while still alive can lose on a
  // later entry.
  if (outcome == Outcome::None) return;
  _isCollideWater = true;
  StartRoutine(ShowResultRoutine(outcome));
  FallingWater();
}

WaterRule::Outcome WaterRule::LoseIfDead() { return CarMain::Instance().IsDeath ? Outcome::Lose : Outcome::None; }

Routine WaterRule::ShowResultRoutine(Outcome outcome) {
  co_await WaitSeconds(1);
  Ref(CarMain::Instance().Car->VehicleSFX())->RemoveStudioListiner();
  if (outcome == Outcome::Win) {
    PopupWin::Instance().Show();
  } else {
    PopupLose::Instance().Show();
  }
}

void WaterRule::FallingWater() {
  SoundUtils::CarFallingWater();
  KinoroWin::Instance().Show();
  Varnok::PoolUtils::Spawn(PoolConstants::WaterBoling, Owner().Position());
}

WaterRule::Outcome CarDummyDeath::Judge() const {
  // After the hit the result belongs to Dummy, whose own routine opens the win popup.
  return GameManager::Instance().IsEndGame ? Outcome::None : LoseIfDead();
}

}  // namespace wd
