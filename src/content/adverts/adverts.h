#pragma once

#include <future>
#include <vector>

#include "providers/local/ads/advert.h"

namespace wd {

/// What the local ads show: the game's own modes and cars.
std::vector<Advert> HouseAdverts();
/// The same, painted on a worker thread while the game starts.
std::future<std::vector<Advert>> PaintHouseAdverts();

}  // namespace wd
