#pragma once

#include "engine/scene/object.h"

namespace wd {

struct TrackSet;

/// A platform above the sea to try cars on. Its straight runs along +z from the origin to a wall.
namespace ProvingGround {

inline constexpr float SeaLevel = -7;
inline constexpr float WallZ = 400;

void Register();

// Steps of the scene.
void AddPlatform(Object& park);
void AddStunts(Object& park);
/// Computer drivers and a trailer, all under the object "Traffic" and all clear of the straight.
void AddTraffic(const TrackSet& circuit, Object& player);

}  // namespace ProvingGround
}  // namespace wd
