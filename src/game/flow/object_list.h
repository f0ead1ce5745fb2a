/*
 * Switches a whole list of objects on or off; an empty list does nothing.
 */
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace wd {

using ObjectList = std::vector<Ref<Object>>;

inline void SetAllActive(const ObjectList& objects, bool active) {
  for (const auto& object : objects) object->SetActive(active);
}

}  // namespace wd
