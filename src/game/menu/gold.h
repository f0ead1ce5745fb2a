#pragma once

#include "engine/ui/graphic.h"
#include "framework/base/singleton_game.h"
#include "framework/popups/popup_base.h"
#include "save/yarrel_config.h"

namespace wd {

/// The gold counter.
class UI_PanelGold : public Varnok::SingletonGame<UI_PanelGold> {
 public:
  Ref<Label> TxtGold;

  /// Adds a signed amount to the saved gold.
  void UpdateGold(int amount);

  void OnStarted() override { Redraw(); }

 private:
  void Redraw();
};

/// Offers gold for a video.
class PopupRewards : public Varnok::SingletonGame<PopupRewards> {
 public:
  Ref<wd::PopupBase> PopupBase;
  Ref<Label> TxtGold;

  /// Shows when the player cannot pay the price, and tells whether it did.
  bool ShowIfShortOf(int price);
  void Show();
  void Hide() { PopupBase->Close(); }
  void OnClick();
};

class UI_ButtonReward : public Varnok::MonoBase {
 public:
  void OnClick();
};

/// "1/2": the videos watched toward a car or a trail, of those needed.
std::string VideoProgress(const WatchedAds* watched, int needed);

}  // namespace wd
