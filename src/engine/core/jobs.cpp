/*
 * Runs work on TBB's workers, with a future to carry its end and its exception back to the job.
 */
#include "engine/core/jobs.h"

#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <chrono>
#include <future>

namespace wd {

struct Job::State {
  std::future<void> Result;

  ~State() {
    // Unlike a future from std::async, this one does not wait when it is destroyed.
    if (Result.valid()) Result.wait();
  }
};

Job::Job() = default;
Job::Job(Job&&) noexcept = default;
Job& Job::operator=(Job&&) noexcept = default;
Job::~Job() = default;

Job::Job(std::function<void()> work) : _state(std::make_unique<State>()) {
  // A packaged_task cannot be copied, so the lambda shares it.
  const auto task = std::make_shared<std::packaged_task<void()>>(std::move(work));
  _state->Result = task->get_future();
  // Enqueued work starts without anyone waiting for it, even on a single core.
  tbb::this_task_arena::enqueue([task] { (*task)(); });
}

bool Job::IsCompleted() const {
  return !_state || _state->Result.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
}

void Job::Complete() {
  // Taking the state first leaves the job empty even when get() throws.
  if (const auto state = std::move(_state)) state->Result.get();
}

void ParallelFor(int count, const std::function<void(int)>& body) { tbb::parallel_for(0, count, body); }

}  // namespace wd
