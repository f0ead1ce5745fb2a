/*
 * Takes bodies out of the library's stepping by switching their activation state, and gives back
 * the state and still time noted when each was held. The notes stay sorted by serial, also after
 * Release, so that WasHeld can find a body by binary search.
 */
#include "engine/physics/bullet/sitting_out.h"

#include <algorithm>

#include "engine/physics/bullet/solid.h"

namespace wd {

bool SittingOut::IsSittingOut(const btCollisionObject& native) {
  return native.getActivationState() == DISABLE_SIMULATION;
}

void SittingOut::Hold(Solid& solid) {
  btRigidBody& native = solid.Native;
  const auto place = std::ranges::upper_bound(_held, solid.Serial, {}, &SittingOut::SerialOf);
  _held.insert(place, {&solid, native.getActivationState(), native.getDeactivationTime()});
  native.forceActivationState(DISABLE_SIMULATION);
  _isReleased = false;
}

void SittingOut::Release() {
  if (std::exchange(_isReleased, true)) return;
  for (const Held& held : _held) {
    // The plain setter refuses to leave DISABLE_SIMULATION, so the state has to be forced.
    held.Body->Native.forceActivationState(held.ActivationState);
    held.Body->Native.setDeactivationTime(held.StillFor);
  }
}

bool SittingOut::WasHeld(const btCollisionObject& native) const {
  const Solid& solid = Solid::Of(native);
  const auto held = std::ranges::lower_bound(_held, solid.Serial, {}, &SittingOut::SerialOf);
  return held != _held.end() && held->Body == &solid;
}

long SittingOut::SerialOf(const Held& held) { return held.Body->Serial; }

}  // namespace wd
