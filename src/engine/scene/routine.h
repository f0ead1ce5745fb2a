#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace wd {

struct RoutineState;

/// What a routine can `co_await`, besides another routine.
struct Wait {
  enum class Kind { Seconds, RealSeconds, PhysicsStep, EndOfFrame };
  Kind For = Kind::Seconds;
  float Seconds = 0;

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> waiter) const;
  void await_resume() const {}
};

/// Waits in seconds end on a later frame, however short they are.
inline Wait WaitSeconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait WaitRealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
inline Wait NextFrame() { return WaitRealSeconds(0); }
inline Wait WaitPhysicsStep() { return {Wait::Kind::PhysicsStep}; }
inline Wait WaitEndOfFrame() { return {Wait::Kind::EndOfFrame}; }

/// A coroutine for Component::StartRoutine, or for another routine to `co_await`. Write it as a function with
/// by-value arguments: the captures of a lambda would be gone after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct ResumeCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
        return self.promise().Caller;
      }
    };

    std::coroutine_handle<> Caller = std::noop_coroutine();
    std::exception_ptr Failure;

    Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() const { return {}; }
    ResumeCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { Failure = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  ~Routine() {
    if (_frame) _frame.destroy();
  }

  bool await_ready() const { return _frame.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
    _frame.promise().Caller = caller;
    return _frame;
  }
  void await_resume() const {
    if (_frame.promise().Failure) std::rethrow_exception(_frame.promise().Failure);
  }

 private:
  friend class RoutineScheduler;
  explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

  std::coroutine_handle<promise_type> _frame;
};

/// Names a started routine without keeping it alive.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}

  bool IsRunning() const;
  /// A routine that stops itself runs on to its next wait.
  void Stop();

 private:
  std::weak_ptr<RoutineState> _state;
};

}  // namespace wd
