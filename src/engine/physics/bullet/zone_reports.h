#pragma once

#include <array>
#include <map>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/bullet/solid.h"

namespace wd {

/// Finds what is in each zone, or has passed through it during the step, and reports the changes.
class ZoneReports {
 public:
  void Add(const Solid& zone) { _zones.push_back(&zone); }
  void Remove(const Solid& zone) { std::erase(_zones, &zone); }

  /// `longestTravel` is how far any body has come in this step.
  void Gather(float longestTravel);
  void Deliver();

 private:
  using Pairs = std::map<std::pair<long, long>, std::array<Ref<Collider>, 2>>;

  void GatherInStillZones();
  void Test(const Solid& zone, const Solid& other);

  std::vector<const Solid*> _zones;
  std::vector<std::pair<const Solid*, btDbvtAabbMm>> _stillReaches;  // this step's, of the zones without a body
  Pairs _inside;
  Pairs _insideBefore;
};

}  // namespace wd
