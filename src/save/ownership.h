#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "save/rows.h"
#include "save/yarrel_save.h"

namespace wd {

/// What the player owns of one table, and the videos watched toward the rest: the rules that the cars and the trails
/// share. Each change is saved.
template <class Data, class Row, std::size_t Rows>
class Ownership {
 public:
  constexpr Ownership(std::optional<Data> YarrelConfig::*record, std::vector<WatchedAds> Data::*watched,
                      const std::array<Row, Rows>& table)
      : _record{record}, _watched{watched}, _table{table} {}

  Data& Owned() const { return (YarrelSave::YarrelConfig().*_record).value(); }
  /// Null for an unknown id.
  const Row* GetConfig(int id) const { return FindRow(_table, &Row::Id, id); }
  bool IsBuy(int id) const { return std::ranges::count(Owned().Owners, id) > 0; }

  void Buy(int id) const {
    Owned().Owners.push_back(id);
    YarrelSave::SaveYarrelConfig();
  }

  void Equip(int id) const {
    Owned().EquipId = id;
    YarrelSave::SaveYarrelConfig();
  }

  /// Counts one video, and gives the item once there are enough.
  void WatchAds(int id) const {
    if (CountVideo(Owned().*_watched, GetConfig(id))) Buy(id);
    YarrelSave::SaveYarrelConfig();
  }

  /// Null before the first video.
  const WatchedAds* GetWatchAds(int id) const { return FindRow(Owned().*_watched, &WatchedAds::Id, id); }

 private:
  std::optional<Data> YarrelConfig::*_record;
  std::vector<WatchedAds> Data::*_watched;
  const std::array<Row, Rows>& _table;
};

}  // namespace wd
