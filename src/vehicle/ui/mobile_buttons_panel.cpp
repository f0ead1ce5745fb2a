/*
 * Slides the panel between two heights and stores the player's choice. SlideTo only sets the goal
 * and swaps the two buttons, and OnFrame then moves the panel there. OnStarted has to find the
 * RectTransform and both buttons first, as the other methods rely on them.
 */
#include "vehicle/ui/mobile_buttons_panel.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/stored_settings.h"
#include "vehicle/base/extensions.h"

namespace wd::Vantor::UI {
namespace {

constexpr std::string_view OpenKey = "ButtonsPanelIsOpen";

}  // namespace

// Any stored value other than 1 reads as closed.
bool MobileButtonsPanel::ButtonsPanelIsOpen() { return StoredSettings::GetInt(OpenKey) == 1; }
void MobileButtonsPanel::SetButtonsPanelIsOpen(bool isOpen) { StoredSettings::SetInt(OpenKey, isOpen ? 1 : 0); }

void MobileButtonsPanel::OnStarted() {
  _rectTR = Owner().Get<RectTransform>();
  if (!_rectTR || !OpenButton || !CloseButton) {
    Log::Error("[{}] MobileButtonsPanel needs a RectTransform, an OpenButton and a CloseButton", Owner().Name);
    SetEnabled(false);
    return;
  }
  OpenButton->OnClick.Add(*this, [this] { Choose(true); });
  CloseButton->OnClick.Add(*this, [this] { Choose(false); });
  SlideTo(ButtonsPanelIsOpen());
  // At the start the panel is put straight at its stored place, with no slide.
  TransformExtensions::SetAnchoredY(*_rectTR, _targetY);
}

void MobileButtonsPanel::Choose(bool isOpen) {
  SlideTo(isOpen);
  SetButtonsPanelIsOpen(isOpen);
}

void MobileButtonsPanel::SlideTo(bool isOpen) {
  _targetY = isOpen ? OpenY : CloseY;
  OpenButton->Owner().SetActive(!isOpen);
  CloseButton->Owner().SetActive(isOpen);
}

void MobileButtonsPanel::OnFrame() {
  const float y = _rectTR->AnchoredPosition().y;
  // At 1000 units a second, a frame of 0.02 s moves it by 20.
  if (y != _targetY)
    TransformExtensions::SetAnchoredY(*_rectTR, MoveTowards(y, _targetY, OpenCloseSpeed * Time::Delta()));
}

}  // namespace wd::Vantor::UI
