/*
 * Fills the garage's car panel from the car table and switches on the one button or panel that
 * fits the car's state. The handlers for buying, watching and equipping change the saved record
 * first and then call Show again, so the panel follows the record. They act on _c, the row that
 * Show copied last.
 */
#include "game/menu/car_stats.h"

#include <fmt/format.h>

#include "game/flow/constants.h"
#include "game/flow/object_list.h"
#include "game/flow/reward_video.h"
#include "game/menu/garage.h"
#include "game/menu/gold.h"

namespace wd {
namespace {

void ShowFigure(Label& label, Image& bar, float value, float best) {
  label.Text = fmt::format("{}", value);
  // A value of 150 against a best of 200 fills the bar to 0.75; the best must be above zero.
  bar.FillAmount = value / best;
}

}  // namespace

void UI_CarStats::Show(int id) {
  const CarConfig* row = CarModels::GetConfig(id);
  // Thrown before _c or the panel changes, so the previous car stays on show.
  if (!row) throw std::out_of_range(fmt::format("the car table has no car {}", id));
  _c = *row;
  // All five go off first, because the branches below only switch one on.
  SetAllActive({ButtonBuy, ButtonWatchAds, ButtonEquip, ButtonPlay, PanelSelected}, false);
  ShowFigures();
  CarModels::IsBuy(id) ? ShowOwned() : ShowOffer();
}

void UI_CarStats::ShowFigures() {
  ShowFigure(*TxtTopSpeed, *TopSpeedBar, _c.TopSpeed, CarModels::GetMaxTopSpeed());
  ShowFigure(*TxtBrakes, *BrakesBar, _c.Brakes, CarModels::GetMaxBrakes());
  ShowFigure(*TxtPower, *PowerBar, _c.Power, CarModels::GetMaxPower());
  ShowFigure(*TxtDrift, *DriftBar, _c.Drift, CarModels::GetMaxDrift());
}

void UI_CarStats::ShowOwned() {
  if (UI_Garage::Instance().IsPlay()) {
    CarModels::Equip(_c.Id);
    ButtonPlay->SetActive(true);
  } else {
    (CarModels::GetData().EquipId == _c.Id ? PanelSelected : ButtonEquip)->SetActive(true);
  }
}

void UI_CarStats::ShowOffer() {
  // A car with a gold price is sold for gold; one without is earned by videos.
  if (_c.Gold > 0) {
    ButtonBuy->SetActive(true);
    TxtGold->Text = std::to_string(_c.Gold);
  } else {
    ButtonWatchAds->SetActive(true);
    TxtNumberWatchAds->Text = VideoProgress(CarModels::GetWatchAds(_c.Id), _c.NumberWatchAds);
  }
}

void UI_CarStats::OnClickBuy() {
  // When gold is short the popup opens instead, and nothing is bought or deducted.
  if (PopupRewards::Instance().ShowIfShortOf(_c.Gold)) return;
  CarModels::Buy(_c.Id);
  Show(_c.Id);
  UI_PanelGold::Instance().UpdateGold(-_c.Gold);
  UI_Garage::Instance().SetEffect();
}

void UI_CarStats::OnClickWatchAds() {
  // The id is copied into the callback, because _c may hold another car by the time the video
  // pays.
  OfferVideo(*this, AdsRewardID::BuyCar, [this, id = _c.Id] {
    CarModels::WatchAds(id);
    Show(id);
    UI_Garage::Instance().SetEffect();
  });
}

void UI_CarStats::OnClickEquip() {
  CarModels::Equip(_c.Id);
  Show(_c.Id);
}

void UI_CarStats::OnClickPlay() { Scene::Load(Constants::GameScene); }

}  // namespace wd
