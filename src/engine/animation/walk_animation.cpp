/*
 * Swings limbs by the ground covered, not by time, so the phase rests when the mover does.
 */
#include "engine/animation/walk_animation.h"

#include "engine/core/time.h"

namespace wd {

void WalkAnimation::OnFrame() {
  constexpr float SettlingTime = 0.25f;  // s
  const float speed = Mover->CurrentSpeed();
  _vigour = MoveTowards(_vigour, speed > 0 ? 1 : 0, Time::Delta() / SettlingTime);
  _strides = Repeat(_strides + speed * Time::Delta() / StrideLength, 1);
  for (const Limb& limb : Limbs) {
    const float angle = limb.Bend + limb.Swing * std::sin((_strides + limb.Phase) * 2 * Pi);
    // Vigour scales the bend as well, so a standing figure's limbs settle at zero rotation.
    limb.Bone->SetLocalRotation(Euler(angle * _vigour, 0, 0));
  }
}

}  // namespace wd
