#pragma once

#include <stdexcept>
#include <string>

#include "engine/ui/ui_snapshot.h"
#include "support/engine_test.h"

namespace wd {

/// The names of the controls that a finger can reach now.
inline std::vector<std::string> ReachableNames() { return UiSnapshot().ReachableNames(); }
inline std::vector<std::string> VisibleTexts() { return UiSnapshot().VisibleTexts(); }

/// Where a finger reaches the control of that name. Throws, and so fails the test, when none could.
inline Vec2 PointOn(std::string_view name) {
  if (const auto control = UiSnapshot().FindControl(name)) return control->Point;
  throw std::runtime_error(fmt::format("No finger can reach \"{}\"", name));
}

/// Adds a player's fingers to a fixture. Each action runs the frames that it takes to arrive.
template <class Fixture = EngineTest>
class WithFingers : public Fixture {
 protected:
  using Fixture::Fixture;

  void Hold(Vec2 pixel, int finger = 0) {
    InputSystem::Get().FingerDown(finger, pixel);
    this->RunFrames(1);
  }
  void Hold(std::string_view name, int finger = 0) { Hold(PointOn(name), finger); }
  void Slide(Vec2 pixel, int finger = 0) {
    InputSystem::Get().FingerMove(finger, pixel);
    this->RunFrames(1);
  }
  void Lift(int finger = 0) {
    InputSystem::Get().FingerUp(finger);
    this->RunFrames(1);
  }
  void Tap(Vec2 pixel) {
    Hold(pixel);
    Lift();
  }
  void Tap(std::string_view name) { Tap(PointOn(name)); }
  /// Leaves the finger down.
  void Drag(Vec2 from, Vec2 to, int frames = 10) {
    Hold(from);
    for (int i = 1; i <= frames; ++i) Slide(Lerp(from, to, float(i) / float(frames)));
  }
};

using UiTest = WithFingers<>;

}  // namespace wd
