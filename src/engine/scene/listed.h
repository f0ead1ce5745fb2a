#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/component.h"

namespace wd {

/// Base of a component class whose active instances a system must find without searching the scene.
template <class T>
class Listed : public Component {
 public:
  /// In no particular order.
  static const std::vector<T*>& AllActive() { return _all; }
  /// The one that was activated last, or null.
  static T* Newest() {
    const auto newest = std::ranges::max_element(_all, {}, &Listed::ActivationOrder);
    return newest == _all.end() ? nullptr : *newest;
  }

  long ActivationOrder() const { return _activation; }

  void OnActivated() override {
    _slot = _all.size();
    _activation = ++_activations;
    _all.push_back(static_cast<T*>(this));
  }
  void OnDeactivated() override {
    static_cast<Listed*>(_all.back())->_slot = _slot;
    _all[_slot] = _all.back();
    _all.pop_back();
  }

 private:
  static inline std::vector<T*> _all;
  static inline long _activations = 0;

  std::size_t _slot = 0;
  long _activation = 0;
};

}  // namespace wd
