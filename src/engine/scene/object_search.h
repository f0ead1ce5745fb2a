#pragma once

// The templates of Object; included by its header.
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "engine/scene/object.h"

namespace wd {

template <class T>
T* Object::Match(Component& component) {
  if (component.IsDoomed()) return nullptr;
  // Whether a class is a `T`, and where the `T` lies within it, never change, and a dynamic_cast walks the class's
  // ancestry: scene-wide searches pay one look-up for each component. Per thread, as any thread may search its own
  // objects.
  constexpr std::ptrdiff_t NotT = PTRDIFF_MIN;
  thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
  auto* const bytes = reinterpret_cast<std::byte*>(&component);
  const auto [known, isNew] = offsets.try_emplace(&typeid(component), NotT);
  if (T* const cast = isNew ? dynamic_cast<T*>(&component) : nullptr) {
    known->second = reinterpret_cast<std::byte*>(cast) - bytes;
  }
  return known->second == NotT ? nullptr : reinterpret_cast<T*>(bytes + known->second);
}

template <class T>
T* Object::Get() const {
  for (const auto& component : _components) {
    if (T* match = Match<T>(*component)) return match;
  }
  return nullptr;
}

template <class T>
T& Object::Require() const {
  T* found = Get<T>();
  if (!found) ThrowMissing(typeid(T));
  return *found;
}

template <class T>
std::vector<T*> Object::GetAll() const {
  std::vector<T*> found;
  Collect(found);
  return found;
}

template <class T>
T* Object::GetInParents() const {
  if (T* found = Get<T>()) return found;
  return _parent ? _parent->GetInParents<T>() : nullptr;
}

template <class T>
T* Object::GetInChildren(Inactive inactive) const {
  if (T* found = Get<T>()) return found;
  for (const Object* child : _children) {
    if (!child->_isActiveSelf && inactive == Inactive::Skip) continue;
    if (T* found = child->GetInChildren<T>(inactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Object::GetAllInChildren(Inactive inactive) const {
  std::vector<T*> found;
  CollectInChildren(found, inactive);
  return found;
}

template <class T>
void Object::Collect(std::vector<T*>& found) const {
  for (const auto& component : _components) {
    if (T* match = Match<T>(*component)) found.push_back(match);
  }
}

template <class T>
void Object::CollectInChildren(std::vector<T*>& found, Inactive inactive) const {
  Collect(found);
  for (const Object* child : _children) {
    if (child->_isActiveSelf || inactive == Inactive::Include) child->CollectInChildren(found, inactive);
  }
}

template <class... Params, class... Args>
void Object::Send(void (Component::*handler)(Params...), Args&&... args) {
  // By index: a handler may add components, which are not called this time.
  for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
    Component& component = *_components[i];
    if (component.IsActive()) Guarded(component, [&] { (component.*handler)(args...); });
  }
}

}  // namespace wd
