#pragma once

#include <functional>

#include "engine/scene/routine.h"

/// Delayed calls, as routines for a component to start.
namespace wd::RoutineUtils {

Routine Run(float time, std::function<void()> callback);
Routine Run(float time, int index, std::function<void(int)> callback);

}  // namespace wd::RoutineUtils
