/*
 * Refreshes the speed text and turns the world signs each frame; without a car or a camera they
 * keep their last state.
 */
#include "game/hud/hud_labels.h"

#include <fmt/format.h>

#include "vehicle/base/extensions.h"

namespace wd {

void UI_Speed::OnFrame() {
  if (_car) TxtSpeed->Text = fmt::format("{} KMH", Vantor::MathExtentions::ToInt(_car->SpeedInHour()));
}

void UI_Hud::OnFrame() {
  if (const Ref<Object> camera = _carMain->MainCamera()) Owner().SetRotation(LookRotation(camera->Forward()));
}

}  // namespace wd
