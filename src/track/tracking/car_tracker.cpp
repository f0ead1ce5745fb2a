/*
 * At each physics step, looks for the road under the car, starting at the curve where it was last
 * found and widening the search by a round of neighbours at a time. A candidate carries the lap
 * change that reaching it would mean, so the match also tells `KeepTime` about the finish line.
 * `racetrack` and `currentCurve` form the starting point, and `OnPhysicsStep` changes them only as
 * a pair.
 */
#include "track/tracking/car_tracker.h"

#include "engine/core/log.h"
#include "track/build/trackloom.h"

namespace wd {
namespace {

using Item = RacetrackCarTracker::CurveOrJunction;
using Items = RacetrackCarTracker::Items;

Racetrack* OnlyRacetrack() {
  // Null stands for both none and several, which is why `OnStarted` checks for an empty list
  // itself.
  const auto tracks = Racetrack::AllRacetracks();
  return tracks.size() == 1 ? tracks.front() : nullptr;
}

bool Contains(const Items& items, const Item& item) { return std::ranges::find(items, item) != items.end(); }

}  // namespace

void RacetrackCarTracker::OnStarted() {
  carBody = Owner().Get<RigidBody>();
  if (!racetrack) racetrack = OnlyRacetrack();
  if (!racetrack && Racetrack::AllRacetracks().empty()) {
    Log::Error("Scene has no racetracks. RacetrackCarTracker cannot operate.");
  } else if (!racetrack) {
    Log::Error(
        "Scene contains multiple racetracks. Please set the Racetrack property of RacetrackCarTracker to the "
        "appropriate Racetrack object.");
  }
  // Settled now, because `racetrack` changes as the car drives onto other tracks.
  if (!FinishLineRacetrack) FinishLineRacetrack = racetrack;
}

void RacetrackCarTracker::OnPhysicsStep() {
  isAboveRoad = false;
  if (!racetrack) return;
  const std::optional<Item> found = FindCar();
  isAboveRoad = found.has_value();
  // A junction counts as road but changes neither the current curve nor the laps. The next search
  // sets out from the same curve, so a finish line crossed by way of the junction still counts
  // once a curve is matched.
  const bool isOnCurve = found && found->curve;
  if (isOnCurve) {
    racetrack = found->curve->Track();
    currentCurve = found->curve->Index;
  }
  KeepTime(isOnCurve ? found->lapDelta : 0);
}

void RacetrackCarTracker::PutCarOnRoad() {
  Racetrack* track = racetrack ? racetrack.Get() : OnlyRacetrack();
  if (track && !track->CurveInfos) Trackloom::CalculateRuntimeInfo(*track);
  Respawn(track);
}

std::optional<Item> RacetrackCarTracker::FindCar() {
  const CurveList& curves = racetrack->Curves();
  visitedSet.clear();
  currentSet.clear();
  if (currentCurve < 0 || currentCurve >= std::ssize(curves)) return {};
  currentSet.push_back({.curve = curves[currentCurve].Get()});
  // Round 0 tries only the current curve, and a match in an earlier round wins over later ones.
  for (int round = 0; round <= CurveSearchAhead; ++round) {
    if (round > 0) {
      // Added before widening, so that the search does not turn back on itself.
      visitedSet.insert(visitedSet.end(), currentSet.begin(), currentSet.end());
      currentSet = Widen(currentSet, visitedSet);
    }
    for (const Item& item : currentSet) {
      if (item.curve ? IsAboveCurve(*item.curve) : IsAboveJunction(*item.junction)) return item;
    }
  }
  return {};
}

Items RacetrackCarTracker::Widen(const Items& current, const Items& visited) const {
  Items next;
  const auto addNeighboursOf = [&](const Item& item) {
    for (const Item& neighbour : GetAdjacentItems(item)) {
      if (!Contains(visited, neighbour) && !Contains(next, neighbour)) next.push_back(neighbour);
    }
  };
  for (const Item& item : current) addNeighboursOf(item);
  // A junction costs no round of its own.
  for (const Item& item : Items(next)) {
    // The loop runs over a copy, since this call adds to `next`; junctions found here wait for the
    // next round.
    if (item.junction) addNeighboursOf(item);
  }
  return next;
}

bool RacetrackCarTracker::IsAboveCurve(const RacetrackCurve& curve) const {
  const auto below = ObjectsBelow(curve);
  return !below.empty() && IsSurfaceOf(*below.front(), curve);
}

bool RacetrackCarTracker::IsAboveJunction(const RacetrackJunction& junction) const {
  const auto below = ObjectsBelow(junction);
  return !below.empty() && below.front() == &junction.Owner();
}

Items RacetrackCarTracker::GetAdjacentItems(const Item& item) const {
  return item.curve ? GetAdjacentToCurveItems(item) : GetAdjacentToJunctionItems(item);
}

Items RacetrackCarTracker::GetAdjacentToCurveItems(const Item& item) const {
  Items adjacent;
  if (const auto ahead = SearchRacetrack(item, 1)) adjacent.push_back(*ahead);
  if (const auto behind = CanGoBackwards ? SearchRacetrack(item, -1) : std::nullopt) adjacent.push_back(*behind);
  return adjacent;
}

Items RacetrackCarTracker::GetAdjacentToJunctionItems(const Item& item) const {
  Items adjacent;
  for (const RacetrackConnector* connector : item.junction->GetConnectors()) {
    const Racetrack* track = connector->GetConnectedRacetrack();
    if (!track || track->Curves().empty()) continue;
    // A track that starts here is entered at its first curve, going forwards; any other at its
    // last, going backwards.
    const bool isStart = track->StartConnector.Get() == connector;
    if (!isStart && !CanGoBackwards) continue;
    adjacent.push_back(MakeItem(isStart ? *track->Curves().front() : *track->Curves().back(), &item, isStart));
  }
  return adjacent;
}

std::optional<Item> RacetrackCarTracker::SearchRacetrack(const Item& item, int dir) const {
  const Racetrack& track = item.curve->Track();
  const int count = int(track.Curves().size());
  for (int steps = 1; steps <= count; ++steps) {
    const int index = item.curve->Index + steps * dir;
    if ((index < 0 || index >= count) && track.MeshOverrun != RacetrackMeshOverrunOption::Loop) {
      RacetrackJunction* junction = JunctionAtEnd(track, dir > 0);
      return junction ? std::optional(MakeItem(*junction, &item, dir > 0)) : std::nullopt;
    }
    // Only loops get here with an index outside the list. Adding `count` once is enough, as
    // `steps` stops there: with 5 curves, 5 becomes 0 and -1 becomes 4.
    RacetrackCurve& curve = *track.Curves()[(index + count) % count];
    // Jumps are passed over, and a loop with no other curve to offer yields nothing.
    if (!curve.IsJump && &curve != item.curve) return MakeItem(curve, &item, dir > 0);
  }
  return {};
}

Item RacetrackCarTracker::MakeItem(RacetrackCurve* curve, RacetrackJunction* junction, const Item* prevItem,
                                   bool isForwards) const {
  Item item{curve, junction, prevItem ? prevItem->lapDelta : 0};
  // Forwards, the lap counts on entering the finish-line curve; backwards, on leaving it. Driving
  // onto it and backing out again thus cancel to 0.
  if (isForwards && IsFinishLineCurve(curve)) ++item.lapDelta;
  if (!isForwards && prevItem && IsFinishLineCurve(prevItem->curve)) --item.lapDelta;
  return item;
}

}  // namespace wd
