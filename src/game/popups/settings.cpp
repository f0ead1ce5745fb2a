/*
 * Fills two settings tabs: a choice among control schemes, whose markers are cleared together
 * before one is lit, and a list of on/off switches. A tap changes the setting first and redraws
 * afterwards from the value read back, so the display follows the setting.
 */
#include "game/popups/settings.h"

#include "save/game_models.h"

namespace wd {

using Varnok::SoundManager;

void SettingControlCar::Config(TabContent_SettingCar& tab) {
  _tab = tab;
  UnSelected();
  if (Id == GameModels::GetData().SettingControlIndex) Selected();
}

void SettingControlCar::OnClick() {
  // Config touches this entry's marker alone, so the previous choice has to be cleared here.
  _tab->UnSelectedAll();
  GameModels::SetSettingCarIndex(Id);
  Config(*_tab);
  _tab->SettingCarControlCallback();
}

void TabContent_SettingCar::ShowContent() {
  for (const auto& setting : SettingList) setting->Config(*this);
}

void TabContent_SettingCar::UnSelectedAll() {
  for (const auto& setting : SettingList) setting->UnSelected();
}

void TabContent_SettingSystem::ShowContent() {
  for (const auto& setting : SettingList) setting->Show();
}

void SettingSwitch::OnClick() {
  Turn(!IsOn());
  Show();
}

void SettingMusic::Turn(bool on) { on ? SoundManager::MusicOn() : SoundManager::Instance()->MusicOff(); }

void SettingSound::Turn(bool on) { on ? SoundManager::SoundOn() : SoundManager::SoundOff(); }

void SettingVibration::Turn(bool on) { on ? SoundManager::VibrationOn() : SoundManager::VibrationOff(); }

}  // namespace wd
