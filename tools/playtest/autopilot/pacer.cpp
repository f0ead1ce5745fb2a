#include "playtest/autopilot/pacer.h"

#include "engine/physics/physics.h"

namespace wd {
namespace {

constexpr float Tick = 0.04f;                                // s
constexpr float TimeMargin = 0.12f;                          // s by which it may be early or late
constexpr float LongestWait = 4;                             // s
constexpr float Slowest = 8, Fastest = 44, SpeedStride = 2;  // m/s

/// m/s2 on the level: what the weakest car can be counted on for.
float Pull(float speed) { return std::min(5.5f, 85 / std::max(speed, 1.0f)); }

}  // namespace

Pacer::Pacer(const Route& route) : _route(route), _hazards(FindHazards()), _byMetre(std::size_t(route.Length()) + 1) {
  for (std::size_t metre = 0; metre < _byMetre.size(); ++metre) {
    for (const auto& hazard : _hazards) {
      if (hazard->Concerns(route.PositionAt(float(metre) + 0.5f))) _byMetre[metre].push_back(hazard.get());
    }
  }
}

const std::vector<const Hazard*>& Pacer::HazardsAt(float distance) const {
  return _byMetre[std::size_t(Clamp(distance, 0, _route.Length()))];
}

float Pacer::SpeedFor(float distance, float speed) const {
  float best = Infinity, longest = SafeTime(distance, speed, best);
  const auto consider = [&](float wanted) {
    if (longest == Infinity) return;
    if (const float time = SafeTime(distance, speed, wanted); time > longest)
      std::tie(best, longest) = std::pair(wanted, time);
  };
  for (float wanted = Fastest; wanted >= Slowest; wanted -= SpeedStride) consider(wanted);
  consider(0);
  return best;
}

/// A run is safe once it has looked far enough ahead and has room to stop before whatever comes next.
float Pacer::SafeTime(float distance, float speed, float wanted) const {
  constexpr float Sight = 12;  // m beyond its braking distance
  const auto brakingDistance = [](float from) { return Square(from) / (2 * Route::Braking); };
  float clearUntil = distance;
  for (float time = 0; distance < _route.Length() && (wanted > 0 || time < LongestWait); time += Tick) {
    for (const Hazard* hazard : HazardsAt(distance)) {
      const Vec3 point = _route.PositionAt(distance);
      if (hazard->Threatens(point, std::max(time - TimeMargin, 0.0f)) || hazard->Threatens(point, time + TimeMargin))
        return time;
    }
    clearUntil = std::max(clearUntil, distance);
    const float needed = distance + brakingDistance(speed) + Sight;
    while (clearUntil < needed && HazardsAt(clearUntil).empty()) ++clearUntil;
    if (clearUntil >= needed) break;

    const float uphill = (_route.PositionAt(distance + 1) - _route.PositionAt(distance)).y;
    const float goal = std::min(wanted, _route.At(distance).Speed);
    const float rate = goal > speed ? std::max(Pull(speed) + uphill * Physics::Gravity.y, 0.5f) : Route::Braking;
    speed = MoveTowards(speed, goal, rate * Tick);
    distance += speed * Tick;
  }
  return Infinity;
}

}  // namespace wd
