#pragma once

#include "engine/scene/object.h"

namespace wd {

/// A platform above the sea to try cars on. Its straight runs along +z from the origin to a wall.
namespace ProvingGround {

inline constexpr float SeaLevel = -7;
inline constexpr float WallZ = 400;

void Register();

// Steps of the scene.
void AddPlatform(Object& park);
void AddStunts(Object& park);

}  // namespace ProvingGround
}  // namespace wd
