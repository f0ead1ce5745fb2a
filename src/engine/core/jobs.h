#pragma once

#include <functional>
#include <memory>

namespace wd {

/// Work under way on a worker thread. The work must not touch the scene. Dropping a job waits for it, so data that
/// is declared before the job, or held by the work itself, is never freed under it.
class Job {
 public:
  Job();
  explicit Job(std::function<void()> work);
  Job(Job&&) noexcept;
  Job& operator=(Job&&) noexcept;
  ~Job();

  /// Also true for a job without work.
  bool IsCompleted() const;
  /// Waits for the work, and throws what it threw.
  void Complete();

 private:
  struct State;
  std::unique_ptr<State> _state;
};

/// Runs `body` for every index in [0, count) across the workers, and returns when all are done.
void ParallelFor(int count, const std::function<void(int)>& body);

}  // namespace wd
