/*
 * Works through the doomed components and objects until none are left, finishing components before
 * they are freed. Delayed destroys that have come due join first. DestroyRoots sends whole scenes
 * down the same path.
 */
#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace wd {

void World::DestroyDoomed() {
  std::erase_if(_delayedDestroys, [](const DelayedDestroy& delayed) {
    if (delayed.Target && Clock::HasReached(Clock::Get().Now, delayed.Due)) delayed.Target->Destroy();
    // An entry stays until its target is gone, however that came about, so one that came due just
    // now leaves on a later call.
    return !delayed.Target;
  });
  // The last handlers of the doomed may doom others.
  while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
    DestroyComponents();
    DestroyObjects();
  }
}

void World::DestroyComponents() {
  // The list is emptied first, since Finish may doom more components; the loop in DestroyDoomed
  // picks those up.
  for (const Ref<Component>& doomed : std::exchange(_doomedComponents, {})) {
    Component* component = doomed.Get();
    if (!component) continue;
    component->Finish();
    std::erase_if(component->Owner()._components, [&](const auto& owned) { return owned.get() == component; });
  }
}

/// In three rounds, so that every last handler still finds the others that go with it.
void World::DestroyObjects() {
  const std::vector<Ref<Object>> doomed = std::exchange(_doomedObjects, {});
  for (const Ref<Object>& object : doomed) {
    if (object) object->SetActive(false);
  }
  for (const Ref<Object>& object : doomed) {
    if (!object) continue;
    for (Component* component : object->GetAllInChildren<Component>(Inactive::Include)) component->Finish();
  }
  for (const Ref<Object>& object : doomed) {
    // An object doomed together with its parent was deleted with it, and its Ref now reads as
    // null.
    if (!object) continue;
    object->Unlink();
    Delete(*object);
  }
}

void World::Delete(Object& object) {
  for (Object* child : std::exchange(object._children, {})) Delete(*child);
  // Reaches components added since the round of last handlers, and calls Finish again on the
  // others. It goes by index in case Finish adds more.
  for (std::size_t i = 0; i < object._components.size(); ++i) object._components[i]->Finish();

  // Read only now, because deleting the children may have moved this object to another slot.
  const std::size_t slot = object._worldSlot;
  std::swap(_objects[slot], _objects.back());
  // The last object takes over the freed slot: of 5 objects, removing slot 1 moves the one from
  // slot 4 there.
  _objects[slot]->_worldSlot = slot;
  _objects.pop_back();
}

void World::DestroyRoots(bool keptToo) {
  const auto mustGo = [keptToo](const Object* root) { return keptToo || !root->_isKept; };
  // Repeated because last handlers may create new roots.
  do {
    for (Object* root : _roots) {
      if (mustGo(root)) root->Destroy();
    }
    DestroyDoomed();
  } while (std::ranges::any_of(_roots, mustGo));
}

}  // namespace wd
