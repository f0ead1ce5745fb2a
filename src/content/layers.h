#pragma once

#include "engine/scene/layers.h"

/// What the game's layers mean.
namespace wd::Layers {

inline constexpr int Default = 0;  // roads, ground and obstacles
inline constexpr int Vehicle = 1;
inline constexpr int AiDetection = 2;
inline constexpr int TrailerHitch = 3;
inline constexpr int Debris = 4;  // chunks and fragments
inline constexpr int Dummy = 5;
inline constexpr int Zone = 6;     // the finish, the water and other zones of the rules
inline constexpr int CarPart = 7;  // panels and wheels that came off; they pass through cars
inline constexpr int Wreck = 15;   // a car past the finish, which nothing may keep from the sea

}  // namespace wd::Layers
