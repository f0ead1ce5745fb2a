#pragma once

#include <vector>

#include "providers/local/ads/advert.h"

namespace wd {

/// What the local ads show: the game's own modes and cars.
std::vector<Advert> HouseAdverts();

}  // namespace wd
