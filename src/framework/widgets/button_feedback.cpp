/*
 * Shrinks an element on a click and restores it after a short real-time wait. Deactivation
 * restores it too.
 */
#include "framework/widgets/button_feedback.h"

#include "framework/sound/ui_sounds.h"

namespace wd {
namespace {

constexpr float PressSeconds = 0.1f;

}  // namespace

void PressFeedback::OnCreated() {
  _rectTransform = Owner().Get<RectTransform>();
  // An element created at scale zero keeps the rest scale of 1, or Release would make it vanish.
  if (Owner().LocalScale() != Vec3{}) _currentScale = Owner().LocalScale();
}

void Quov_ButtonNoEvents::OnCreated() {
  PressFeedback::OnCreated();
  if (Owner().LocalScale().x < 1) _currentScale = Vec3{1};
}

void Quov_ButtonNoEvents::OnPointerClicked(const PointerEvent&) {
  if (!NoSound) Quov_SoundUtils::ClickButtonLow();
  Press();
  // A new click drops the pending release, so its own press lasts the full time.
  StopAllRoutines();
  StartRoutine(ReleaseSoon());
}

Routine Quov_ButtonNoEvents::ReleaseSoon() {
  co_await WaitRealSeconds(PressSeconds);  // or a button of the pause popup would stay down
  Release();
}

}  // namespace wd
