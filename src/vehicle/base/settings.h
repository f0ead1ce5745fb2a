#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace wd::Vantor {

enum class MeasurementSystem { KM, Mile };

struct Layer {
  int value = 0;
  operator int() const { return value; }
};

struct GameSettings {
  MeasurementSystem EnumMeasurementSystem = MeasurementSystem::KM;
  Layer LayerForAiDetection;
  std::vector<Template> AvailableVehicles;
  bool MouseIsFinger = true;  // a desktop then counts as a phone

  static bool IsMobilePlatform();
};

struct ResourcesSettings {
  Template PlayerControllerPrefab;
  Template PlayerControllerPrefab_ForMobile;
  Template ZeltMainCamera;
  Template DefaultGroundDetection;
};

struct LayerSettings {
  LayerMask ResetCarTrigger;
  LayerMask RoadMask;
  LayerMask VehicleMask;
};

/// The content stores it as the resource "Settings".
struct Settings {
  static constexpr const char* ResourceName = "Settings";

  Vantor::GameSettings GameSettings;
  Vantor::ResourcesSettings ResourcesSettings;
};

/// These throw when the content stored no settings.
namespace B {
Vantor::Settings& Settings();
inline Vantor::GameSettings& GameSettings() { return Settings().GameSettings; }
inline Vantor::ResourcesSettings& ResourcesSettings() { return Settings().ResourcesSettings; }
}  // namespace B

/// From m/s.
namespace C {
inline constexpr float MPHMult = 2.236936f;
inline constexpr float KPHMult = 3.6f;
}  // namespace C

}  // namespace wd::Vantor
