/*
 * Chooses between the phone and the desktop setup, fixed on Android and read from the stored
 * settings elsewhere, and looks those settings up by name on each call.
 */
#include "vehicle/base/settings.h"

#include <stdexcept>

#include "engine/scene/resources.h"

namespace wd::Vantor {

bool GameSettings::IsMobilePlatform() {
#ifdef __ANDROID__
  return true;
#else
  return B::GameSettings().MouseIsFinger;
#endif
}

Settings& B::Settings() {
  auto* settings = Resources::Find<Vantor::Settings>(Vantor::Settings::ResourceName);
  if (!settings) throw std::logic_error("The vehicle resource \"Settings\" is missing");
  return *settings;
}

}  // namespace wd::Vantor
