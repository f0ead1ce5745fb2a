#pragma once

#include <vector>

#include "content/levels/views.h"

namespace wd::Levels {

struct FlightKey {
  float Time = 0;  // s after the flight sets off
  Shot View;
};

/// Flies its object smoothly through shots at given times, from a standstill at the first to a standstill at the
/// last, where it stays. It sets off anew each time it is activated.
class Flight : public Component {
 public:
  explicit Flight(std::vector<FlightKey> keys);

  void OnActivated() override;
  void OnFrame() override;

  /// The eye or the subject at that time.
  Vec3 Along(Vec3 Shot::*part, float time) const;

 private:
  void Show();

  std::vector<FlightKey> _keys;
  float _seconds = 0;
};

}  // namespace wd::Levels
