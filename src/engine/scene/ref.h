#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>
#include <vector>

namespace wd {

class Entity;

struct EntityId {
  std::uint32_t Index = 0;
  std::uint32_t Generation = 0;  // 0 names nothing

  auto operator<=>(const EntityId&) const = default;
};

/// The table behind every Ref. It lasts as long as the process, so a static Ref may outlive its world.
namespace Entities {

struct Slot {
  Entity* Target = nullptr;
  std::uint32_t Generation = 1;
  EntityId Copy;  // set only while the target is being copied
};
inline constinit std::vector<Slot> Slots;
inline constinit bool IsCopying = false;

inline Entity* Find(EntityId id) {
  return id.Generation != 0 && Slots[id.Index].Generation == id.Generation ? Slots[id.Index].Target : nullptr;
}
/// The entity's copy while a subtree that holds it is being copied; otherwise itself.
inline EntityId Redirected(EntityId id) {
  return IsCopying && Find(id) && Slots[id.Index].Copy.Generation != 0 ? Slots[id.Index].Copy : id;
}
[[noreturn]] void ThrowNull(const std::type_info& type);

/// While it lives, copies of Refs to the originals point at the originals' copies, made yet or not.
class CopyScope {
 public:
  explicit CopyScope(std::vector<EntityId> originals);
  CopyScope(const CopyScope&) = delete;
  ~CopyScope();

 private:
  std::vector<EntityId> _originals;
};

}  // namespace Entities

/// What a Ref can point at: an object or a component.
class Entity {
 public:
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

  EntityId Identity() const { return _id; }

 protected:
  Entity();
  Entity(const Entity& original);

 private:
  EntityId _id;
};

/// A weak reference that reads as null once its target is destroyed, and throws when followed while null.
/// `T` is Object, a component, or an interface that a component implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U* target) : _id(IdOf(target)) {}
  template <class U>
  Ref(U& target) requires std::is_class_v<U> && std::convertible_to<U*, T*> : _id(IdOf(&target)) {}
  template <class U>
  Ref(const Ref<U>& other) requires std::convertible_to<U*, T*> : _id(other.Identity()) {}
  Ref(const Ref& other) noexcept : _id(Entities::Redirected(other._id)) {}
  Ref& operator=(const Ref& other) noexcept {
    _id = Entities::Redirected(other._id);
    return *this;
  }

  T* Get() const {
    if constexpr (std::is_base_of_v<Entity, T>) {
      return static_cast<T*>(Entities::Find(_id));
    } else {
      return dynamic_cast<T*>(Entities::Find(_id));
    }
  }
  T& operator*() const {
    T* target = Get();
    if (!target) Entities::ThrowNull(typeid(T));
    return *target;
  }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return Entities::Find(_id) != nullptr; }

  /// Stays the same after the target's death, so it can serve as a key.
  EntityId Identity() const { return _id; }
  friend bool operator==(const Ref& a, const Ref& b) { return Entities::Find(a._id) == Entities::Find(b._id); }
  friend bool operator<(const Ref& a, const Ref& b) { return a._id < b._id; }

 private:
  template <class U>
  static EntityId IdOf(const U* target) {
    const auto* entity = dynamic_cast<const Entity*>(target);
    return entity ? entity->Identity() : EntityId{};
  }

  EntityId _id;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Entity> T>
Ref(T&) -> Ref<T>;

}  // namespace wd
