/*
 * Serves objects from a list of instances and builds a new one only when no put-away instance
 * fits. Spawn and Despawn meet in that list: despawning clears IsSpawned and leaves the object
 * inactive, and the next Spawn for the same recipe name takes it up again.
 */
#include "engine/scene/pool.h"

#include <fmt/format.h>

#include <algorithm>

namespace wd {

Pool& Pool::Named(std::string_view name) {
  const auto& pools = AllActive();
  const auto found = std::ranges::find(pools, name, &Pool::Name);
  if (found == pools.end()) throw std::runtime_error(fmt::format("there is no pool \"{}\"", name));
  return **found;
}

Object& Pool::Spawn(std::string_view item, const Pose& pose) {
  const auto recipe = std::ranges::find(Items, item, &Template::Name);
  if (recipe == Items.end()) throw std::runtime_error(fmt::format("the pool \"{}\" has no item \"{}\"", Name, item));
  return Spawn(*recipe, pose);
}

Object& Pool::Spawn(const Template& recipe, const Pose& pose) {
  // Destroyed and doomed objects leave the list first, so the loop below can follow each Target.
  std::erase_if(_instances, [](const Instance& instance) { return !instance.Target || instance.Target->IsDoomed(); });
  for (Instance& instance : _instances) {
    if (instance.IsSpawned || instance.Item != recipe.Name) continue;
    instance.IsSpawned = true;
    Object& reused = *instance.Target;
    reused.SetWorldPose(pose);
    reused.SetActive(true);
    return reused;
  }
  Object& made = Instantiate(recipe, pose, &Owner());
  _instances.push_back({recipe.Name, made});
  return made;
}

void Pool::Despawn(Object& target, float delay) {
  Instance* instance = FindSpawned(target);
  if (!instance) return;
  if (delay > 0) {
    // The use count ties the delay to this spawn. Spawned at Uses 0, despawned early (now 1) and
    // spawned again, the object stays when the delay ends, as 1 is not 0.
    Invoke(delay, [this, target = instance->Target, uses = instance->Uses] {
      if (const Instance* current = FindSpawned(target); current && current->Uses == uses) Despawn(*target);
    });
    return;
  }
  instance->IsSpawned = false;
  ++instance->Uses;
  target.SetActive(false);
  // Brings it back under the pool's owner in case it was given another parent while in use.
  target.SetParent(&Owner());
}

Pool::Instance* Pool::FindSpawned(Ref<Object> target) {
  const auto found = std::ranges::find(_instances, target, &Instance::Target);
  // Two null Refs compare equal, so without the check on `target` a null one could match an
  // instance whose object is gone.
  return target && found != _instances.end() && found->IsSpawned ? &*found : nullptr;
}

}  // namespace wd
