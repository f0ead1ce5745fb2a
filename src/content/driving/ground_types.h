#pragma once

#include "engine/scene/template.h"

namespace wd {

/// The registry of what wheels roll on. The first wheel of a scene creates it.
Template GroundTypesTemplate();

}  // namespace wd
