/*
 * Sets the frame-rate cap at the start, 30 on a mobile platform and 60 elsewhere, and changes it
 * at each click.
 */
#include "vehicle/ui/target_frame_switch.h"

#include <fmt/format.h>

#include "engine/scene/application.h"
#include "vehicle/base/settings.h"

namespace wd::Vantor::UI {

void TargetFrameSwitch::OnStarted() { SetCap(GameSettings::IsMobilePlatform() ? 30 : 60); }

void TargetFrameSwitch::OnPointerClicked(const PointerEvent&) {
  // Goes by the application's current cap, so any value other than 60 becomes 60.
  SetCap(Application::Get().TargetFrameRate == 60 ? 30 : 60);
}

void TargetFrameSwitch::SetCap(int framesPerSecond) {
  Application::Get().TargetFrameRate = framesPerSecond;
  if (CurrentFpsText) CurrentFpsText->Text = fmt::format("Max FPS: {}", framesPerSecond);
}

}  // namespace wd::Vantor::UI
