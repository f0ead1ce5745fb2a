/*
 * Looks each physics step for the curve below the car, walking outward from where it was last
 * found, and hands the laps gained on the way to `KeepTime`. `Search` keeps a stack of stops:
 * `Take` handles one and pushes those that follow it, through loops and junctions, until the steps
 * run out. `TryCurve` stores a match in the members from which the next step starts and which
 * `GetCarState` reads. The searches share a visit counter and a lap result, which `OnPhysicsStep`
 * resets before them, and it catches the exception that ends a search early.
 */
#include "track/tracking/progress_tracker.h"

#include "engine/core/log.h"
#include "track/build/markers.h"
#include "track/tracking/coroutine_util.h"

namespace wd {
namespace {

constexpr int MaxVisits = 1000;

// Skips whatever is not road, so an object lying on the track does not hide it, but a road below
// another road is not seen.
const Object* FirstRoad(const std::vector<Object*>& objects) {
  for (const Object* object : objects) {
    if (object->Get<RacetrackSurface>() || object->Get<RacetrackJunction>()) return object;
  }
  return nullptr;
}

/// The last segment in [low, high] whose start the point has passed. It looks further back when there is none.
int FindSegment(const RacetrackPath& path, Vec3 point, int low, int high) {
  constexpr int MaxRetreats = 10, RetreatSegments = 50;
  const auto hasPassed = [&](int index) {
    const RacetrackSegment segment = path.GetSegment(index);
    return glm::dot(point - segment.Position, segment.PositionDelta) >= 0;
  };
  // Each retreat makes the old `low` the new `high`, as its start is known to lie ahead of the
  // point. From 120, `low` goes to 70, 20 and 0.
  for (int i = 0; i < MaxRetreats && !hasPassed(low); ++i)
    high = std::exchange(low, std::max(low - RetreatSegments, 0));
  while (low < high) {
    // Rounds up, or the loop would not end: with `low` 4 and `high` 5, rounding down gives 4 again
    // and `low = middle` changes nothing.
    const int middle = (low + high + 1) / 2;
    if (hasPassed(middle)) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return low;
}

}  // namespace

void RacetrackProgressTracker::OnStarted() {
  Log::Warning("RacetrackProgressTracker has been deprecated in favor of RacetrackCarTracker.");
  carBody = Owner().Get<RigidBody>();
  if (!FinishLineRacetrack) FinishLineRacetrack = GetRacetrack();
}

Racetrack* RacetrackProgressTracker::GetRacetrack() {
  if (racetrack) return racetrack.Get();
  // The first track is looked up once and kept for as long as the reference holds.
  if (!_racetrackInstance && !Racetrack::AllRacetracks().empty()) _racetrackInstance = Racetrack::AllRacetracks()[0];
  return _racetrackInstance.Get();
}

Routine RacetrackProgressTracker::PutCarOnRoadCoroutine() {
  return RacetrackCoroutineUtil::Do([this] { PutCarOnRoad(); });
}

void RacetrackProgressTracker::OnPhysicsStep() {
  isAboveRoad = false;
  _iterationCounter = _overallLapDelta = 0;
  if (Racetrack* track = GetRacetrack()) {
    // Both walks count laps from where the car was, so both start there, whatever the first one finds: starting the
    // second where the first found the car can count a lap that was never driven.
    const int start = currentCurve;
    try {
      if (CanGoBackwards) SearchRacetrack(*track, start, false, CurveSearchAhead, 0, 0);
      SearchRacetrack(*track, start, true, CurveSearchAhead, 0, 0);
    } catch (const SearchTerminatedException& terminated) {
      // What was found before the search ended stays in place, and the time is still kept below.
      Log::Info("{}", terminated.what());
    }
  }
  KeepTime(_overallLapDelta);
}

void RacetrackProgressTracker::SearchRacetrack(Racetrack& track, int curveIndex, bool forward, int remainingSteps,
                                               int delta, int lapDelta) {
  Search(Walk{&track, curveIndex, forward, {remainingSteps, delta, lapDelta}});
}

void RacetrackProgressTracker::SearchJunction(const RacetrackJunction& junction, const Racetrack* ignoreRacetrack,
                                              int remainingSteps, int delta, int lapDelta) {
  Search(JunctionVisit{&junction, ignoreRacetrack, {remainingSteps, delta, lapDelta}});
}

void RacetrackProgressTracker::Search(Stop first) {
  Pending pending{first};
  while (!pending.empty()) {
    const Stop stop = pending.back();
    pending.pop_back();
    std::visit([&](const auto& next) { Take(next, pending); }, stop);
  }
}

void RacetrackProgressTracker::Take(const Walk& walk, Pending& pending) {
  const CurveList& curves = walk.Track->Curves();
  if (curves.empty()) throw SearchTerminatedException("Encountered racetrack with no curves!");
  const int step = walk.Forward ? 1 : -1, last = int(curves.size()) - 1;
  auto [remainingSteps, delta, lapDelta] = walk.From;
  // `delta` moves with `index`, so after the last curve it already fits the curve at which the
  // next walk begins.
  for (int index = walk.CurveIndex; index >= 0 && index <= last; index += step, delta += step) {
    CountVisit();
    RacetrackCurve& curve = *curves[index];
    const bool isFinishLine = IsFinishLineCurve(&curve);
    // Walking forward, the line counts only if the car was before it: at `delta` 2 it gives 1,
    // while at 0 the car was already on it and gains nothing. This stands outside the jump test,
    // so a line on a jump counts too.
    if (isFinishLine && delta >= 0) lapDelta = delta > 0 ? 1 : 0;
    if (!curve.IsJump) {
      TryCurve(curve, lapDelta);
      // Only curves that are no jumps use up steps. The test comes after the try, so 2 steps try
      // three curves: the first and two more.
      if (--remainingSteps < 0) return;
    }
    // Set after the curve is tried, because a lap is lost only behind the line. If the car was on
    // the line's curve, that curve gives 0 and the one before it gives -1.
    if (isFinishLine && delta + step < 0) lapDelta = -1;
  }

  // Last in, first out: the junction at the end is searched before the loop comes round.
  const Reach onward{remainingSteps, delta, lapDelta};
  if (walk.Track->MeshOverrun == RacetrackMeshOverrunOption::Loop) {
    pending.push_back(Walk{walk.Track, walk.Forward ? 0 : last, walk.Forward, onward});
  }
  if (const RacetrackJunction* junction = JunctionAtEnd(*walk.Track, walk.Forward)) {
    pending.push_back(JunctionVisit{junction, walk.Track, onward});
  }
}

void RacetrackProgressTracker::Take(const JunctionVisit& visit, Pending& pending) {
  CountVisit();
  // Being on a junction counts as being on the road, but `racetrack` and `currentCurve` keep the
  // last curve found, from which the next step searches again.
  if (FirstRoad(ObjectsBelow(*visit.Junction)) == &visit.Junction->Owner()) isAboveRoad = true;
  Pending walks;  // the tracks that end here, then those that start here
  for (const bool forward : {false, true}) {
    if (!forward && !CanGoBackwards) continue;
    for (const RacetrackConnector* connector : visit.Junction->GetConnectors()) {
      Racetrack* track = connector->GetConnectedRacetrack();
      // Takes a track forward only from its start and backward only from its end, and does not
      // turn back into the track the search came from.
      if (!track || track == visit.IgnoreRacetrack || (track->StartConnector.Get() == connector) != forward) continue;
      walks.emplace_back(Walk{track, forward ? 0 : int(track->Curves().size()) - 1, forward, visit.From});
    }
  }
  // Pushed in reverse, so that the stack gives them back in the order in which they were
  // collected.
  pending.insert(pending.end(), walks.rbegin(), walks.rend());
}

void RacetrackProgressTracker::CountVisit() {
  // Steps alone can't end each search: a looped track made only of jumps uses up none. The limit
  // covers both walks of a physics step together.
  if (++_iterationCounter > MaxVisits) {
    throw SearchTerminatedException("Infinite loop detected in RacetrackProgressTracker.");
  }
}

// Matches only if the nearest road below the car is this curve's own surface. A later match
// replaces an earlier one, so the last in search order stands, and its `lapDelta` with it.
void RacetrackProgressTracker::TryCurve(RacetrackCurve& curve, int lapDelta) {
  const Object* road = FirstRoad(ObjectsBelow(curve));
  if (!road || !IsSurfaceOf(*road, curve)) return;
  racetrack = curve.Track();
  currentCurve = curve.Index;
  isAboveRoad = true;
  _overallLapDelta = lapDelta;
}

RacetrackProgressTracker::CarState RacetrackProgressTracker::GetCarState() {
  const Racetrack* track = GetRacetrack();
  if (!track || !track->CurveInfos || track->CurveInfos->empty() || !carBody || !isAboveRoad) return {};
  const int lastCurve = int(track->Curves().size()) - 1;
  if (currentCurve < 0 || currentCurve > lastCurve) {
    Log::Error("Curve index {} out of range. Must be 0 - {}", currentCurve, lastCurve);
    return {};
  }

  // Everything is taken into track space first, and from there into the segment's frame.
  const RacetrackPath& path = track->Path();
  const Mat4 trackFromWorld = track->Owner().WorldToLocal();
  const Vec3 position = MultiplyPoint(trackFromWorld, Owner().Position());
  const Vec3 direction = MultiplyVector(trackFromWorld, MultiplyVector(Owner().LocalToWorld(), Axis::Forward));
  const Vec3 velocity = MultiplyVector(trackFromWorld, carBody->Velocity);
  // The curve's stretch along the track, from its offset to its end, bounds the search for the
  // segment.
  const float start = track->CurveInfos->at(currentCurve).zOffset;
  const float end = start + track->Curves()[currentCurve]->Extent();

  CarState state{.IsValid = true};
  state.SegmentIndex = FindSegment(path, position, path.SegmentIndexAt(start), path.SegmentIndexAt(end));
  state.Segment = path.GetSegment(state.SegmentIndex);
  state.TrackFromSeg = state.Segment.GetSegmentToTrack();
  state.SegFromTrack = glm::inverse(state.TrackFromSeg);
  state.Position = MultiplyPoint(state.SegFromTrack, position);
  state.Direction = MultiplyVector(state.SegFromTrack, direction);
  state.Velocity = MultiplyVector(state.SegFromTrack, velocity);
  // With x to the right and z along the road, a heading of (1, 0, 1) gives 45 degrees and (-1, 0,
  // 1) gives -45.
  state.Angle = std::atan2(state.Direction.x, state.Direction.z) * RadToDeg;
  // Counts each earlier segment as long as this one: at index 4, with a length of 0.5 and 0.2
  // along the segment, the distance is 2.2.
  state.TrackDistance = state.Segment.Length * float(state.SegmentIndex) + state.Position.z;
  return state;
}

}  // namespace wd
