#pragma once

#include "engine/scene/template.h"

namespace wd {

/// The trail of an id from 1 to 7, named as the player sees it. It is mounted at a car's tail, looking forward, and
/// shows while it moves.
Template TrailEffect(int id);

}  // namespace wd
