#pragma once

#include <vector>

#include "engine/core/math.h"

namespace wd {

/// From each pixel's coverage in [0, 1], its distance in pixels to the shape's outline: positive inside.
std::vector<float> SignedDistances(const std::vector<float>& coverage, IVec2 size);

}  // namespace wd
