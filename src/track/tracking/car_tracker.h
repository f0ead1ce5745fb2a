#pragma once

#include <optional>

#include "track/tracking/tracker.h"

namespace wd {

/// Follows a car from curve to curve, searching outward from where it last was for `CurveSearchAhead` rounds.
class RacetrackCarTracker : public RacetrackTracker {
 public:
  /// Holds either a curve or a junction.
  struct CurveOrJunction {
    RacetrackCurve* curve = nullptr;
    RacetrackJunction* junction = nullptr;
    int lapDelta = 0;  // laps gained on the way here from the car's curve

    bool operator==(const CurveOrJunction&) const = default;
  };
  using Items = std::vector<CurveOrJunction>;

  /// The search of the last step: the items already tried, and those of the round it ended in.
  Items visitedSet;
  Items currentSet;

  void OnStarted() override;
  void OnPhysicsStep() override;
  void PutCarOnRoad() override;

  bool IsAboveCurve(const RacetrackCurve& curve) const;
  bool IsAboveJunction(const RacetrackJunction& junction) const;

  Items GetAdjacentItems(const CurveOrJunction& item) const;
  Items GetAdjacentToCurveItems(const CurveOrJunction& item) const;
  Items GetAdjacentToJunctionItems(const CurveOrJunction& item) const;
  /// What comes next along the item's track, forward (1) or backward (-1), past any jumps.
  std::optional<CurveOrJunction> SearchRacetrack(const CurveOrJunction& item, int dir) const;

  CurveOrJunction MakeItem(RacetrackCurve* curve, RacetrackJunction* junction, const CurveOrJunction* prevItem,
                           bool isForwards) const;
  CurveOrJunction MakeItem(RacetrackCurve& curve, const CurveOrJunction* prevItem, bool isForwards) const {
    return MakeItem(&curve, nullptr, prevItem, isForwards);
  }
  CurveOrJunction MakeItem(RacetrackJunction& junction, const CurveOrJunction* prevItem, bool isForwards) const {
    return MakeItem(nullptr, &junction, prevItem, isForwards);
  }

 private:
  std::optional<CurveOrJunction> FindCar();
  Items Widen(const Items& current, const Items& visited) const;
};

}  // namespace wd
