#include "vehicle/ui/disappearing_text.h"

#include "engine/core/time.h"

namespace wd::Vantor::UI {

void DisappearingText::React(DisappearAction happened) {
  if (happened == Action && !_fade.IsRunning()) _fade = StartRoutine(Disappear());
}

Routine DisappearingText::Disappear() {
  for (float left = DisappearTime; left > 0;) {
    co_await NextFrame();
    left -= Time::Delta();
    Text->Tint.a = Clamp01(left / DisappearTime);
  }
  Owner().Destroy();
}

}  // namespace wd::Vantor::UI
