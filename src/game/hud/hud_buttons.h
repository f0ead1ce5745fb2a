#pragma once

#include "framework/base/singleton_game.h"
#include "game/flow/object_list.h"
#include "save/game_enum.h"

namespace wd {

class UI_ButtonPause : public Varnok::MonoBase {
 public:
  void OnClick();
};

/// Starts the level again, after asking for an interstitial on every press.
class UI_ButtonQuickReplay : public Component {
 public:
  /// What the button keeps from scene to scene.
  struct Statics {
    int Level = 0;  // the level and mode of the last start
    GameEnum::LevelType Type = GameEnum::LevelType::Crash;
    int Count = 0;  // presses since the last interstitial
  };
  static constexpr int PressesPerInterstitial = 1;

  static Statics& State();

  void OnStarted() override;
  void OnClick();
};

/// Stands the car on its wheels; every second press in a level asks for an interstitial.
class UI_ButtonResetPosition : public Varnok::SingletonGame<UI_ButtonResetPosition> {
 public:
  static constexpr int PressesPerInterstitial = 2;

  /// Presses since the last interstitial; kept from scene to scene, and set back when a level starts.
  static int& Count();

  void OnStarted() override { Count() = 0; }
  void OnClick();
};

/// Repairs the car for a video.
class UI_ButtonRestoreCar : public Varnok::SingletonGame<UI_ButtonRestoreCar> {
 public:
  Ref<Object> Hand;

  void ShowHand() { Hand->SetActive(true); }
  void OnClick();
};

class UI_ButtonChangeCameraView : public Varnok::SingletonGame<UI_ButtonChangeCameraView> {
 public:
  void OnClick();
};

/// Keys for recording: H shrinks the HUD away, T resets the car, C changes the view, Escape pauses.
class UI_Marketing : public Varnok::MonoBase {
 public:
  ObjectList HideList;

  void OnFrame() override;

 private:
  void ToggleHud();

  bool _isHide = false;
};

}  // namespace wd
