#include "save/car_models.h"

#include "save/rows.h"
#include "save/yarrel_save.h"

namespace wd::CarModels {
namespace {

CarData& Cars() { return YarrelSave::YarrelConfig().CarData.value(); }

float Best(float CarConfig::*stat) { return std::ranges::max(DataList, {}, stat).*stat; }

}  // namespace

const CarData& GetData() { return Cars(); }

const CarConfig* GetConfig(int id) { return FindRow(DataList, &CarConfig::Id, id); }

bool IsBuy(int id) { return std::ranges::count(Cars().Owners, id) > 0; }

void Buy(int id) {
  Cars().Owners.push_back(id);
  YarrelSave::SaveYarrelConfig();
}

void Equip(int id) {
  Cars().EquipId = id;
  YarrelSave::SaveYarrelConfig();
}

void WatchAds(int id) {
  if (CountVideo(Cars().CarWatchAds, GetConfig(id))) Buy(id);
  YarrelSave::SaveYarrelConfig();
}

const CarWatchAds* GetWatchAds(int id) { return FindRow(Cars().CarWatchAds, &CarWatchAds::Id, id); }

float GetMaxTopSpeed() { return Best(&CarConfig::TopSpeed); }
float GetMaxPower() { return Best(&CarConfig::Power); }
float GetMaxBrakes() { return Best(&CarConfig::Brakes); }
float GetMaxDrift() { return Best(&CarConfig::Drift); }

}  // namespace wd::CarModels
