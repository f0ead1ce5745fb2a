#pragma once

#include <string_view>
#include <typeinfo>

#include "engine/scene/resources.h"

namespace wd {

/// The one `State` of the running app, made on first use. Unlike a static variable it ends with the engine, so the
/// next engine in the process starts as a new launch does.
template <class State>
State& AppState() {
  const std::string_view key = typeid(State).name();
  if (State* state = Resources::Find<State>(key)) return *state;
  Resources::Store(std::string{key}, State{});
  return *Resources::Find<State>(key);
}

}  // namespace wd
