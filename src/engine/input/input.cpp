/*
 * Forwards the game's questions about input to the running InputSystem, and works out named axes
 * and buttons from their bindings at each call.
 */
#include "engine/input/input.h"

#include "engine/input/input_system.h"

namespace wd::Input {

const std::vector<Touch>& Touches() { return InputSystem::Get().Touches(); }
bool IsHeld(Key key) { return InputSystem::Get().IsHeld(key); }
bool WentDown(Key key) { return InputSystem::Get().WentDown(key); }
Vec2 MousePosition() { return InputSystem::Get().MousePosition(); }
Vec3 Acceleration() { return InputSystem::Get().Acceleration(); }

void Bind(std::string name, InputBinding binding) { InputSystem::Get().Bind(std::move(name), std::move(binding)); }

float Axis(std::string_view name) {
  const InputBinding& binding = InputSystem::Get().Binding(name);
  const auto isHeld = [](Key key) { return IsHeld(key); };
  // Several held keys on one side count once, and both sides together cancel out, so keys give -1,
  // 0 or 1.
  float value = float(std::ranges::any_of(binding.Positive, isHeld) - std::ranges::any_of(binding.Negative, isHeld));
  for (Analog source : binding.Analogs) {
    // Sizes are compared but the sign is kept: -0.6 from a stick beats no key, yet loses to a held
    // one.
    if (const float analog = InputSystem::Get().Value(source); std::abs(analog) > std::abs(value)) value = analog;
  }
  return value;
}

bool IsHeld(std::string_view name) {
  return std::ranges::any_of(InputSystem::Get().Binding(name).Positive, [](Key key) { return IsHeld(key); });
}

bool WentDown(std::string_view name) {
  return std::ranges::any_of(InputSystem::Get().Binding(name).Positive, [](Key key) { return WentDown(key); });
}

}  // namespace wd::Input
