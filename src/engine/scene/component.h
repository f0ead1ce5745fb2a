#pragma once

#include <array>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace wd {

class Collider;
class Object;
struct Collision;
struct ComponentType;
struct PointerEvent;

/// The handlers for which a component is visited only when it overrides them.
enum class Handler {
  PhysicsStep,
  Frame,
  LateFrame,
  Moved,
  ContactBegan,
  ContactStay,
  ContactEnded,
  Zone,
  PointerPress,  // pressed, released or clicked
  PointerHover,
  Drag,
};
inline constexpr int TickHandlerCount = 3;  // the first three, which the world calls in turn

/// Behaviour or data attached to an object with Object::Add. Its public fields are what an editor would set.
class Component : public Entity {
 public:
  /// Hide this in a subclass to run its step and frame handlers before (negative) or after those of others.
  static constexpr int TickOrder = 0;

  Object& Owner() const { return *_owner; }

  bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool enabled);
  /// True between OnActivated and OnDeactivated.
  bool IsActive() const { return _isActive; }
  /// Takes effect at the end of the frame; searches pass the component over from now on.
  void Destroy();
  bool IsDoomed() const { return _isDoomed; }
  bool Handles(Handler handler) const;

  /// Runs the routine up to its first wait. It ends when the object is deactivated or the component destroyed.
  RoutineHandle StartRoutine(Routine routine, std::string name = {});
  void StopRoutine(std::string_view name);
  void StopAllRoutines();

  /// Invokes run on game time, also while the object is inactive.
  void Invoke(float delay, std::function<void()> action);
  void InvokeRepeating(float delay, float period, std::function<void()> action);
  void CancelInvokes();

  /// Once, when its object is first active; also for a disabled component.
  virtual void OnCreated() {}
  virtual void OnActivated() {}
  /// Once, before its first step or frame.
  virtual void OnStarted() {}
  virtual void OnDeactivated() {}
  /// Only after an OnCreated.
  virtual void OnDestroyed() {}

  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}

  /// `origin`, the owner or an ancestor, got a new local pose or scale. For bookkeeping: do not change the scene here.
  virtual void OnMoved(const Object& /*origin*/) {}
  /// The owner or an ancestor got a new parent. For bookkeeping too.
  virtual void OnReparented() {}

  /// Contacts and zones are reported to the object of each side's rigid body, and to that of its collider.
  virtual void OnContactBegan(const Collision&) {}
  virtual void OnContactStay(const Collision&) {}
  virtual void OnContactEnded(const Collision&) {}
  virtual void OnZoneEntered(Collider& /*other*/) {}
  virtual void OnZoneStay(Collider& /*other*/) {}
  virtual void OnZoneExited(Collider& /*other*/) {}
  virtual void OnJointBroken(float /*force*/) {}

  virtual void OnAppPaused(bool /*paused*/) {}
  virtual void OnAppFocused(bool /*focused*/) {}
  virtual void OnAppQuit() {}

  /// A press or a drag goes to the nearest object, from the touched element upward, that handles it.
  virtual void OnPointerPressed(const PointerEvent&) {}
  virtual void OnPointerReleased(const PointerEvent&) {}
  virtual void OnPointerClicked(const PointerEvent&) {}
  virtual void OnPointerEntered(const PointerEvent&) {}
  virtual void OnPointerExited(const PointerEvent&) {}
  virtual void OnDragBegan(const PointerEvent&) {}
  virtual void OnDragged(const PointerEvent&) {}
  virtual void OnDragEnded(const PointerEvent&) {}

 protected:
  Component() = default;
  /// The copy is inert and has no owner yet.
  Component(const Component& original) : Entity(original), _type(original._type), _isEnabled(original._isEnabled) {}

 private:
  friend class Object;
  friend class TickList;
  friend class World;

  void Create();
  void SyncActivation();
  void Finish();

  Object* _owner = nullptr;
  const ComponentType* _type = nullptr;
  std::array<std::uint32_t, TickHandlerCount> _tickSlots{};
  std::uint32_t _classList = 0, _classSlot = 0;  // where the world lists it among the active ones of its class
  bool _isEnabled = true;
  bool _isInert = true;
  bool _isCreated = false;
  bool _isActive = false;
  bool _isStarted = false;
  bool _isDoomed = false;
  bool _isFinished = false;
  bool _hasRoutines = false;
};

void ReportFailure(const Component& component, const std::exception& failure);

/// The boundary round a component's code: what it throws is logged with the object's name, and play goes on.
template <class Action>
void Guarded(const Component& component, Action&& action) {
  try {
    action();
  } catch (const std::exception& failure) {
    ReportFailure(component, failure);
  }
}

}  // namespace wd
