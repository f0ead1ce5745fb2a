#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component_type.h"
#include "engine/scene/layers.h"

namespace wd {

enum class Inactive { Skip, Include };
enum class Keep { WorldPose, LocalPose };

/// A node of the scene: a transform with children and components.
class Object final : public Entity {
 public:
  std::string Name;
  std::string Tag;
  int Layer = 0;

  /// The scene owns the new object. It starts on its parent's layer.
  static Object& Create(std::string name, Object* parent = nullptr);
  Object& AddChild(std::string name, Vec3 localPosition = {}, const Quat& localRotation = {});
  ~Object() override;

  /// Takes effect, with the subtree, at the end of the frame in which `delay` seconds have passed.
  void Destroy(float delay = 0);
  bool IsDoomed() const { return _isDoomed; }
  /// Holds while the object is at the top level.
  void KeepAcrossScenes() { _isKept = true; }

  void SetActive(bool active);
  bool IsActiveSelf() const { return _isActiveSelf; }
  /// Itself and all its ancestors.
  bool IsActive() const { return _isActive; }

  Object* Parent() const { return _parent; }
  Object& Root();
  /// Copy the list before a loop that adds or re-parents children.
  const std::vector<Object*>& Children() const { return _children; }
  void SetParent(Object* parent, Keep keep = Keep::WorldPose);
  /// Moves it among its siblings; an index past the last makes it the last.
  void SetSiblingIndex(std::size_t index);
  /// True for the object itself too.
  bool IsWithin(const Object& ancestor) const;
  /// The first descendant of that name, depth first, active or not.
  Object* FindChild(std::string_view name) const;

  Vec3 LocalPosition() const { return _localPosition; }
  Quat LocalRotation() const { return _localRotation; }
  Vec3 LocalScale() const { return _localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalPose(const Pose& pose);

  Vec3 Position() const { return Vec3{LocalToWorld()[3]}; }
  Quat Rotation() const;
  Pose WorldPose() const { return {Position(), Rotation()}; }
  /// Exact unless a rotated child sits under an unevenly scaled parent.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(const Quat& rotation);
  void SetWorldPose(const Pose& pose);
  void LookAt(Vec3 point, Vec3 up = Axis::Up) { SetRotation(LookRotation(point - Position(), up)); }

  Vec3 Right() const { return Rotation() * Axis::Right; }
  Vec3 Up() const { return Rotation() * Axis::Up; }
  Vec3 Forward() const { return Rotation() * Axis::Forward; }
  const Mat4& LocalToWorld() const;
  Mat4 WorldToLocal() const;
  Vec3 TransformPoint(Vec3 local) const { return MultiplyPoint(LocalToWorld(), local); }
  Vec3 InverseTransformPoint(Vec3 point) const { return MultiplyPoint(WorldToLocal(), point); }
  /// Directions are only rotated, never scaled.
  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 direction) const { return glm::conjugate(Rotation()) * direction; }

  /// Outside BuildInert, an active object's new component gets OnCreated and OnActivated before this returns.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), TypeOf<T>));
  }

  /// The first component that is a `T` (a class or an interface), or null.
  template <class T>
  T* Get() const;
  /// Throws when there is none.
  template <class T>
  T& Require() const;
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  template <class T>
  std::vector<T*> GetAll() const;
  /// These three begin with the object itself, active or not.
  template <class T>
  T* GetInParents() const;
  template <class T>
  T* GetInChildren(Inactive inactive = Inactive::Skip) const;
  template <class T>
  std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const;

  /// Whether an active component of this object overrides the handler.
  bool Handles(Handler handler) const;
  /// Calls `handler` on each active component, guarded.
  template <class... Params, class... Args>
  void Send(void (Component::*handler)(Params...), Args&&... args);

 private:
  friend class Component;
  friend class World;
  friend Object& Instantiate(const Object& original, std::optional<Pose> pose, Object* parent);

  explicit Object(std::string name);
  Object(const Object& original);

  Component& Attach(std::unique_ptr<Component> component, const ComponentType& type);
  Object& CopySubtree(Object* parent) const;
  void CollectEntities(std::vector<EntityId>& ids) const;
  void Link(Object* parent);
  void Unlink();
  void RefreshActive();
  void PropagateActive(std::vector<Component*>& affected);
  void MarkMoved(const Object& origin);
  void NoteMoveListenerWithin();
  void NotifyReparented();
  void RefreshWorld() const;
  /// `dynamic_cast` to `T` for a live component, or null.
  template <class T>
  static T* Match(Component& component);
  template <class T>
  void Collect(std::vector<T*>& found) const;
  template <class T>
  void CollectInChildren(std::vector<T*>& found, Inactive inactive) const;
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  Object* _parent = nullptr;
  std::vector<Object*> _children;
  std::vector<std::unique_ptr<Component>> _components;
  std::size_t _worldSlot = 0;

  Vec3 _localPosition;
  Quat _localRotation;
  Vec3 _localScale{1};
  mutable Mat4 _localToWorld;
  mutable Quat _worldRotation;
  mutable bool _isWorldStale = true;

  bool _isActiveSelf = true;
  bool _isActive = true;
  bool _isDoomed = false;
  bool _isKept = false;
  bool _hasMoveListener = false;
  /// Itself or a descendant has one; once set, it stays set.
  bool _hasMoveListenerWithin = false;
};

/// Turns the result of a search into references that may be kept.
template <class T>
std::vector<Ref<T>> ToRefs(const std::vector<T*>& targets) {
  return {targets.begin(), targets.end()};
}

}  // namespace wd

#include "engine/scene/object_search.h"
