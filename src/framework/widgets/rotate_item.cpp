/*
 * Turns an object about one axis in a routine that runs from activation to deactivation. The start
 * seeds the angles from the object's own rotation.
 */
#include "framework/widgets/rotate_item.h"

namespace wd {

void RotateItem::OnActivated() {
  Play();
  StartRoutine(TickRoutine());
}

void RotateItem::OnStarted() {
  trans = Owner();
  Play(trans->LocalRotation());
}

void RotateItem::Play(const Quat& angle) {
  Play();
  rotation = EulerAngles(angle);
  Owner().SetLocalRotation(angle);  // also before the start
}

Routine RotateItem::TickRoutine() {
  while (true) {
    co_await WaitSeconds(_waitForSeconds);
    // Stop only skips ticks; the loop lives on, so Play can resume it.
    if (!_isPlay) continue;
    float& angle = rotation[int(axis)];
    angle = Repeat(angle - speed, 360);
    trans->SetLocalRotation(Euler(rotation));
  }
}

}  // namespace wd
