/*
 * Turns the curves on an object's children into a measured path and answers questions about places
 * along it. The curve list and the path are built on first use and kept: CurvesModified outdates
 * both, InvalidatePath only the path. Whoever edits a curve or a path setting must call one of
 * them, or later answers come from the old path. This holds after connecting as well, which
 * rewrites start values and curves.
 */
#include "track/model/racetrack.h"

#include "track/build/trackloom.h"
#include "track/model/connector.h"
#include "track/model/host_services.h"
#include "track/path/racetrack_util.h"

namespace wd {

using RacetrackUtil::LocalAngle;
using RacetrackUtil::LocalAngles;
using RacetrackUtil::PoseOf;

std::vector<Racetrack*> ListedRacetrack::AllRacetracks() {
  std::vector<Racetrack*> tracks;
  // The cast relies on every listed object being a Racetrack; a second subclass of ListedRacetrack
  // would break it.
  for (ListedRacetrack* track : _all) tracks.push_back(static_cast<Racetrack*>(track));
  return tracks;
}

void Racetrack::OnCreated() {
  Instance = this;
  Trackloom::CalculateRuntimeInfo(*this);
}

void Racetrack::OnDestroyed() {
  // A newer track may have taken the place already, and must keep it.
  if (Instance.Get() == this) Instance = nullptr;
  Unlist();
}

const CurveList& Racetrack::Curves() const {
  if (!_cache.cachedCurves) {
    _cache.cachedCurves.emplace();
    for (const Object* child : Owner().Children()) {
      if (auto* curve = child->Get<RacetrackCurve>(); curve && !child->IsDoomed())
        _cache.cachedCurves->push_back(curve);
    }
  }
  return *_cache.cachedCurves;
}

const RacetrackPath& Racetrack::Path() const {
  if (!_cache.IsPathCurrent) {
    // Destroys the old path, so references got from Path() or Segments() before a rebuild must not
    // be used after it.
    _cache.path.emplace(Curves(), GetRacetrackPathParams());
    _cache.IsPathCurrent = true;
  }
  return *_cache.path;
}

void Racetrack::InvalidatePath() {
  RacetrackHostServices::Instance->ObjectChanging(*this);
  _cache.IsPathCurrent = false;
}

void Racetrack::CurvesModified() {
  _cache.cachedCurves.reset();
  InvalidatePath();
}

float Racetrack::CurveStart(int index) const {
  Path();  // measures the Bezier curves
  float z = 0;
  // With lengths 50, -5 and 30, curve 2 starts at 50 + 0 = 50. An index above the number of curves
  // makes at() throw.
  for (int i = 0; i < index; ++i) z += Curves().at(i)->Extent();
  return z;
}

Pose Racetrack::PoseAt(float distance, Vec2 offset) const {
  const auto [segment, segZ] = Path().GetSegmentAndOffset(Clamp(distance, 0, RacetrackLength()));
  // Uses the object's present transform and not the one stored in the path, so poses follow a
  // track that has moved since.
  const Mat4 toWorld = Owner().LocalToWorld() * segment.GetSegmentToTrack(segZ);
  return {MultiplyPoint(toWorld, {offset, segZ}), PoseOf(toWorld).Rotation};
}

EditorSettings Racetrack::GetEditorSettings() const {
  if (const auto* group = Owner().GetInParents<RacetrackGroup>()) return group->GetEditorSettings();
  // The settings from MoveStartToOrigin on have no counterpart in a track and take their defaults.
  return {SegmentLength,  BankAngleInterpolation,  WideningInterpolation, RemoveInternalFaces, RespawnHeight,
          RespawnZOffset, ShowManipulationHandles, ShowOnScreenButtons,   AutoUpdate};
}

RacetrackPathParams Racetrack::GetRacetrackPathParams() const {
  const EditorSettings settings = GetEditorSettings();
  return {.Transform = Owner().LocalToWorld(),
          .SegmentLength = settings.SegmentLength,
          .BankAngleInterpolation = settings.BankAngleInterpolation,
          .WideningInterpolation = settings.WideningInterpolation,
          .StartCurveAngles = StartCurveAngles,
          .StartCurvePosition = StartCurvePosition,
          .StartBankPivotX = StartBankPivotX,
          .StartCurveWidening = StartCurveWidening,
          .Overrun = MeshOverrun,
          .LoopYOffset = LoopYOffset};
}

Mat4 Racetrack::GetRacetrackFromConnectorMatrix(const RacetrackConnector& connector, bool isInwardFacing) const {
  const Mat4 frame = RacetrackUtil::GetAncestorFromDescendentMatrix(Owner(), connector.Owner());
  return isInwardFacing ? frame : frame * RacetrackConnector::AboutTurn();
}

void Racetrack::ConnectRacetrack() {
  // The start goes first, since the last curve's turn is worked out from the start yaw and the
  // turns before it.
  ConnectRacetrackStart();
  ConnectRacetrackEnd();
}

void Racetrack::ConnectRacetrackStart() {
  if (!StartConnector) return;
  const Pose start = PoseOf(GetRacetrackFromConnectorMatrix(*StartConnector, false));
  const float oldYaw = StartCurveAngles.y;
  StartCurvePosition = start.Position;
  StartCurveAngles = LocalAngles(EulerAngles(start.Rotation));
  StartBankPivotX = 0;

  // The first Bezier curve takes up the change, so that the track beyond it stays where it is.
  for (const auto& curve : Curves()) {
    if (curve->Type != RacetrackCurveType::Bezier) continue;
    // Keeps the sum of the yaws: with a start yaw of 0 and a turn of 90, a new start yaw of 30
    // leaves a turn of 60, still ending at 90.
    curve->Angles.y = LocalAngle(oldYaw + curve->Angles.y - StartCurveAngles.y);
    break;
  }
}

void Racetrack::ConnectRacetrackEnd() {
  if (!EndConnector || Curves().empty()) return;
  const Pose end = PoseOf(GetRacetrackFromConnectorMatrix(*EndConnector, true));
  const Vec3 angles = LocalAngles(EulerAngles(end.Rotation));
  RacetrackCurve& last = *Curves().back();
  last.EndPosition = end.Position;
  last.Angles = {angles.x, LastTurnToward(angles.y), angles.z};
  last.BankPivotX = 0;
}

float Racetrack::LastTurnToward(float yaw) const {
  float incomingYaw = StartCurveAngles.y;
  for (std::size_t i = 0; i + 1 < Curves().size(); ++i) incomingYaw += Curves()[i]->Angles.y;
  // With a start yaw of 10 and turns of 90 and 45 before the last curve, reaching 180 takes 180 -
  // 145 = 35.
  return LocalAngle(yaw - incomingYaw);
}

}  // namespace wd
