#pragma once

#include "engine/ui/graphic.h"
#include "framework/base/singleton_game.h"
#include "save/car_models.h"

namespace wd {

/// The figures of the car that the garage shows, and the one thing that can be done with it.
class UI_CarStats : public Varnok::SingletonGame<UI_CarStats> {
 public:
  Ref<Object> ButtonBuy, ButtonWatchAds, ButtonEquip, ButtonPlay, PanelSelected;
  Ref<Label> TxtGold, TxtNumberWatchAds;
  Ref<Label> TxtTopSpeed, TxtPower, TxtBrakes, TxtDrift;
  Ref<Image> TopSpeedBar, PowerBar, BrakesBar, DriftBar;

  /// On the way to a level, showing an owned car equips it.
  void Show(int id);

  void OnClickBuy();
  void OnClickWatchAds();
  void OnClickEquip();
  void OnClickPlay();

 private:
  void ShowFigures();
  void ShowOwned();
  void ShowOffer();

  CarConfig _c{};
};

}  // namespace wd
