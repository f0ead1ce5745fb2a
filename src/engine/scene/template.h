#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/object.h"

namespace wd {

/// A recipe for an object: `Build` fills a fresh, inert root with components and children.
struct Template {
  std::string Name;
  std::function<void(Object& root)> Build;

  explicit operator bool() const { return Build != nullptr; }
};

/// Components added by `build` stay inert until it returns (or until the outermost BuildInert does), so that their
/// fields and references can be set before any handler runs.
void BuildInert(const std::function<void()>& build);

/// The new object's creation handlers have run on return. `pose` is in world space; without one the local pose is
/// left as built. When the recipe throws, nothing is left behind and the exception goes to the caller.
Object& Instantiate(const Template& recipe, std::optional<Pose> pose = {}, Object* parent = nullptr);
/// Copies a subtree; references into it point at the copies.
Object& Instantiate(const Object& original, std::optional<Pose> pose, Object* parent);
inline Object& Instantiate(const Object& original, std::optional<Pose> pose = {}) {
  return Instantiate(original, pose, nullptr);
}

}  // namespace wd
