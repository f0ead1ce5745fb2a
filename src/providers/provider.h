#pragma once

#include <stdexcept>

#include "engine/core/current.h"
#include "engine/core/type_name.h"

namespace wd {

/// Base of the interface to an outside service; the game uses the provider that was created last. A provider's events
/// and callbacks arrive on the main thread, on a later frame than the call that caused them.
template <class Service>
class Provider : public Current<Service> {
 public:
  virtual ~Provider() = default;

  /// Throws when there is none.
  static Service& Get() {
    if (!Current<Service>::Exists()) throw std::logic_error("No provider of " + TypeName(typeid(Service)));
    return Current<Service>::Get();
  }
};

}  // namespace wd
