#pragma once

#include "engine/ui/canvas.h"
#include "framework/popups/popup_base.h"
#include "game/flow/object_list.h"

namespace wd {

/// Hides the HUD while a popup shows.
class UI_ShowHideList : public Varnok::MonoBase {
 public:
  ObjectList ShowList;
  ObjectList HideList;

  void Show();
  void Hide();
};

/// What the popups over a level share.
struct LevelPopup {
  Ref<wd::PopupBase> PopupBase;
  Ref<UI_ShowHideList> ShowHideList;
};

/// What the win and the lose popup share. Each way out of them loads a scene.
class ResultPopup : public LevelPopup {
 public:
  Ref<CanvasGroup> Cup, GroupButton;

  void OnClickHome();
  void OnClickRetry();

 protected:
  void Open();
  void FadeIn(CanvasGroup& group, float delay);
  static void LeaveForInterstitial();
  static void PassCurrentLevel();
  static void PlayNextLevel();
};

}  // namespace wd
