#pragma once

#include "engine/animation/walk_animation.h"
#include "engine/physics/ragdoll.h"

namespace wd::Levels {

/// Larger than life, so that it can be seen from a speeding car.
inline constexpr float DummyHeight = 2.45f;  // m

/// Builds the crash-test dummy below `feet`, facing forward, and gives its bones to the ragdoll and to the walk.
/// Returns its pelvis.
Object& AddDummyFigure(Object& feet, Ragdoll& ragdoll, WalkAnimation& walk);

}  // namespace wd::Levels
