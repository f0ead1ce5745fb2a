/*
 * Registers what vehicles look up at run time, in three independent steps: a settings resource,
 * the named input bindings and the collision rules between layers. The player and ground entries
 * are templates, so storing them places no such object in a scene.
 */
#include "content/driving/vehicle_settings.h"

#include "content/cars/bike_rig.h"
#include "content/cars/car_rig.h"
#include "content/driving/ground_types.h"
#include "content/driving/player_rig.h"
#include "content/layers.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/resources.h"
#include "vehicle/base/settings.h"

namespace wd {
namespace {

void BindDrivingInput() {
  using enum Key;
  // Shared by "Horizontal" and "Steer", so the two names cannot drift apart.
  const InputBinding steering{{Right, D}, {Left, A}, {Analog::LeftX}};
  // A binding lists the keys for the positive direction, those for the negative one, then the
  // analog axes. S is therefore negative in "Vertical" but positive in "BrakeReverse", which has a
  // name of its own and no negative side. Keys may serve several names at once, as W does for
  // "Vertical" and "Acceleration".
  const std::pair<const char*, InputBinding> bindings[]{
      {"Horizontal", steering},
      {"Vertical", {{Up, W}, {Down, S}, {Analog::LeftY}}},
      {"Steer", steering},
      {"Acceleration", {{Up, W}, {}, {Analog::RightTrigger}}},
      {"BrakeReverse", {{Down, S}, {}, {Analog::LeftTrigger}}},
      {"Pitch", {{Keypad8}, {Keypad2}, {Analog::LeftY}}},
      {"HandBrake", {{Space, PadSouth}}},
      {"Boost", {{LeftAlt, PadWest}}},
      {"NextGear", {{LeftShift, PadRightShoulder}}},
      {"PrevGear", {{RightShift, PadLeftShoulder}}},
      {"SwitchLights", {{L, PadLeftStick}}},
      {"SwitchLeftTurnLights", {{Q}}},
      {"SwitchRightTurnLights", {{E}}},
      {"SwitchAlarm", {{X}}},
      {"ConnectTrailer", {{T}}},
      {"ResetCar", {{R, PadEast}}},
      {"RestoreCar", {{F2, PadBack}}},
      {"ChangeView", {{C, PadNorth}}},
      {"EnterExit", {{F}}},
      {"DpadX", {{PadRight}, {PadLeft}}},
      {"DpadY", {{PadUp}, {PadDown}}},
      {"Mouse X", {{}, {}, {Analog::MouseX}}},
      {"Mouse Y", {{}, {}, {Analog::MouseY}}},
  };
  for (const auto& [name, binding] : bindings) Input::Bind(name, binding);
}

void SeparateVehicleLayers() {
  for (int layer = 0; layer < LayerCount; ++layer) {
    Physics::SetLayersCollide(Layers::AiDetection, layer, false);  // only queries look for it
    // True for a single pair, so a hitch meets other hitches and nothing else.
    Physics::SetLayersCollide(Layers::TrailerHitch, layer, layer == Layers::TrailerHitch);
  }
  // Parts pass through vehicles and through one another, but keep their contact with the remaining
  // layers, such as the ground's. Contact between two vehicles is not changed here.
  Physics::SetLayersCollide(Layers::CarPart, Layers::Vehicle, false);
  Physics::SetLayersCollide(Layers::CarPart, Layers::CarPart, false);
}

}  // namespace

void RegisterVehicleSettings() {
  const Vantor::Settings settings{
      .GameSettings = {.LayerForAiDetection = {Layers::AiDetection},
                       .AvailableVehicles = {CarTemplate("hatchback"), BikeTemplate()}},
      .ResourcesSettings = {.PlayerControllerPrefab = PlayerTemplate(),
                            .PlayerControllerPrefab_ForMobile = TouchPlayerTemplate(),
                            .ZeltMainCamera = {"Main Camera", [](Object& root) { root.Add<Camera>(); }},
                            .DefaultGroundDetection = GroundTypesTemplate()}};
  // Stored under the name that the settings type itself declares, so the two sides agree on the
  // key.
  Resources::Store(Vantor::Settings::ResourceName, settings);
  BindDrivingInput();
  SeparateVehicleLayers();
}

}  // namespace wd
