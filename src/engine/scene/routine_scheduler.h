#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/current.h"
#include "engine/scene/component.h"

namespace wd {

struct RoutineState {
  Ref<Component> Owner;
  std::string Name;
  std::optional<Routine> Body;     // empty once it has ended
  std::coroutine_handle<> Waiter;  // the innermost routine, which is the one to resume
  Wait::Kind WaitsFor = Wait::Kind::Seconds;
  double WakeTime = 0;
  long WaitFrame = 0;
  bool IsExecuting = false;
  bool IsStopped = false;

  void Stop();
};

class RoutineScheduler : public Current<RoutineScheduler> {
 public:
  RoutineHandle Start(Component& owner, Routine routine, std::string name);
  /// Those of that name, or all of the owner's.
  void Stop(const Component& owner, std::optional<std::string_view> name);
  void Suspend(const Wait& wait, std::coroutine_handle<> waiter);

  void ResumeTimed();
  void ResumeAll(Wait::Kind kind);

 private:
  template <class Predicate>
  void ResumeWhere(Predicate isDue);
  void Resume(RoutineState& routine);

  std::vector<std::shared_ptr<RoutineState>> _routines;
  RoutineState* _executing = nullptr;
};

}  // namespace wd
