#pragma once

#include "engine/scene/template.h"
#include "vehicle/camera/camera_controller.h"
#include "vehicle/ui/control_schemes.h"

namespace wd {

/// Each of these two is on a new child of `parent`, and waits to be bound to a car.
Vantor::CarControllerInput& AddDriverInput(Object& parent);
/// With the scene's camera, tagged "MainCamera", and the views: chase, far, low and bonnet.
Vantor::CameraController& AddFollowCamera(Object& parent, Vantor::CarControllerInput& input);

/// The schemes "Buttons", "Wheel" and "Tilt", in this order and all hidden. They keep to the bottom corners.
std::vector<Ref<Vantor::UI::BaseControls>> AddControlSchemes(Object& canvas);

/// The player of a free-driving scene, without and with on-screen controls.
Template PlayerTemplate();
Template TouchPlayerTemplate();

}  // namespace wd
