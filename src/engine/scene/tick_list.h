#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace wd {

/// The active components that have one per-step or per-frame handler, by TickOrder and then by activation.
class TickList {
 public:
  TickList(Handler kind, void (Component::*handler)()) : _kind(kind), _handler(handler) {}

  /// Both pass over a component without the handler, and may be called while the list runs.
  void Add(Component& component);
  void Remove(Component& component);
  /// A component that is added meanwhile waits for the next run.
  void Run();

 private:
  void Tidy();

  Handler _kind;
  void (Component::*_handler)();
  std::vector<Component*> _components;  // null where one was removed
  bool _isTidy = true;
};

}  // namespace wd
