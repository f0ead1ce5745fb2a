/*
 * Handles what happens to the player's car beyond driving it: the explosion, the damage warning,
 * the turn toward the goal and the equipped trail. OnStarted subscribes the warning and the turn
 * to the vehicle's callbacks, while the finish and the demolition target call Explosion directly.
 */
#include "game/modes/car_main.h"

#include "framework/utils/pool_utils.h"
#include "game/flow/constants.h"
#include "game/flow/game_manager.h"
#include "game/flow/sound_utils.h"
#include "game/hud/repair_warning.h"
#include "game/modes/demolition_object.h"
#include "game/modes/finish.h"
#include "save/game_context.h"
#include "save/trail_models.h"
#include "vehicle/sound/vehicle_sfx.h"

namespace wd {
namespace {

constexpr int ContactsWithoutWarning = 70;

const Object* TargetOf(GameEnum::LevelType mode) {
  if (mode == GameEnum::LevelType::Crash) return &Finish::Instance().Owner();
  if (mode == GameEnum::LevelType::Demolition) return &DemolitionObject::Instance().Owner();
  // A dummy level has no such target, and the null leaves the car's rotation alone on a reset.
  return nullptr;
}

}  // namespace

void CarMain::OnStarted() {
  _damage = Owner().Get<Vantor::VehicleDamageController>();
  Ref(Car->VehicleSFX())->AddStudioListiner();
  StartRoutine(InitRoutine());
  Car->AfterResetVehicleAction.Add(*this, &CarMain::ResetVehiclePositionToTarget);
  // The damage controller is optional; a car without one gives no warning.
  if (_damage) _damage->RepairCarCallback.Add(*this, &CarMain::WarnOfDamage);
}

Routine CarMain::InitRoutine() {
  co_await WaitSeconds(0.05f);
  _mainCamera = Scene::FindWithTag(Tags::MainCamera);
}

void CarMain::WarnOfDamage(int contactCount) {
  // A count of 70 is still quiet and 71 warns, unless the car has exploded or the game has ended.
  if (contactCount <= ContactsWithoutWarning || _isExplosion || GameManager::Instance().IsEndGame) return;
  UI_RepairCarWarning::Instance().Show();
}

void CarMain::Explosion() {
  if (std::exchange(_isExplosion, true)) return;
  CarEffect->SetActive(true);
  SoundUtils::CarExplosion();
  Varnok::PoolUtils::Spawn(PoolConstants::CarExplosion, Owner().Position());
  for (const auto& piece : MeshList) {
    // Detached from the car, the piece no longer follows it, and with a body that isn't kinematic
    // it moves by physics.
    piece->Owner().SetParent(nullptr);
    piece->SetEnabled(true);
    piece->Owner().Require<RigidBody>().IsKinematic = false;
  }
}

void CarMain::ResetVehiclePositionToTarget() {
  if (const Object* target = TargetOf(GameContext::CurrentLevelType())) {
    Owner().SetRotation(LookRotation(Normalized(target->Position() - Owner().Position())));
  }
}

void CarTrail::OnStarted() {
  // Trail 3 is entry 2 of the list; 0 switches nothing on.
  if (const int id = TrailModels::GetData().EquipId; id > 0) TrailList.at(id - 1)->SetActive(true);
}

}  // namespace wd
