/*
 * Collects reports from the devices as they arrive and turns them into a state that holds still
 * for a frame. Finger reports queue up, while keys and analog values go into the _reported fields;
 * BeginFrame moves both into what the getters read.
 */
#include "engine/input/input_system.h"

#include <stdexcept>
#include <utility>

namespace wd {
namespace {

constexpr float StickDeadZone = 0.15f;
constexpr float KeyTilt = 0.6f;  // g; as far as a player would lean a phone

// Relies on the enum's order: sources from MouseX on add up over a frame and are zeroed by
// BeginFrame, while those before it keep their last value.
bool IsMovement(Analog source) { return source >= Analog::MouseX; }

}  // namespace

void InputSystem::FingerDown(int finger, Vec2 position) { _reports.push_back({finger, TouchPhase::Began, position}); }

void InputSystem::FingerMove(int finger, Vec2 position) { _reports.push_back({finger, TouchPhase::Moved, position}); }

void InputSystem::FingerUp(int finger) { _reports.push_back({finger, TouchPhase::Ended, {}}); }

void InputSystem::SetKey(Key key, bool isDown) {
  if (key == Key::None) return;
  const auto bit = std::size_t(key);
  // Repeated reports of a key already held are no new press.
  if (isDown && !_reportedHeld[bit]) _reportedDown[bit] = true;
  _reportedHeld[bit] = isDown;
}

void InputSystem::SetAnalog(Analog source, float value) {
  float& reported = _reportedAnalogs[std::size_t(source)];
  // Rescaling lets a stick start from 0 at the edge of the dead zone: 0.575, halfway from 0.15 to
  // 1, gives 0.5.
  reported = IsMovement(source) ? reported + value : Sign(value) * InverseLerp(StickDeadZone, 1, std::abs(value));
}

void InputSystem::ReleaseAll() {
  _reports.clear();
  // Only listed fingers need a cancel; one whose press was still queued was never seen. Clearing
  // first keeps repeated calls from piling up cancels.
  for (const Touch& touch : _touches) _reports.push_back({touch.FingerId, TouchPhase::Canceled, {}});
  _reportedHeld = _reportedDown = {};
  _reportedAnalogs = {};
}

void InputSystem::BeginFrame(bool deliverKeys) {
  AdvanceTouches();
  // A key that went down and up between two frames is held for one.
  _wentDown = std::exchange(_reportedDown, {});
  _held = _reportedHeld | _wentDown;
  _analogs = _reportedAnalogs;
  std::fill(_reportedAnalogs.begin() + std::size_t(Analog::MouseX), _reportedAnalogs.end(), 0.0f);
  if (deliverKeys) return;
  // The reports are used up all the same, so a press made meanwhile does not surface later, though
  // a key still down then reads as held.
  _held = _wentDown = {};
  _analogs = {};
}

void InputSystem::AdvanceTouches() {
  std::erase_if(_touches, [](const Touch& touch) { return touch.IsLifted(); });
  for (Touch& touch : _touches) {
    touch.Phase = TouchPhase::Stationary;
    touch.Delta = {};
  }
  while (!_reports.empty() && Apply(_reports.front())) _reports.pop_front();
}

/// False when the report has to wait for the next frame, so that no press or lift goes unseen.
bool InputSystem::Apply(const FingerReport& report) {
  const auto touch = std::ranges::find(_touches, report.Finger, &Touch::FingerId);
  if (touch == _touches.end()) {
    // Moves and lifts of a finger that is not listed are dropped.
    if (report.Phase == TouchPhase::Began) _touches.push_back({report.Finger, TouchPhase::Began, report.Position});
    return true;
  }
  // A tap that falls between two frames thus shows as Began now and Ended in the next. The refused
  // report also holds back those queued behind it, which keeps their order.
  if (touch->Phase == TouchPhase::Began || touch->IsLifted()) return false;

  if (report.Phase == TouchPhase::Began || report.Phase == TouchPhase::Moved) {
    // Moves within a frame sum up: x going from 10 to 12 to 17 leaves a Delta of 7.
    touch->Delta += report.Position - touch->Position;
    touch->Position = report.Position;
    touch->Phase = TouchPhase::Moved;
  } else {
    touch->Phase = report.Phase;
  }
  return true;
}

bool InputSystem::IsHeld(Key key) const { return _held[std::size_t(key)]; }

bool InputSystem::WentDown(Key key) const { return _wentDown[std::size_t(key)]; }

float InputSystem::Value(Analog source) const { return _analogs[std::size_t(source)]; }

Vec3 InputSystem::Acceleration() const {
  // Axis throws for an unbound name, hence the check.
  const float steering = _bindings.contains("Horizontal") ? Input::Axis("Horizontal") : 0;
  return _sensor.value_or(Vec3{steering * KeyTilt, 0, 0});
}

void InputSystem::Bind(std::string name, InputBinding binding) { _bindings[std::move(name)] = std::move(binding); }

const InputBinding& InputSystem::Binding(std::string_view name) const {
  const auto found = _bindings.find(name);
  if (found == _bindings.end()) throw std::invalid_argument("no input is bound to \"" + std::string(name) + '"');
  return found->second;
}

}  // namespace wd
