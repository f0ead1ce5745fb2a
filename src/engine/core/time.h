#pragma once

#include <chrono>

#include "engine/core/current.h"

namespace wd {

/// A date and time as the clock on the player's wall shows it.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

/// The state of time. The world and the host move it; everyone else reads it through `Time`.
struct Clock : Current<Clock> {
  double Now = 0;
  double RealNow = 0;
  double SceneStart = 0;
  float Delta = 0;
  float RealDelta = 0;
  float Scale = 1;
  long Frame = 0;
  LocalTime Wall;

  /// Forgives the rounding in a sum of frame times, which would otherwise cost a whole frame.
  static bool HasReached(double now, double due) { return now + 1e-5 >= due; }
};

namespace Time {

inline constexpr float PhysicsStep = 0.02f;  // s

/// Seconds of game time since the start. In a physics step, the time of that step.
inline float Now() { return float(Clock::Get().Now); }
inline float SinceSceneLoad() { return float(Clock::Get().Now - Clock::Get().SceneStart); }
/// Seconds of game time that this frame covers; in a physics step, `PhysicsStep`.
inline float Delta() { return Clock::Get().Delta; }
/// These two ignore the time scale.
inline float RealNow() { return float(Clock::Get().RealNow); }
inline float RealDelta() { return Clock::Get().RealDelta; }
inline float Scale() { return Clock::Get().Scale; }
inline void SetScale(float scale) { Clock::Get().Scale = scale > 0 ? scale : 0; }
inline long Frame() { return Clock::Get().Frame; }
inline LocalTime Wall() { return Clock::Get().Wall; }

}  // namespace Time
}  // namespace wd
