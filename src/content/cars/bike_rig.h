#pragma once

#include "engine/scene/template.h"

namespace wd {

/// The two-wheeler, tuned by "bikes/scrambler.json" over the base car.
Template BikeTemplate();

}  // namespace wd
