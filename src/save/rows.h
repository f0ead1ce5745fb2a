#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "save/yarrel_config.h"

// What the models share.
namespace wd {

/// The first row whose `key` field has that value, or null.
template <class Rows, class Key>
auto* FindRow(Rows& rows, Key key, int value) {
  const auto found = std::ranges::find(rows, value, key);
  return found == std::ranges::end(rows) ? nullptr : &*found;
}

/// Counts one video toward the car or trail of a table row. True when that makes as many as the row asks for.
template <class Row>
bool CountVideo(std::vector<WatchedAds>& watched, const Row* row) {
  if (!row) throw std::out_of_range("A video was watched for an id that is not in the table");
  WatchedAds* entry = FindRow(watched, &WatchedAds::Id, row->Id);
  if (!entry) entry = &watched.emplace_back(WatchedAds{row->Id});
  return ++entry->NumberWatchAds >= row->NumberWatchAds;
}

}  // namespace wd
