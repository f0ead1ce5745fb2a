#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "framework/base/singleton_game.h"
#include "game/flow/object_list.h"
#include "vehicle/damage/vehicle_damage_controller.h"
#include "vehicle/drive/vehicle_controller.h"

namespace wd {

/// The game's side of the player's car.
class CarMain : public Varnok::SingletonGame<CarMain> {
 public:
  int Id = 0;
  Ref<Vantor::VehicleController> Car;
  Ref<Object> CarEffect;                    // inactive until the explosion
  std::vector<Ref<MeshCollider>> MeshList;  // pieces that the explosion frees: disabled, each with a kinematic body
  bool IsDeath = false;                     // it has entered a death zone

  /// Null for the first moment of a level.
  Ref<Object> MainCamera() const { return _mainCamera; }
  Ref<Vantor::VehicleDamageController> VehicleDamageController() const { return _damage; }

  /// Only the first call counts.
  void Explosion();
  void Death() { IsDeath = true; }
  /// Turns the car toward the finish or the demolition target.
  void ResetVehiclePositionToTarget();

  void OnStarted() override;

 private:
  Routine InitRoutine();
  void WarnOfDamage(int contactCount);

  Ref<Object> _mainCamera;
  Ref<Vantor::VehicleDamageController> _damage;
  bool _isExplosion = false;
};

/// Switches the equipped trail on.
class CarTrail : public Varnok::MonoBase {
 public:
  ObjectList TrailList;  // by trail id, from 1

  void OnStarted() override;
};

/// A zone on a bike that applies the queued damage without waiting for the next step.
class BikeDamageTrigger : public Varnok::MonoBase {
 public:
  Ref<Vantor::VehicleDamageController> VehicleDamage;

  void OnZoneEntered(Collider&) override { VehicleDamage->ChecDamageQueue(); }
};

}  // namespace wd
