/*
 * Binds the shared ownership rules to the car table and the car part of the saved record. The
 * ownership functions forward to one constant object, so what changes is the live record, not this
 * code's own state.
 */
#include "save/car_models.h"

#include "save/ownership.h"

namespace wd::CarModels {
namespace {

constexpr Ownership Cars{&YarrelConfig::CarData, &CarData::CarWatchAds, DataList};

// Finds the row with the highest stat, then reads the stat from it: TopSpeed gives 135, from car
// 7.
float Best(float CarConfig::*stat) { return std::ranges::max(DataList, {}, stat).*stat; }

}  // namespace

const CarData& GetData() { return Cars.Owned(); }
const CarConfig* GetConfig(int id) { return Cars.GetConfig(id); }
bool IsBuy(int id) { return Cars.IsBuy(id); }
void Buy(int id) { Cars.Buy(id); }
void Equip(int id) { Cars.Equip(id); }
void WatchAds(int id) { Cars.WatchAds(id); }
const CarWatchAds* GetWatchAds(int id) { return Cars.GetWatchAds(id); }

float GetMaxTopSpeed() { return Best(&CarConfig::TopSpeed); }
float GetMaxPower() { return Best(&CarConfig::Power); }
float GetMaxBrakes() { return Best(&CarConfig::Brakes); }
float GetMaxDrift() { return Best(&CarConfig::Drift); }

}  // namespace wd::CarModels
