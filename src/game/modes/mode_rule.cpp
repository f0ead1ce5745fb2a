/*
 * Ties a rule to its mode, so that it follows the goal's event and reacts to colliders only while
 * that mode is played.
 */
#include "game/modes/mode_rule.h"

#include "engine/physics/collider.h"
#include "game/modes/demolition_object.h"
#include "game/modes/finish.h"
#include "save/game_context.h"

namespace wd {

void ModeRule::OnStarted() {
  if (GameContext::CurrentLevelType() != _mode) return;
  // Dummy has no branch here; CarDummyDeath goes by IsEndGame instead of IsFinish.
  if (_mode == GameEnum::LevelType::Crash) {
    Finish::Instance().FinishCallback.Add(*this, &ModeRule::FinishGame);
  } else if (_mode == GameEnum::LevelType::Demolition) {
    DemolitionObject::Instance().DemolitionCallback.Add(*this, &ModeRule::FinishGame);
  }
}

bool ModeRule::Concerns(const Collider& other, std::string_view tag) const {
  return GameContext::CurrentLevelType() == _mode && other.Owner().Tag == tag;
}

}  // namespace wd
