/*
 * Takes objects and components from building to running. What is made inside BuildInert gathers in
 * the inert lists and wakes together when the outermost build returns; outside a build, a
 * component wakes at once. Enlist and Delist keep the tick lists and class lists, and Tick starts
 * pending components before it runs a list.
 */
#include "engine/scene/world.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace wd {

// Done in the destructor's body, while the members that last handlers may use still exist.
World::~World() { DestroyRoots(true); }

Object& World::Adopt(std::unique_ptr<Object> object) {
  object->_worldSlot = _objects.size();
  if (_buildDepth > 0) _inertObjects.push_back(object.get());
  return *_objects.emplace_back(std::move(object));
}

void World::Admit(Component& component) {
  if (_buildDepth > 0) {
    _inertComponents.push_back(&component);
  } else {
    component._isInert = false;
    Wake(std::array{&component});
  }
}

void World::BuildInert(const std::function<void()>& build) {
  // Marks where this build begins, so that a failure abandons its own work alone. If an outer
  // build has made 3 objects and a nested one fails after 2 more, entries 3 and 4 go and the first
  // 3 stay.
  const std::size_t firstObject = _inertObjects.size();
  const std::size_t firstComponent = _inertComponents.size();
  ++_buildDepth;
  try {
    build();
  } catch (...) {
    --_buildDepth;
    Abandon(firstObject, firstComponent);
    throw;
  }
  if (--_buildDepth > 0) return;

  _inertObjects.clear();
  // Moved out before waking, because the handlers may start builds that fill the list anew.
  const std::vector<Component*> built = std::exchange(_inertComponents, {});
  for (Component* component : built) component->_isInert = false;
  Wake(built);
}

/// What a failed build has made never wakes, and is out of sight until the end of the frame takes it away.
void World::Abandon(std::size_t firstObject, std::size_t firstComponent) {
  for (Component* component : std::span(_inertComponents).subspan(firstComponent)) component->Destroy();
  for (Object* object : std::span(_inertObjects).subspan(firstObject)) {
    object->SetActive(false);
    object->Destroy();
  }
  _inertComponents.resize(firstComponent);
  _inertObjects.resize(firstObject);
}

void World::Wake(std::span<Component* const> components) {
  // Every component is created before the first is activated, so activation can count on the whole
  // group.
  for (Component* component : components) component->Create();
  for (Component* component : components) component->SyncActivation();
}

void World::Enlist(Component& component) {
  for (TickList& list : _tickLists) list.Add(component);
  if (!component._isStarted) _unstarted.emplace_back(component);
  // A class seen for the first time gets the next index: with 4 lists it gets 4, and emplace_back
  // makes that index valid.
  const auto [entry, isNew] = _classIndex.try_emplace(&typeid(component), std::uint32_t(_classLists.size()));
  if (isNew) _classLists.emplace_back();
  std::vector<Component*>& members = _classLists[entry->second];
  component._classList = entry->second;
  component._classSlot = std::uint32_t(members.size());
  members.push_back(&component);
}

void World::Delist(Component& component) {
  for (TickList& list : _tickLists) list.Remove(component);
  std::vector<Component*>& members = _classLists[component._classList];
  // The last member fills the gap, so removal needs no search: A, B, C without A becomes C, B, and
  // C's slot turns from 2 to 0. This gives up the order within a class.
  members[component._classSlot] = members.back();
  members[component._classSlot]->_classSlot = component._classSlot;
  members.pop_back();
}

void World::StartPending() {
  // The size is read anew each time, so components activated by OnStarted start in this same pass.
  for (std::size_t i = 0; i < _unstarted.size(); ++i) {
    Component* component = _unstarted[i].Get();
    // The exchange stands last, so an inactive component is not marked as started; Enlist queues
    // it again once it is active. It also skips a component queued twice.
    if (!component || !component->IsActive() || std::exchange(component->_isStarted, true)) continue;
    Guarded(*component, [&] { component->OnStarted(); });
  }
  _unstarted.clear();
}

void World::Tick(Handler handler) {
  StartPending();
  _tickLists[int(handler)].Run();
}

bool World::LoadRequestedScene() {
  if (!RequestedScene) return false;
  // Cleared before the old scene goes, so a Load called during the teardown or the build stands as
  // the next request.
  const std::string name = *std::exchange(RequestedScene, {});
  DestroyRoots(false);

  Clock& clock = Clock::Get();
  clock.SceneStart = clock.Now;
  if (clock.Scale == 0) clock.Scale = 1;
  SceneName = name;
  try {
    BuildInert(Scenes.at(name));
  } catch (const std::exception& failure) {
    // BuildInert has abandoned the partial scene by now. The name has changed all the same, and
    // the caller still gets true.
    Log::Error("The scene \"{}\" could not be built: {}", name, failure.what());
  }
  return true;
}

std::vector<Ref<Object>> World::AllObjects() const {
  std::vector<Object*> all = _roots;
  // The list grows while it is walked, level by level, hence the index instead of iterators.
  for (std::size_t i = 0; i < all.size(); ++i) {
    const std::vector<Object*>& children = all[i]->Children();
    all.insert(all.end(), children.begin(), children.end());
  }
  return ToRefs(all);
}

}  // namespace wd
