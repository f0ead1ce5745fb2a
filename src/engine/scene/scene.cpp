/*
 * Gives scene functions over the current World. Builders are kept there by name, Load merely
 * records a request that World::LoadRequestedScene carries out, and the searches walk down from
 * the roots.
 */
#include "engine/scene/scene.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace wd::Scene {
namespace {

Object* FindWhere(const std::vector<Object*>& objects, std::string Object::*field, std::string_view value) {
  for (Object* object : objects) {
    // An inactive object hides its whole subtree, active children included.
    if (!object->IsActive()) continue;
    if (object->*field == value) return object;
    // Descends before going on to the next sibling, so a match deep under the first root wins over
    // the second root itself.
    if (Object* found = FindWhere(object->Children(), field, value)) return found;
  }
  return nullptr;
}

}  // namespace

void Register(std::string name, std::function<void()> build) {
  World::Get().Scenes[std::move(name)] = std::move(build);
}

bool Exists(std::string_view name) { return World::Get().Scenes.contains(name); }

void Load(std::string_view name) {
  if (Exists(name)) {
    // A later request replaces an earlier one that has not been carried out.
    World::Get().RequestedScene = name;
  } else {
    Log::Error("There is no scene \"{}\"", name);
  }
}

const std::string& Name() { return World::Get().SceneName; }

const std::vector<Object*>& Roots() { return World::Get().Roots(); }

Object* FindWithTag(std::string_view tag) { return FindWhere(Roots(), &Object::Tag, tag); }

Object* FindByName(std::string_view name) { return FindWhere(Roots(), &Object::Name, name); }

}  // namespace wd::Scene
