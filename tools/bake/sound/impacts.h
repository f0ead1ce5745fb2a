#pragma once

#include "bake/sound/signal.h"
#include "engine/core/random.h"

/// The ingredients of things that hit, break and fall. Each seed gives another take.
namespace wd::Impacts {

/// The low blow of something heavy.
Signal Thump(float hertz, float halfLife);
/// Struck sheet metal: partials that belong to no scale.
Signal Clang(float lowestHertz, float halfLife, std::uint64_t seed);
/// Many small sounds, thick at first and thinning out over `seconds`.
Signal Scatter(int count, float seconds, std::uint64_t seed, const std::function<Signal(RandomStream&)>& grain);

Signal Pebble(RandomStream& random);
Signal Splinter(RandomStream& random);
Signal Bubble(RandomStream& random);

}  // namespace wd::Impacts
