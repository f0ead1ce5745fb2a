#pragma once

#include "engine/ui/layout.h"
#include "vehicle/ui/control_schemes.h"

/// The pieces of the on-screen controls. Each catches touches a little beyond what it shows.
namespace wd::ControlArt {

Vantor::UI::ButtonCustom& AddPedal(Object& parent, std::string name, const Place& place, std::string icon,
                                   Color accent);
Vantor::UI::ButtonCustom& AddDisc(Object& parent, std::string name, const Place& place, std::string icon, Color accent);
/// A disc whose ring shows the boost that the scheme's car has left.
Vantor::UI::ButtonCustom& AddBoost(Vantor::UI::BaseControls& scheme, const Place& place);
Vantor::UI::SteerWheelUI& AddSteeringWheel(Object& parent, const Place& place);

}  // namespace wd::ControlArt
