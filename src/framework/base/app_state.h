#pragma once

#include <fmt/format.h>

#include <string>

#include "engine/scene/resources.h"

namespace wd {
namespace Detail {

/// One per type. Its address tells types apart where their names do not: two files may each hold a type of one
/// name in an unnamed namespace.
template <class State>
inline constexpr char AppStateTag = 0;

}  // namespace Detail

/// The one `State` of the running app, made on first use. Unlike a static variable it ends with the engine, so the
/// next engine in the process starts as a new launch does.
template <class State>
State& AppState() {
  static const std::string key = fmt::format("app state {}", static_cast<const void*>(&Detail::AppStateTag<State>));
  if (State* state = Resources::Find<State>(key)) return *state;
  Resources::Store(key, State{});
  return *Resources::Find<State>(key);
}

}  // namespace wd
