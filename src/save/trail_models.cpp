/*
 * Applies the shared ownership rules to the trail table and the trail part of the saved record.
 * Ids begin at 1, so GetConfig(0) is null: 0 stands for no trail.
 */
#include "save/trail_models.h"

#include "save/ownership.h"

namespace wd::TrailModels {
namespace {

constexpr Ownership Trails{&YarrelConfig::TrailData, &TrailData::TrailWatchAds, DataList};

}  // namespace

const TrailData& GetData() { return Trails.Owned(); }
const TrailConfig* GetConfig(int id) { return Trails.GetConfig(id); }
bool IsBuy(int id) { return Trails.IsBuy(id); }
void Buy(int id) { Trails.Buy(id); }
void Equip(int id) { Trails.Equip(id); }
void WatchAds(int id) { Trails.WatchAds(id); }
const TrailWatchAds* GetWatchAds(int id) { return Trails.GetWatchAds(id); }

}  // namespace wd::TrailModels
