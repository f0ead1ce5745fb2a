/*
 * Measures the milliseconds since its own construction, on a clock that changes of the system time
 * leave alone.
 */
#pragma once

#include <chrono>

namespace wd {

class Stopwatch {
 public:
  double Milliseconds() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count();
  }

 private:
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace wd
