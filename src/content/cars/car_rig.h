#pragma once

#include <functional>
#include <string>

#include "content/cars/car_body.h"
#include "content/cars/vehicle_rig.h"
#include "engine/scene/template.h"

namespace wd {

/// A car while it is built, its components still inert.
struct CarRig {
  Object& Root;
  DataNode File;
  Vantor::CarController& Car;
  CarBody Body;
  Ref<Vantor::VehicleDamageController> Damage;
};

/// "cars/<name>.json" over the base car.
DataNode LoadCarFile(std::string_view name);
/// The car of that file, ready to drive. `extend` runs last, to add what a scene needs on it.
Template CarTemplate(std::string name, std::function<void(CarRig&)> extend = {});

// Steps of the template.
void HingePanels(CarRig& rig);
void FitGlass(CarRig& rig);
void FitLamps(CarRig& rig);

}  // namespace wd
