#pragma once

#include "vehicle/ui/car_state_ui.h"

namespace wd::Dashboard {

/// What the middle of the dial shows.
enum class Reading { SpeedAndGear, Gear };

/// The rev counter, between the car's health and its turbo and boost. It fits between the banner and the car's tail,
/// takes no touches, and waits to be bound to a car.
Vantor::UI::CarStateUI& Add(Object& parent, Reading reading);

}  // namespace wd::Dashboard
