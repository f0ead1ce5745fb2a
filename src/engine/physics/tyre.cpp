#include "engine/physics/tyre.h"

#include "engine/core/math.h"

namespace wd {

Spun Tyre::Spin(float spin, int steps, float seconds) const {
  if (steps <= 2) return Integrate(spin, steps, seconds);
  const Spun halves = Integrate(spin, 2, seconds), whole = Integrate(spin, 1, seconds);
  const bool isSettled = std::abs(halves.Spin - whole.Spin) * Radius < SpinTolerance &&
                         std::abs(halves.Impulse - whole.Impulse) < ImpulseTolerance * Load * seconds;
  if (!isSettled) return Integrate(spin, steps, seconds);
  return {2 * halves.Spin - whole.Spin, 2 * halves.Impulse - whole.Impulse, halves.CircleScale, 2};
}

Spun Tyre::Integrate(float spin, int steps, float seconds) const {
  const float h = seconds / float(steps);
  Spun spun{.Spin = spin, .Parts = steps};
  for (int i = 0; i < steps; ++i) {
    const float slip = std::max(std::abs(spun.Spin * Radius - RoadSpeed) / SlipSpeed, 1e-3f);
    const float grip = Along.Evaluate(slip);
    spun.CircleScale =
        1 / std::sqrt(std::max(1.0f, Square(Along.Peak() > 0 ? grip / Along.Peak() : 0) + Square(SideShare)));
    const float forcePerSpeed = Load * grip * spun.CircleScale / (slip * SlipSpeed);
    const float momentum = Inertia * spun.Spin + h * (MotorTorque + forcePerSpeed * RoadSpeed * Radius);
    spun.Spin =
        MoveTowards(momentum, 0, h * Resistance) / (Inertia + h * (forcePerSpeed * Square(Radius) + DampingRate));
    spun.Impulse += h * forcePerSpeed * (spun.Spin * Radius - RoadSpeed);
  }
  return spun;
}

}  // namespace wd
