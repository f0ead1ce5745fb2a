/*
 * Integrates a wheel's spin against the road's grip over one step. Spin tries coarse cuts and
 * refines the result of two that agree, else it takes the full count; Integrate works through one
 * given cut.
 */
#include "engine/physics/tyre.h"

#include "engine/core/math.h"

namespace wd {

// With 4 steps no try is made, with 8 only two parts are tried, and from 48 on sixteen as well.
Spun Tyre::Spin(float spin, int steps, float seconds) const {
  // A try in `parts` costs half as much again, and pays while it is well short of all the steps.
  for (int parts = 2; 3 * parts <= steps; parts *= 8) {
    const Spun fine = Integrate(spin, parts, seconds), coarse = Integrate(spin, parts / 2, seconds);
    const bool isSettled = std::abs(fine.Spin - coarse.Spin) * Radius < SpinTolerance &&
                           std::abs(fine.Impulse - coarse.Impulse) < ImpulseTolerance * Load * seconds;
    if (isSettled) return {2 * fine.Spin - coarse.Spin, 2 * fine.Impulse - coarse.Impulse, fine.CircleScale, parts};
  }
  return Integrate(spin, steps, seconds);
}

Spun Tyre::Integrate(float spin, int steps, float seconds) const {
  const float h = seconds / float(steps);
  Spun spun{.Spin = spin, .Parts = steps};
  for (int i = 0; i < steps; ++i) {
    // The least slip keeps the division by it finite when tread and road move alike.
    const float slip = std::max(std::abs(spun.Spin * Radius - RoadSpeed) / SlipSpeed, 1e-3f);
    const float grip = Along.Evaluate(slip);
    spun.CircleScale =
        1 / std::sqrt(std::max(1.0f, Square(Along.Peak() > 0 ? grip / Along.Peak() : 0) + Square(SideShare)));
    // The grip is put as a force per speed difference, held fixed for this part, so that the spin
    // at its end comes from a single division.
    const float forcePerSpeed = Load * grip * spun.CircleScale / (slip * SlipSpeed);
    const float momentum = Inertia * spun.Spin + h * (MotorTorque + forcePerSpeed * RoadSpeed * Radius);
    // MoveTowards stops at zero, so brakes can halt the wheel but not turn it backwards.
    spun.Spin =
        MoveTowards(momentum, 0, h * Resistance) / (Inertia + h * (forcePerSpeed * Square(Radius) + DampingRate));
    spun.Impulse += h * forcePerSpeed * (spun.Spin * Radius - RoadSpeed);
  }
  return spun;
}

}  // namespace wd
