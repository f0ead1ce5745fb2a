#pragma once

#include "engine/scene/template.h"

namespace wd {

/// A two-wheeled box trailer. Its origin lies on the road, and its coupling ahead of it.
Template TrailerTemplate();

}  // namespace wd
