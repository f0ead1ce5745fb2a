/*
 * Declares a front that shows and hides a popup, and two kinds of tab content. Each tab draws its
 * list when its content is shown; after that, the entries handle their own taps. A control scheme
 * reaches its siblings through the tab, while a switch needs nothing beyond its own state.
 */
#pragma once

#include <vector>

#include "engine/scene/event.h"
#include "framework/base/singleton_game.h"
#include "framework/popups/popup_base.h"
#include "framework/popups/tabs.h"
#include "framework/sound/sound_manager.h"

namespace wd {

class PopupSettings : public Varnok::SingletonGame<PopupSettings> {
 public:
  Ref<wd::PopupBase> PopupBase;

  void Show() { PopupBase->Show(); }
  void Hide() { PopupBase->Hide(); }
};

class TabContent_SettingCar;

/// One control scheme to choose.
class SettingControlCar : public Varnok::MonoBase {
 public:
  int Id = 0;  // the scheme's index
  Ref<Object> PanelSelected;

  // Remembers the tab, which OnClick relies on, so it must run before the first tap; ShowContent
  // sees to that for each entry in SettingList.
  void Config(TabContent_SettingCar& tab);
  void Selected() { PanelSelected->SetActive(true); }
  void UnSelected() { PanelSelected->SetActive(false); }
  void OnClick();

 private:
  Ref<TabContent_SettingCar> _tab;
};

class TabContent_SettingCar : public TabContent {
 public:
  std::vector<Ref<SettingControlCar>> SettingList;
  // Raised last in a tap, after the index is set, and also when the current scheme is tapped
  // again.
  Event<> SettingCarControlCallback;  // a scheme was chosen

  void ShowContent() override;
  void UnSelectedAll();
};

class SettingBase : public Varnok::MonoBase {
 public:
  /// Draws it from what is stored.
  virtual void Show() = 0;
};

class TabContent_SettingSystem : public TabContent {
 public:
  std::vector<Ref<SettingBase>> SettingList;

  void ShowContent() override;
};

/// A stored switch, shown by a knob.
class SettingSwitch : public SettingBase {
 public:
  Ref<Object> SwitchIcon;
  Vec3 PositionOn, PositionOff;  // local

  virtual bool IsOn() const = 0;
  void Show() override { SwitchIcon->SetLocalPosition(IsOn() ? PositionOn : PositionOff); }
  void OnClick();

 private:
  // Must change what IsOn returns before it comes back, because OnClick redraws the knob right
  // after it.
  virtual void Turn(bool on) = 0;
};

class SettingMusic : public SettingSwitch {
 public:
  bool IsOn() const override { return Varnok::SoundManager::IsMusicOn(); }

 private:
  void Turn(bool on) override;
};

class SettingSound : public SettingSwitch {
 public:
  bool IsOn() const override { return Varnok::SoundManager::IsSoundOn(); }

 private:
  void Turn(bool on) override;
};

class SettingVibration : public SettingSwitch {
 public:
  bool IsOn() const override { return Varnok::SoundManager::IsVibrationOn(); }

 private:
  void Turn(bool on) override;
};

}  // namespace wd
