#include "engine/core/jobs.h"

#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <atomic>
#include <chrono>
#include <future>

namespace wd {

/// The work runs once: on a worker, or on the thread that waits for it before any worker has started it, so that a
/// waiter never sleeps through a worker's wake-up.
struct Job::State {
  struct Work {
    std::packaged_task<void()> Task;
    std::atomic_flag Started;

    void RunUnlessStarted() {
      if (!Started.test_and_set(std::memory_order_acq_rel)) Task();
    }
  };

  std::shared_ptr<Work> Shared;
  std::future<void> Result;

  ~State() {
    if (!Result.valid()) return;
    Shared->RunUnlessStarted();
    Result.wait();
  }
};

Job::Job() = default;
Job::Job(Job&&) noexcept = default;
Job& Job::operator=(Job&&) noexcept = default;
Job::~Job() = default;

Job::Job(std::function<void()> work) : _state(std::make_unique<State>()) {
  _state->Shared = std::make_shared<State::Work>(std::packaged_task<void()>(std::move(work)));
  _state->Result = _state->Shared->Task.get_future();
  // Enqueued work starts without anyone waiting for it, even on a single core.
  tbb::this_task_arena::enqueue([shared = _state->Shared] { shared->RunUnlessStarted(); });
}

bool Job::IsCompleted() const {
  return !_state || _state->Result.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
}

void Job::Complete() {
  if (const auto state = std::move(_state)) {
    state->Shared->RunUnlessStarted();
    state->Result.get();
  }
}

void ParallelFor(int count, const std::function<void(int)>& body) { tbb::parallel_for(0, count, body); }

}  // namespace wd
