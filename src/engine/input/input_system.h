#pragma once

#include <array>
#include <bitset>
#include <deque>
#include <map>

#include "engine/core/current.h"
#include "engine/input/input.h"

namespace wd {

/// Takes what the devices report, at any time, and turns it into the state of the next frame.
class InputSystem : public Current<InputSystem> {
 public:
  /// Positions are pixels from the bottom left.
  void FingerDown(int finger, Vec2 position);
  void FingerMove(int finger, Vec2 position);
  void FingerUp(int finger);
  void SetKey(Key key, bool isDown);
  /// Mouse sources add up over a frame; the others hold their value.
  void SetAnalog(Analog source, float value);
  void SetMousePosition(Vec2 position) { _mousePosition = position; }
  void SetAcceleration(Vec3 g) { _sensor = g; }
  /// Cancels every finger and lets go of every key, for when the devices stop reporting to us.
  void ReleaseAll();

  /// Without `deliverKeys` only the fingers get through.
  void BeginFrame(bool deliverKeys);

  const std::vector<Touch>& Touches() const { return _touches; }
  bool IsHeld(Key key) const;
  bool WentDown(Key key) const;
  float Value(Analog source) const;
  Vec2 MousePosition() const { return _mousePosition; }
  Vec3 Acceleration() const;
  void Bind(std::string name, InputBinding binding);
  const InputBinding& Binding(std::string_view name) const;

 private:
  struct FingerReport {
    int Finger;
    TouchPhase Phase;
    Vec2 Position;
  };
  using Keys = std::bitset<std::size_t(Key::Count)>;
  using Analogs = std::array<float, std::size_t(Analog::Count)>;

  void AdvanceTouches();
  bool Apply(const FingerReport& report);

  std::deque<FingerReport> _reports;
  std::vector<Touch> _touches;
  Keys _reportedHeld, _reportedDown, _held, _wentDown;
  Analogs _reportedAnalogs{}, _analogs{};
  Vec2 _mousePosition;
  std::optional<Vec3> _sensor;
  std::map<std::string, InputBinding, std::less<>> _bindings;
};

}  // namespace wd
