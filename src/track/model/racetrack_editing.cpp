/*
 * Adds, inserts, closes and splits the curves of a track. New curves come from CreateCurve, which
 * empties the cached list, so the callers pick out the curves they need as models beforehand.
 * Adding, inserting, closing and splitting all leave the path marked as out of date, and the next
 * call of Path() rebuilds it.
 */
#include <span>
#include <stdexcept>

#include "track/model/host_services.h"
#include "track/model/racetrack.h"
#include "track/path/racetrack_util.h"

namespace wd {
namespace {

IRacetrackHostServices& Host() { return *RacetrackHostServices::Instance; }

/// Stands `child` right after `sibling` among their parent's children.
void PlaceAfter(Object& child, const Object& sibling) {
  const auto& siblings = sibling.Parent()->Children();
  child.SetSiblingIndex(std::size_t(std::ranges::find(siblings, &sibling) - siblings.begin()) + 1);
  Host().SetTransformParent(child, sibling.Parent());
}

}  // namespace

void Racetrack::Reset() {
  // Read from EditorSettings because a track's own initial values differ: there the bank angle
  // interpolation is Linear, here it is Bezier.
  const EditorSettings defaults;
  SegmentLength = defaults.SegmentLength;
  BankAngleInterpolation = defaults.BankAngleInterpolation;
  WideningInterpolation = defaults.WideningInterpolation;
  RemoveInternalFaces = defaults.RemoveInternalFaces;
  RespawnHeight = defaults.RespawnHeight;
  RespawnZOffset = defaults.RespawnZOffset;
  ShowManipulationHandles = ShowOnScreenButtons = AutoUpdate = true;
  LoopYOffset = 0.001f;
}

void Racetrack::CurvesRearranged() {
  // Must come before the numbering, or the curves would be numbered in their old order.
  CurvesModified();
  int index = 0;
  for (const auto& curve : Curves()) curve->Index = index++;
}

// Leaves the cached path alone, so the caller has to invalidate it.
RacetrackCurve& Racetrack::CreateCurve() {
  const int index = int(Curves().size());
  Object& object = Owner().AddChild("Curve");
  Host().ObjectCreated(object);
  auto& curve = object.Add<RacetrackCurve>();
  curve.Index = index;
  _cache.cachedCurves.reset();  // the next look takes the new curve in
  return curve;
}

void Racetrack::ConfigureNewCurve(const RacetrackCurve* last, RacetrackCurve& curve) {
  if (!last) return;
  curve.Length = last->Length;
  curve.Angles = last->Angles;
  curve.BankPivotX = last->BankPivotX;
  curve.Widening = last->Widening;
  curve.IsJump = last->IsJump;
  curve.CanRespawn = last->CanRespawn;
  if (last->Type == RacetrackCurveType::Bezier) {
    // Generating it as a straight arc writes an end position that lies ahead.
    curve.Type = RacetrackCurveType::Arc;
    curve.Angles.y = 0;
    curve.Length = 50;
    // Built only for what its constructor writes into the curves, so the new curve must already be
    // in Curves().
    const RacetrackPath discarded(Curves(), GetRacetrackPathParams());
  }
  curve.Type = last->Type;
  curve.RaiseTerrain = last->RaiseTerrain;
  curve.LowerTerrain = last->LowerTerrain;
}

RacetrackCurve& Racetrack::AddCurve() {
  // Taken before the new curve exists; afterwards back() would be the new curve itself.
  const RacetrackCurve* last = Curves().empty() ? nullptr : Curves().back().Get();
  RacetrackCurve& curve = CreateCurve();
  ConfigureNewCurve(last, curve);
  InvalidatePath();
  return curve;
}

RacetrackCurve& Racetrack::InsertCurve(int index) {
  // A copy, as CreateCurve empties the list that at() refers into. A bad index throws here, before
  // anything is created.
  const Ref<RacetrackCurve> model = Curves().at(index);
  RacetrackCurve& curve = CreateCurve();
  PlaceAfter(curve.Owner(), model->Owner());
  CurvesRearranged();
  ConfigureNewCurve(model.Get(), curve);
  return curve;
}

RacetrackCurve* Racetrack::CreateCircuit() {
  if (Curves().empty()) throw std::logic_error("Must have at least 1 curve to create a circuit");
  RacetrackCurve* added = nullptr;
  // On a track that loops already, no curve is added: the last one is refitted and null is
  // returned.
  if (MeshOverrun != RacetrackMeshOverrunOption::Loop) {
    Host().ObjectChanging(*this);
    MeshOverrun = RacetrackMeshOverrunOption::Loop;
    added = &CreateCurve();
  }
  RacetrackCurve& last = *Curves().back();
  last.Type = RacetrackCurveType::Bezier;
  last.EndPosition = Curves().front()->Owner().LocalPosition();
  // With a start yaw of 0 and three turns of 90 before it, the last curve needs 0 - 270 = -270,
  // which wraps to 90.
  last.Angles = {StartCurveAngles.x, LastTurnToward(StartCurveAngles.y), StartCurveAngles.z};
  last.Widening = StartCurveWidening;
  InvalidatePath();
  return added;
}

Racetrack& Racetrack::SplitAtCurve(int index) {
  // A copy keeps the old order at hand while the curves move to the other track.
  const CurveList curves = Curves();
  const float distance = CurveStart(index);
  const Pose start = RacetrackUtil::PoseOf(Path().GetSegmentAtZ(distance).GetSegmentToTrack());

  Object& object = Object::Create("Racetrack", Owner().Parent());
  Host().ObjectCreated(object);
  // With the same world pose both tracks share one track space, so positions stored in the curves
  // stay right.
  object.SetWorldPose(Owner().WorldPose());
  auto& rest = object.Add<Racetrack>();
  rest.StartCurvePosition = start.Position;
  rest.StartCurveAngles = EulerAngles(start.Rotation);
  // Banks are blended as plain numbers: from 350 to -10 the road would roll right over.
  rest.StartCurveAngles.z = RacetrackUtil::LocalAngle(rest.StartCurveAngles.z);
  if (index > 0) rest.StartCurveWidening = curves[index - 1]->Widening;

  for (const auto& curve : std::span(curves).subspan(index)) Host().SetTransformParent(curve->Owner(), &object);
  if (index < std::ssize(curves)) {
    RacetrackCurve& first = *curves[index];
    Host().ObjectChanging(first);
    // A curve without a template goes on with the one before it, so the nearest earlier template
    // is handed over. If only curve 0 has one and the split is at 3, i runs through 2, 1 and 0.
    for (int i = index - 1; i >= 0 && !first.Template; --i) first.Template = curves[i]->Template;
  }

  Host().ObjectChanging(*this);
  rest.EndConnector = std::exchange(EndConnector, nullptr);
  MeshOverrun = RacetrackMeshOverrunOption::Extrapolate;
  CurvesRearranged();
  rest.CurvesRearranged();
  return rest;
}

}  // namespace wd
