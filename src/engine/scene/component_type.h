#pragma once

#include <memory>
#include <type_traits>

#include "engine/scene/component.h"

namespace wd {

/// What the engine must know of a component class, worked out at compile time.
struct ComponentType {
  std::uint32_t Handlers;  // one bit for each overridden Handler
  int TickOrder;
  std::unique_ptr<Component> (*Copy)(const Component&);  // null for a class that cannot be copied

  template <class T>
  static constexpr ComponentType Describe();

 private:
  /// A pointer to a member has the type of the class that declares it, which tells whether it was overridden.
  template <class Declarer, class... Args>
  static constexpr std::uint32_t BitIfOverridden(Handler handler, void (Declarer::*)(Args...)) {
    return std::is_same_v<Declarer, Component> ? 0 : 1u << int(handler);
  }
};

template <class T>
constexpr ComponentType ComponentType::Describe() {
  using enum Handler;
  ComponentType type{0, T::TickOrder, nullptr};
  type.Handlers =
      BitIfOverridden(PhysicsStep, &T::OnPhysicsStep) | BitIfOverridden(Frame, &T::OnFrame) |
      BitIfOverridden(LateFrame, &T::OnLateFrame) | BitIfOverridden(Moved, &T::OnMoved) |
      BitIfOverridden(ContactBegan, &T::OnContactBegan) | BitIfOverridden(ContactStay, &T::OnContactStay) |
      BitIfOverridden(ContactEnded, &T::OnContactEnded) | BitIfOverridden(Zone, &T::OnZoneEntered) |
      BitIfOverridden(Zone, &T::OnZoneStay) | BitIfOverridden(Zone, &T::OnZoneExited) |
      BitIfOverridden(PointerPress, &T::OnPointerPressed) | BitIfOverridden(PointerPress, &T::OnPointerReleased) |
      BitIfOverridden(PointerPress, &T::OnPointerClicked) | BitIfOverridden(PointerHover, &T::OnPointerEntered) |
      BitIfOverridden(PointerHover, &T::OnPointerExited) | BitIfOverridden(Drag, &T::OnDragBegan) |
      BitIfOverridden(Drag, &T::OnDragged) | BitIfOverridden(Drag, &T::OnDragEnded);
  if constexpr (std::is_copy_constructible_v<T>) {
    type.Copy = [](const Component& original) -> std::unique_ptr<Component> {
      return std::make_unique<T>(static_cast<const T&>(original));
    };
  }
  return type;
}

template <class T>
inline constexpr ComponentType TypeOf = ComponentType::Describe<T>();

inline bool Component::Handles(Handler handler) const { return (_type->Handlers >> int(handler) & 1) != 0; }

/// Running state that belongs to one component alone: a copy of the component starts with a fresh `T`.
template <class T>
struct Transient : T {
  using T::operator=;
  Transient() = default;
  Transient(const Transient&) : T() {}
  Transient& operator=(const Transient&) = delete;
};

}  // namespace wd
