#include "vehicle/ui/mobile_buttons_panel.h"

#include "engine/core/time.h"
#include "engine/io/stored_settings.h"
#include "vehicle/base/extensions.h"

namespace wd::Vantor::UI {
namespace {

constexpr std::string_view OpenKey = "ButtonsPanelIsOpen";

}  // namespace

bool MobileButtonsPanel::ButtonsPanelIsOpen() { return StoredSettings::GetInt(OpenKey) == 1; }
void MobileButtonsPanel::SetButtonsPanelIsOpen(bool isOpen) { StoredSettings::SetInt(OpenKey, isOpen ? 1 : 0); }

void MobileButtonsPanel::OnStarted() {
  OpenButton->OnClick.Add(*this, [this] { Choose(true); });
  CloseButton->OnClick.Add(*this, [this] { Choose(false); });
  SlideTo(ButtonsPanelIsOpen());
  TransformExtensions::SetLocalY(Owner(), _targetY);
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
  const float y = Owner().LocalPosition().y;
  if (y != _targetY) TransformExtensions::SetLocalY(Owner(), MoveTowards(y, _targetY, OpenCloseSpeed * Time::Delta()));
}

}  // namespace wd::Vantor::UI
