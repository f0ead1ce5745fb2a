#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace wd::Scene {

/// `build` creates the scene's objects, inert; they wake in the order in which their components were added.
void Register(std::string name, std::function<void()> build);
bool Exists(std::string_view name);
/// Replaces the scene at the end of the frame. An unknown name is logged, and the scene stays.
void Load(std::string_view name);
const std::string& Name();

const std::vector<Object*>& Roots();

/// Searches see active objects only, depth first.
Object* FindWithTag(std::string_view tag);
Object* FindByName(std::string_view name);

template <class T>
T* Find() {
  for (const Object* root : Roots()) {
    if (T* found = root->IsActive() ? root->GetInChildren<T>() : nullptr) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> FindAll() {
  std::vector<T*> all;
  for (const Object* root : Roots()) {
    if (!root->IsActive()) continue;
    const std::vector<T*> found = root->GetAllInChildren<T>();
    all.insert(all.end(), found.begin(), found.end());
  }
  return all;
}

}  // namespace wd::Scene
