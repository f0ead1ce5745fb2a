#pragma once

#include "engine/scene/object.h"

namespace wd::Krumbel {

/// Makes the component its class's `instance`, or destroys its object when there is one already.
template <class T>
bool ClaimInstance(T& component) {
  if (T::instance) {
    component.Owner().Destroy();
    return false;
  }
  T::instance = component;
  return true;
}

}  // namespace wd::Krumbel
