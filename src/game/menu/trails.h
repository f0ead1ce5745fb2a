#pragma once

#include <vector>

#include "engine/ui/graphic.h"
#include "framework/base/singleton_game.h"
#include "save/trail_models.h"

namespace wd {

/// The preview of one trail.
class TrailSlot : public Varnok::MonoBase {
 public:
  int Id = 0;
};

/// Shows one trail at a time, and the one thing that can be done with it.
class UI_Trail : public Varnok::SingletonGame<UI_Trail> {
 public:
  Ref<Object> Panel;
  Ref<Object> ButtonBuyGold, ButtonWatchAds, ButtonEquip, ButtonRemove, PanelDailyReward;
  Ref<Object> EquipPanel;  // a notice that goes by itself
  Ref<Label> TxtGold, TxtNumberWatchAds;
  std::vector<Ref<TrailSlot>> Slots;  // in id order

  /// On the equipped trail, or the first.
  void Show();
  void Hide() { Panel->SetActive(false); }
  void Init();
  void ShowEquipPanel();

  void OnClickNext() { ShowSlot(_index + 1); }
  void OnClickPrev() { ShowSlot(_index - 1); }
  void OnClickBuyGold();
  void OnClickWatchAds();
  void OnClickEquip();
  void OnClickRemove();

 private:
  void ShowSlot(int index);
  void ShowAction();
  Routine EquipRoutine();

  int _index = 0;
  TrailConfig _c{};
  Ref<TrailSlot> _slot;
};

}  // namespace wd
