/*
 * Runs value animations whose state is shared between the handle and the system. The system
 * advances each state once per pass; the state waits out its delay, calls Begin once to get its
 * setter, then feeds it eased progress. A null Owner is the one sign of an ended tween, whether it
 * finished, was killed or lost its owner.
 */
#include "engine/animation/tween.h"

#include "engine/core/time.h"

namespace wd {

struct TweenState {
  Ref<Component> Owner;  // null once it has ended
  float Seconds;
  std::function<Tween::Apply()> Begin;
  Tween::Apply Apply;
  std::function<void()> OnComplete;
  Ease Easing = Ease::OutQuad;
  int Loops = 1;
  LoopMode Mode = LoopMode::Restart;
  bool UsesRealTime = false;
  double Elapsed = 0;  // negative during the delay

  bool IsOver() const { return Loops != Tween::Forever && Clock::HasReached(Elapsed, double(Seconds) * Loops); }

  float Progress() const {
    // With 2 s a cycle and 2.5 s elapsed, cycles is 1.25, so cycle is 1 and share 0.25, which Yoyo
    // turns into 0.75. Once over, the last cycle has share 1, so a Yoyo of two loops ends at its
    // starting value.
    const double cycles = IsOver() ? Loops : Seconds > 0 ? Elapsed / Seconds : 0;
    const int cycle = IsOver() ? Loops - 1 : int(cycles);
    const auto share = float(cycles - cycle);
    return Eased(Easing, Mode == LoopMode::Yoyo && cycle % 2 == 1 ? 1 - share : share);
  }

  void Advance() {
    Elapsed += UsesRealTime ? Time::RealDelta() : Time::Delta();
    if (Elapsed < 0) return;
    if (!Apply) Apply = Begin();
    const bool hasTarget = Apply(Progress());
    if (hasTarget && !IsOver()) return;
    // Cleared before the callback, so IsRunning is already false inside it. A lost target ends the
    // tween without completing it.
    Owner = nullptr;
    if (hasTarget && OnComplete) OnComplete();
  }
};

Tween::Tween(Component& owner, float seconds, std::function<Apply()> begin)
    : _state(std::make_shared<TweenState>(TweenState{owner, seconds, std::move(begin)})) {
  TweenSystem::Get().Add(_state);
}

Tween Tween::LocalPosition(Component& owner, Object& target, Vec3 to, float seconds) {
  return Of(owner, target, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds);
}

Tween Tween::LocalScale(Component& owner, Object& target, Vec3 to, float seconds) {
  return Of(owner, target, &Object::LocalScale, &Object::SetLocalScale, to, seconds);
}

Tween& Tween::SetEase(Ease ease) {
  _state->Easing = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // Overwrites the elapsed time, so it belongs before the first advance.
  _state->Elapsed = -seconds;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopMode mode) {
  _state->Loops = count;
  _state->Mode = mode;
  return *this;
}

Tween& Tween::UseRealTime() {
  _state->UsesRealTime = true;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
  _state->OnComplete = std::move(action);
  return *this;
}

bool Tween::IsRunning() const { return _state && _state->Owner; }

void Tween::Kill() {
  if (_state) _state->Owner = nullptr;
}

void TweenSystem::Advance() {
  std::erase_if(_tweens, [](const auto& tween) { return !tween->Owner; });
  // The count is fixed up front: tweens added by a callback wait for the next pass, and indexing
  // survives the vector's growth.
  for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
    TweenState& tween = *_tweens[i];
    if (const Component* owner = tween.Owner.Get()) Guarded(*owner, [&] { tween.Advance(); });
  }
}

}  // namespace wd
