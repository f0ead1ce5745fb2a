#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/key.h"

namespace wd {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger. It is listed for the last time, as ended or cancelled, in the frame in which it lifts; never in the
/// same frame in which it began.
struct Touch {
  int FingerId = -1;
  TouchPhase Phase = TouchPhase::Began;
  Vec2 Position;  // pixels from the bottom left
  Vec2 Delta;     // since the previous frame

  bool IsLifted() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

/// What a named axis or button listens to. Of keys and analog sources, the strongest wins.
struct InputBinding {
  std::vector<Key> Positive;
  std::vector<Key> Negative;
  std::vector<Analog> Analogs;
};

/// The player's input as it stands in this frame. The mouse is a finger while its left button is held.
namespace Input {

const std::vector<Touch>& Touches();
bool IsHeld(Key key);
bool WentDown(Key key);
Vec2 MousePosition();
/// In g. Without a sensor the "Horizontal" axis tilts the device.
Vec3 Acceleration();

void Bind(std::string name, InputBinding binding);
/// These throw for a name that was never bound. A button is a binding's positive keys.
float Axis(std::string_view name);
bool IsHeld(std::string_view name);
bool WentDown(std::string_view name);

}  // namespace Input
}  // namespace wd
