#include "save/trail_models.h"

#include "save/rows.h"
#include "save/yarrel_save.h"

namespace wd::TrailModels {
namespace {

TrailData& Trails() { return YarrelSave::YarrelConfig().TrailData.value(); }

}  // namespace

const TrailData& GetData() { return Trails(); }

const TrailConfig* GetConfig(int id) { return FindRow(DataList, &TrailConfig::Id, id); }

bool IsBuy(int id) { return std::ranges::count(Trails().Owners, id) > 0; }

void Buy(int id) {
  Trails().Owners.push_back(id);
  YarrelSave::SaveYarrelConfig();
}

void Equip(int id) {
  Trails().EquipId = id;
  YarrelSave::SaveYarrelConfig();
}

void WatchAds(int id) {
  if (CountVideo(Trails().TrailWatchAds, GetConfig(id))) Buy(id);
  YarrelSave::SaveYarrelConfig();
}

const TrailWatchAds* GetWatchAds(int id) { return FindRow(Trails().TrailWatchAds, &TrailWatchAds::Id, id); }

}  // namespace wd::TrailModels
