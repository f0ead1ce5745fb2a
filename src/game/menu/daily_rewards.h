#pragma once

#include <vector>

#include "engine/ui/graphic.h"
#include "framework/base/singleton_game.h"
#include "framework/popups/popup_base.h"
#include "save/daily_reward_models.h"

namespace wd {

class DailyRewardSlot : public Varnok::MonoBase {
 public:
  Ref<Object> GoldPanel;
  Ref<Object> ClaimPanel;   // it has been claimed
  Ref<Object> ActivePanel;  // it can be claimed
  Ref<Label> TxtGold, TxtDay;

  const DailyRewardConfig& C() const { return _c; }
  bool IsCanClaim() const { return DailyRewardModels::IsCanClaim(_c.Day); }
  void Config(const DailyRewardConfig& c);

 private:
  DailyRewardConfig _c{};
};

/// Counts the days on which the menu opens, and hands out their rewards one by one.
class PopupDailyRewards : public Varnok::SingletonGame<PopupDailyRewards> {
 public:
  Ref<wd::PopupBase> PopupBase;
  Ref<Object> ButtonClaim, ButtonClaimX2;
  std::vector<Ref<DailyRewardSlot>> Slots;  // in day order

  void Show();
  void Hide() { PopupBase->Hide(); }
  void Init();
  /// Does nothing when no day can be claimed.
  void Claim(bool doubled);

  void OnClickClaim() { Claim(false); }
  void OnClickClaimX2();

  void OnStarted() override;

 private:
  Ref<DailyRewardSlot> _slot;  // the next to be claimed
};

/// Its badge is right on a new day only when it starts after the popup.
class UI_ButtonDailyGift : public Varnok::SingletonGame<UI_ButtonDailyGift> {
 public:
  Ref<Object> Notify;

  void Check() { Notify->SetActive(DailyRewardModels::CheckCanClaim()); }
  void OnClick() { PopupDailyRewards::Instance().Show(); }

  void OnStarted() override { Check(); }
};

}  // namespace wd
