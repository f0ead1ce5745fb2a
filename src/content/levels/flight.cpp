#include "content/levels/flight.h"

#include "engine/core/time.h"

namespace wd::Levels {

Flight::Flight(std::vector<FlightKey> keys) : _keys(std::move(keys)) {
  if (_keys.empty()) throw std::invalid_argument("a flight needs a shot");
}

void Flight::OnActivated() {
  _seconds = 0;
  Show();
}

void Flight::OnFrame() {
  _seconds += Time::Delta();
  Show();
}

/// A cubic through the keys whose slope at each inner key points from the key before to the key after (so it passes
/// through without a kink), and is level at the two ends.
Vec3 Flight::Along(Vec3 Shot::*part, float time) const {
  const auto at = [&](std::size_t i) { return _keys[i].View.*part; };
  const auto slope = [&](std::size_t i) {
    if (i == 0 || i + 1 == _keys.size()) return Vec3{};
    return (at(i + 1) - at(i - 1)) / (_keys[i + 1].Time - _keys[i - 1].Time);
  };
  if (time <= _keys.front().Time) return at(0);
  std::size_t i = 0;
  while (i + 1 < _keys.size() && _keys[i + 1].Time <= time) ++i;
  if (i + 1 == _keys.size()) return at(i);

  const float span = _keys[i + 1].Time - _keys[i].Time, s = (time - _keys[i].Time) / span;
  const float s2 = s * s, s3 = s2 * s;
  return (2 * s3 - 3 * s2 + 1) * at(i) + (s3 - 2 * s2 + s) * span * slope(i) + (3 * s2 - 2 * s3) * at(i + 1) +
         (s3 - s2) * span * slope(i + 1);
}

void Flight::Show() {
  Owner().SetPosition(Along(&Shot::Eye, _seconds));
  Owner().LookAt(Along(&Shot::Subject, _seconds));
}

}  // namespace wd::Levels
