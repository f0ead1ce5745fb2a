#pragma once

#include "vehicle/base/initialize_player.h"

namespace wd::Vantor {

/// The root of one player's components, which it binds and unbinds together.
class PlayerController : public InitializePlayer {
 public:
  std::vector<Ref<InitializePlayer>> InitializeObjects;
  bool NeedAddAudiolistinerToCar = true;
  Event<CarController*> OnExitAction;

  /// The one created last, or null.
  static PlayerController* Instance() { return _instance.Get(); }
  static PlayerController& GetOrCreatePlayerController();
  /// A new one, from the platform's template.
  static PlayerController& Create();

  bool CanExitFromCar() const { return _canExitFromCar; }
  void EnterInCar(CarController* car);
  void ExitFromCar();
  void SetWorldPos(const Object& target) { Owner().SetWorldPose(target.WorldPose()); }

  bool Initialize(VehicleController* vehicle) override;
  void Uninitialize() override;
  void OnCreated() override { _instance = this; }
  void OnDestroyed() override;

 private:
  VehicleSFX* ListenerCarrier() const;

  static inline Ref<PlayerController> _instance;
  bool _canExitFromCar = false;
};

}  // namespace wd::Vantor
