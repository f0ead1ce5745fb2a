/*
 * Calls one handler on its components in order. Add appends and Remove leaves a null, so neither
 * shifts entries under a running loop; the next Run tidies up first.
 */
#include "engine/scene/tick_list.h"

#include <algorithm>

#include "engine/scene/component_type.h"

namespace wd {

void TickList::Add(Component& component) {
  if (!component.Handles(_kind)) return;
  component._tickSlots[int(_kind)] = std::uint32_t(_components.size());
  _components.push_back(&component);
  _isTidy = false;
}

void TickList::Remove(Component& component) {
  if (!component.Handles(_kind)) return;
  _components[component._tickSlots[int(_kind)]] = nullptr;
  _isTidy = false;
}

void TickList::Run() {
  if (!_isTidy) Tidy();
  for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
    if (Component* component = _components[i]) Guarded(*component, [&] { (component->*_handler)(); });
  }
}

void TickList::Tidy() {
  std::erase(_components, nullptr);
  // Being stable, the sort keeps activation order among equals: A(0), B(-1), C(0) become B, A, C.
  std::ranges::stable_sort(_components, {}, [](const Component* component) { return component->_type->TickOrder; });
  // Remove relies on these slots; a stale one would null another component's entry.
  for (std::uint32_t slot = 0; slot < _components.size(); ++slot) _components[slot]->_tickSlots[int(_kind)] = slot;
  _isTidy = true;
}

}  // namespace wd
