#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/current.h"
#include "engine/scene/invoke_scheduler.h"
#include "engine/scene/object.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/tick_list.h"

namespace wd {

/// Owns the objects, and takes their components from creation to destruction. The engine calls its phases.
class World : public Current<World> {
 public:
  RoutineScheduler Routines;
  InvokeScheduler Invokes;

  ~World();

  void StartPending();
  /// Starts whatever is pending, then calls one of the step and frame handlers.
  void Tick(Handler handler);
  void DestroyDoomed();
  /// True when a scene was asked for.
  bool LoadRequestedScene();
  void BuildInert(const std::function<void()>& build);

  /// Calls a handler of every active component.
  template <class... Params>
  void Broadcast(void (Component::*handler)(Params...), Params... args) {
    for (const Ref<Object>& object : AllObjects()) object->Send(handler, args...);
  }

  /// The active components of class `T` or of a class derived from it, by class and then in no particular order.
  /// It visits the classes with active components, and each `T`, but not the scene.
  template <class T>
  std::vector<T*> AllActive() const {
    std::vector<T*> all;
    for (const std::vector<Component*>& members : _classLists) {
      for (Component* member : members) {
        if (T* match = Object::Match<T>(*member)) {
          all.push_back(match);
        } else if (!member->IsDoomed()) {
          break;  // a class that is no `T`
        }
      }
    }
    return all;
  }

  const std::vector<Object*>& Roots() const { return _roots; }
  std::size_t ObjectCount() const { return _objects.size(); }

  std::map<std::string, std::function<void()>, std::less<>> Scenes;
  std::string SceneName;
  std::optional<std::string> RequestedScene;

 private:
  friend class Component;
  friend class Object;

  struct DelayedDestroy {
    Ref<Object> Target;
    double Due;
  };

  Object& Adopt(std::unique_ptr<Object> object);
  void Admit(Component& component);
  static void Wake(std::span<Component* const> components);
  void Abandon(std::size_t firstObject, std::size_t firstComponent);
  void Enlist(Component& component);
  void Delist(Component& component);

  void DestroyComponents();
  void DestroyObjects();
  void Delete(Object& object);
  void DestroyRoots(bool keptToo);
  std::vector<Ref<Object>> AllObjects() const;

  std::vector<std::unique_ptr<Object>> _objects;
  std::vector<Object*> _roots;
  std::unordered_map<const std::type_info*, std::uint32_t> _classIndex;  // into `_classLists`
  std::vector<std::vector<Component*>> _classLists;                      // of the active components, by class
  std::array<TickList, TickHandlerCount> _tickLists{{{Handler::PhysicsStep, &Component::OnPhysicsStep},
                                                     {Handler::Frame, &Component::OnFrame},
                                                     {Handler::LateFrame, &Component::OnLateFrame}}};
  int _buildDepth = 0;
  std::vector<Object*> _inertObjects;
  std::vector<Component*> _inertComponents;
  std::vector<Ref<Component>> _unstarted;
  std::vector<Ref<Component>> _doomedComponents;
  std::vector<Ref<Object>> _doomedObjects;
  std::vector<DelayedDestroy> _delayedDestroys;
};

}  // namespace wd
