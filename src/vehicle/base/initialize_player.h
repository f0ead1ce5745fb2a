#pragma once

#include "vehicle/drive/car_controller.h"

namespace wd::Vantor {

/// A component that serves one player's vehicle: input, camera, dashboard. Binding shows its object, and unbinding
/// hides it, so give it an object of its own.
class InitializePlayer : public Component {
 public:
  Ref<VehicleController> TargetVehicle;  // the scene's first vehicle, from the start on

  VehicleController* Vehicle() const { return _vehicle.Get(); }
  /// Null for a vehicle that is no car.
  CarController* Car() const { return _car.Get(); }
  bool IsInitialized() const { return _isInitialized; }

  void OnStarted() override;
  /// False, with an error logged, without a vehicle.
  virtual bool Initialize(VehicleController* vehicle);
  virtual void Uninitialize();

 private:
  Ref<VehicleController> _vehicle;
  Ref<CarController> _car;
  bool _isInitialized = false;
};

}  // namespace wd::Vantor
