#pragma once

#include <array>
#include <string_view>

#include "engine/core/bounds.h"
#include "game/flow/game_manager.h"

namespace wd {

struct PlayerCar {
  std::string_view File;  // in "cars/"
  std::string_view Name;  // as the garage shows it
};

/// By car id.
inline constexpr std::array<PlayerCar, 8> PlayerCars{{
    {"hatchback", "SKIPPER"},
    {"saloon", "COMMUTER"},
    {"van", "BIG BOX"},
    {"pickup", "PACK MULE"},
    {"rally", "MUDLARK"},
    {"coupe", "DRIFTWOOD"},
    {"muscle", "RUMBLER"},
    {"supercar", "RIPTIDE"},
}};

/// Every car, rigged to drive and carrying the rules of all three modes.
std::vector<ListedCar> PlayerCarList();

/// Where a trail begins on a body of that extent.
inline Vec3 TrailMount(const Bounds& body) { return {0, 0.55f, body.Min.z}; }

}  // namespace wd
