/*
 * Shows the repair warning and starts an endless fade between the panel's current alpha and 0.2.
 */
#include "game/hud/repair_warning.h"

#include "engine/animation/tween.h"
#include "game/hud/hud_buttons.h"
#include "save/game_context.h"

namespace wd {

void UI_RepairCarWarning::Show() {
  // Repeated calls while the panel is up return here, so they do not start a second tween on the
  // same alpha.
  if (Panel->Owner().IsActiveSelf() || GameContext::CurrentLevelType() == GameEnum::LevelType::Dummy) return;
  Panel->Owner().SetActive(true);
  UI_ButtonRestoreCar::Instance().ShowHand();
  Tween::Field(*this, *Panel, &CanvasGroup::Alpha, 0.2f, 0.3f)
      .SetEase(Ease::Linear)
      .SetLoops(Tween::Forever, LoopMode::Yoyo);
}

}  // namespace wd
