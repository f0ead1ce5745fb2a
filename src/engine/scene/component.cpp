/*
 * Takes a component through its life: created once, switched on and off any number of times,
 * finished once. Whether it is active is worked out from four conditions in SyncActivation, which
 * SetEnabled and Finish call after changing one of them. Routines and delayed calls are passed to
 * their schedulers with this component as the owner.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/world.h"

namespace wd {

void ReportFailure(const Component& component, const std::exception& failure) {
  Log::Error("{} on \"{}\": {}", TypeName(typeid(component)), component.Owner().Name, failure.what());
}

void Component::SetEnabled(bool enabled) {
  _isEnabled = enabled;
  SyncActivation();
}

void Component::Destroy() {
  // The flag goes up with the first call, so a repeated Destroy does not queue the component
  // twice.
  if (!std::exchange(_isDoomed, true)) World::Get()._doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
  if (!_owner->IsActive() || _isFinished) {
    Log::Error("{} cannot start a routine on the inactive object \"{}\"", TypeName(typeid(*this)), _owner->Name);
    return {};
  }
  _hasRoutines = true;
  return RoutineScheduler::Get().Start(*this, std::move(routine), std::move(name));
}

void Component::StopRoutine(std::string_view name) { RoutineScheduler::Get().Stop(*this, name); }

void Component::StopAllRoutines() {
  if (std::exchange(_hasRoutines, false)) RoutineScheduler::Get().Stop(*this, std::nullopt);
}

void Component::Invoke(float delay, std::function<void()> action) {
  InvokeScheduler::Get().Add(*this, delay, std::nullopt, std::move(action));
}

void Component::InvokeRepeating(float delay, float period, std::function<void()> action) {
  InvokeScheduler::Get().Add(*this, delay, period, std::move(action));
}

void Component::CancelInvokes() { InvokeScheduler::Get().Cancel(*this); }

void Component::Create() {
  if (_isInert || _isCreated || _isFinished || !_owner->IsActive()) return;
  _isCreated = true;
  Guarded(*this, [this] { OnCreated(); });
}

void Component::SyncActivation() {
  const bool shouldBeActive = _isCreated && !_isFinished && _isEnabled && _owner->IsActive();
  if (shouldBeActive == _isActive) return;
  // Set before the handler runs: an OnActivated that calls SetEnabled(false) re-enters here, finds
  // the component active and gets its OnDeactivated at once.
  _isActive = shouldBeActive;
  if (_isActive) {
    World::Get().Enlist(*this);
    Guarded(*this, [this] { OnActivated(); });
  } else {
    World::Get().Delist(*this);
    Guarded(*this, [this] { OnDeactivated(); });
  }
}

void Component::Finish() {
  if (std::exchange(_isFinished, true)) return;
  // With _isFinished already set, StartRoutine refuses, so OnDeactivated and OnDestroyed cannot
  // start a routine after this stop.
  StopAllRoutines();
  SyncActivation();
  if (_isCreated) Guarded(*this, [this] { OnDestroyed(); });
}

}  // namespace wd
