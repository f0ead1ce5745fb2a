/*
 * Waits for the event that matches Action, fades the text evenly over DisappearTime and then
 * destroys the owner. Events during a fade are ignored. A DisappearTime of 0 skips the loop and
 * destroys it at once.
 */
#include "vehicle/ui/disappearing_text.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace wd::Vantor::UI {

void DisappearingText::React(DisappearAction happened) {
  if (happened != Action || _fade.IsRunning()) return;
  if (!Text) return LoseText();
  _fade = StartRoutine(Disappear());
}

Routine DisappearingText::Disappear() {
  for (float left = DisappearTime; left > 0;) {
    co_await NextFrame();
    // The text can vanish during the wait, so it is tested anew in each frame.
    if (!Text) co_return LoseText();
    left -= Time::Delta();
    Text->Tint.a = Clamp01(left / DisappearTime);
  }
  Owner().Destroy();
}

void DisappearingText::LoseText() {
  Log::Error("[{}] DisappearingText without Text", Owner().Name);
  SetEnabled(false);
}

}  // namespace wd::Vantor::UI
