#pragma once

#include "engine/ui/layout.h"
#include "vehicle/ui/car_state_ui.h"

namespace wd::Dashboard {

inline constexpr Vec2 Size{330, 116};

/// What the middle of the dial shows.
enum class Reading { SpeedAndGear, Gear };

/// The rev counter, between the car's health and its turbo and boost. It waits to be bound to a car, and takes no
/// touches.
Vantor::UI::CarStateUI& Add(Object& parent, const Place& place, Reading reading);

}  // namespace wd::Dashboard
