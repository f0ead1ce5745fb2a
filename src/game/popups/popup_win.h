#pragma once

#include <array>

#include "engine/ui/graphic.h"
#include "framework/base/singleton_game.h"
#include "game/popups/level_popup.h"
#include "save/level_models.h"

namespace wd {

/// Pays for the level and marks it passed. It offers more gold for videos first, and then the ways on.
class PopupWin : public Varnok::SingletonGame<PopupWin>, public ResultPopup {
 public:
  Ref<Label> TxtGold;          // earned here so far
  Ref<Label> TxtGoldVideoAds;  // what the multiplier video would pay now
  Ref<Object> ButtonX4;
  Ref<Object> Step0, Step1;
  Ref<CanvasGroup> ButtonFree, Reward;

  /// Only the first call counts.
  void Show();
  int Multiplier() const { return _goldRewards[_indexGold]; }

  void OnClickGoldReward();
  void OnClickFreeReward();
  void OnClickClaim();
  void OnClickContinue();

 private:
  void GoldVideo();
  Routine GoldVideoRoutine();
  int OfferedGold() const { return _lvConfig.Gold * Multiplier(); }
  void Credit(int gold);

  int _indexGold = 0;
  LevelConfig _lvConfig{};
  int _totalGold = 0;
  std::array<int, 4> _goldRewards{1, 2, 3, 4};
};

}  // namespace wd
