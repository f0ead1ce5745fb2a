#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/input/input_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace wd {

/// A running engine without a window. A test fails when it leaves a logged error that it did not take.
class EngineTest : public testing::Test {
 protected:
  static constexpr float FrameTime = 1.0f / 60;

  explicit EngineTest(const EngineOptions& options = {}) : _engine(std::in_place, options) {}
  void TearDown() override { EXPECT_THAT(Logged.Errors, testing::IsEmpty()); }

  void RunFrames(int count, float seconds = FrameTime) {
    for (int i = 0; i < count; ++i) _engine->Frame(seconds);
  }
  void RunSeconds(float seconds) { RunFrames(int(std::lround(seconds / FrameTime))); }
  /// False when the time runs out first.
  bool RunUntil(const std::function<bool()>& isDone, float maxSeconds) {
    for (float t = 0; !isDone() && t < maxSeconds; t += FrameTime) RunFrames(1);
    return isDone();
  }
  /// Quits, and starts again with no scene.
  void Restart(const EngineOptions& options = {}) { _engine.emplace(options); }
  std::vector<std::string> TakeErrors() { return std::exchange(Logged.Errors, {}); }

  Log::Capture Logged;

 private:
  std::optional<Engine> _engine;
};

MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }

}  // namespace wd

namespace glm {
template <length_t N, class T>
void PrintTo(const vec<N, T>& v, std::ostream* out) {
  for (length_t i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << +v[i];
  *out << ")";
}
}  // namespace glm
