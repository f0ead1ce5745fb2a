/*
 * Runs named states, each a scale curve read at the seconds since the state was entered. Play
 * restarts that clock and shows the pose at once, without waiting for the next frame.
 */
#include "engine/animation/animator.h"

#include "engine/core/time.h"

namespace wd {

void Animator::Play(std::string_view state) {
  if (!States.contains(state)) throw std::invalid_argument("there is no animation state \"" + std::string(state) + '"');
  _state = state;
  _secondsInState = 0;
  ShowPose();
}

void Animator::SetFlag(const std::string& flag, bool value) {
  if (value) {
    _flags.insert(flag);
  } else {
    _flags.erase(flag);
  }
  // A flag that was never set counts as false, so a transition that waits for false can match it.
  // Staying in the same state does not restart its curve.
  const auto taken = std::ranges::find_if(Transitions, [&](const auto& each) { return Flag(each.Flag) == each.Value; });
  if (taken != Transitions.end() && taken->To != _state) Play(taken->To);
}

void Animator::OnActivated() {
  if (!EntryState.empty()) Play(EntryState);
}

void Animator::OnFrame() {
  _secondsInState += Time::Delta();
  ShowPose();
}

void Animator::ShowPose() {
  const auto state = States.find(_state);
  if (state == States.end() || state->second.Keys.empty()) return;
  Owner().SetLocalScale(Vec3{state->second.Evaluate(_secondsInState)});
}

}  // namespace wd
