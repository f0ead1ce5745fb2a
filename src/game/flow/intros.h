#pragma once

#include "framework/base/singleton_game.h"
#include "game/flow/object_list.h"

namespace wd {

/// Swaps the HUD for what shows during an intro, and back.
struct IntroSwitch {
  ObjectList ShowList;  // shown during the intro
  ObjectList HideList;  // shown during play

  /// The intro starts.
  void Hide() const { ShowHud(false); }
  /// The intro ends.
  void Show() const { ShowHud(true); }

 private:
  void ShowHud(bool isShown) const {
    SetAllActive(HideList, isShown);
    SetAllActive(ShowList, !isShown);
  }
};

class UI_CrashPreview : public Varnok::SingletonGame<UI_CrashPreview>, public IntroSwitch {};

class UI_Dummy : public Varnok::SingletonGame<UI_Dummy>, public IntroSwitch {
 public:
  /// The level is over.
  void HideEnd() const { SetAllActive(HideList, false); }
};

/// The intro of a crash or demolition level: pages that stay until the player turns them.
class CameraPreview : public Varnok::SingletonGame<CameraPreview> {
 public:
  Ref<Object> Panel;
  ObjectList PreviewList;

  void OnClickNext();
  void SkipIntro();

  void OnStarted() override { StartRoutine(IntroRoutine()); }

 private:
  Routine IntroRoutine();

  int _index = 0;
};

/// The intro of a dummy level, which ends by itself. The dummy waits for that.
class KinoroIntroDummy : public Varnok::SingletonGame<KinoroIntroDummy> {
 public:
  static constexpr float Duration = 8;  // s

  Ref<Object> Panel;    // active from the start
  ObjectList HideList;  // switched off at the end

  void SkipIntro();

  void OnStarted() override { StartRoutine(IntroRoutine()); }

 private:
  Routine IntroRoutine();
};

class UI_ButtonSkipIntro : public Varnok::MonoBase {
 public:
  void OnClick();
};

}  // namespace wd
