/*
 * Runs coroutines from one wait to the next. Start runs a routine at once up to its first wait,
 * where Suspend notes on the executing state what to resume and when; ResumeTimed and ResumeAll
 * later pick those that are due. A stopped routine stays listed until the next ResumeWhere.
 */
#include "engine/scene/routine_scheduler.h"

#include "engine/core/time.h"

namespace wd {
namespace {

bool IsTimeUp(const RoutineState& routine) {
  const Clock& clock = Clock::Get();
  // A routine that began NextFrame() in this frame would otherwise go on within it, its wake time
  // being reached already.
  if (routine.WaitFrame == clock.Frame) return false;
  return (routine.WaitsFor == Wait::Kind::Seconds && Clock::HasReached(clock.Now, routine.WakeTime)) ||
         (routine.WaitsFor == Wait::Kind::RealSeconds && Clock::HasReached(clock.RealNow, routine.WakeTime));
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiter) const { RoutineScheduler::Get().Suspend(*this, waiter); }

bool RoutineHandle::IsRunning() const {
  const auto state = _state.lock();
  return state && !state->IsStopped;
}

void RoutineHandle::Stop() {
  if (const auto state = _state.lock()) state->Stop();
}

void RoutineState::Stop() {
  // A coroutine must not be destroyed while it runs, so one that stops itself keeps its body until
  // Resume gets control back.
  if (std::exchange(IsStopped, true) || IsExecuting) return;
  Body.reset();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, std::string name) {
  const auto state = std::make_shared<RoutineState>();
  state->Owner = owner;
  state->Name = std::move(name);
  // Taken before the move below, which empties `routine`.
  state->Waiter = routine._frame;
  state->Body.emplace(std::move(routine));
  // Listed before it first runs, so that a Stop by owner or name finds it even then.
  _routines.push_back(state);
  Resume(*state);
  return RoutineHandle{state};
}

void RoutineScheduler::Stop(const Component& owner, std::optional<std::string_view> name) {
  for (std::size_t i = 0; i < _routines.size(); ++i) {
    RoutineState& routine = *_routines[i];
    if (routine.Owner.Get() == &owner && (!name || routine.Name == *name)) routine.Stop();
  }
}

void RoutineScheduler::Suspend(const Wait& wait, std::coroutine_handle<> waiter) {
  const Clock& clock = Clock::Get();
  // When routines await one another, `waiter` is the innermost, while `_executing` is the state of
  // the outermost, which was started.
  _executing->Waiter = waiter;
  _executing->WaitsFor = wait.For;
  _executing->WakeTime = (wait.For == Wait::Kind::Seconds ? clock.Now : clock.RealNow) + wait.Seconds;
  _executing->WaitFrame = clock.Frame;
}

void RoutineScheduler::ResumeTimed() { ResumeWhere(IsTimeUp); }

void RoutineScheduler::ResumeAll(Wait::Kind kind) {
  ResumeWhere([kind](const RoutineState& routine) { return routine.WaitsFor == kind; });
}

template <class Predicate>
void RoutineScheduler::ResumeWhere(Predicate isDue) {
  std::erase_if(_routines, [](const auto& routine) { return routine->IsStopped; });
  // Routines started during the pass land beyond `count` and wait for a later one. Going by index
  // withstands the growth of the list.
  for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
    RoutineState& routine = *_routines[i];
    if (!routine.IsStopped && isDue(routine)) Resume(routine);
  }
}

void RoutineScheduler::Resume(RoutineState& routine) {
  // Resume nests when a routine starts another, so the outer one is put back for its own next
  // Suspend.
  RoutineState* outer = std::exchange(_executing, &routine);
  routine.IsExecuting = true;
  routine.Waiter.resume();
  routine.IsExecuting = false;
  _executing = outer;

  // True once the outermost routine has ended; await_resume then rethrows what escaped from it.
  if (routine.Body->await_ready()) {
    routine.IsStopped = true;
    Guarded(*routine.Owner, [&] { routine.Body->await_resume(); });
  }
  // Frees the frame both of a routine that has ended and of one stopped while it was executing.
  if (routine.IsStopped) routine.Body.reset();
}

}  // namespace wd
