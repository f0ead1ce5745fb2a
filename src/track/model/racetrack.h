#pragma once

#include <optional>
#include <string>

#include "track/model/editor_settings.h"
#include "track/path/path.h"

namespace wd {

class RacetrackConnector;

/// Keeps the list of all tracks, copies included.
class ListedRacetrack : public Component {
 public:
  /// In order of construction.
  static std::vector<Racetrack*> AllRacetracks();

 protected:
  ListedRacetrack() { _all.push_back(this); }
  ListedRacetrack(const ListedRacetrack& original) : Component(original) { _all.push_back(this); }
  ~ListedRacetrack() override { Unlist(); }
  void Unlist() { std::erase(_all, this); }

 private:
  static inline std::vector<ListedRacetrack*> _all;
};

/// A road made of the curves on its object's children, in order. Trackloom builds its meshes.
class Racetrack : public ListedRacetrack, public IHasEditorSettings {
 public:
  /// In track space.
  struct CurveRuntimeInfo {
    Vec3 Normal;  // up, at the curve's middle
    Vec3 RespawnPosition;
    Quat RespawnRotation;
    bool IsJump = false;
    bool CanRespawn = false;
    float zOffset = 0;  // where the curve starts along the track
  };

  static constexpr int MaxSpacingGroups = 16;

  Vec3 StartCurveAngles;  // pitch, yaw, bank
  Vec3 StartCurvePosition;
  float StartBankPivotX = 0;
  RacetrackWidening StartCurveWidening;
  float SegmentLength = 0.25f;
  Racetrack1DInterpolationType BankAngleInterpolation = Racetrack1DInterpolationType::Linear;
  Racetrack1DInterpolationType WideningInterpolation = Racetrack1DInterpolationType::Linear;
  bool RemoveInternalFaces = false;
  float RespawnHeight = 0.75f;
  float RespawnZOffset = 2;  // into the curve
  RacetrackMeshOverrunOption MeshOverrun = RacetrackMeshOverrunOption::Extrapolate;
  float LoopYOffset = -0.001f;  // keeps a loop's overlap from flickering
  bool ShowManipulationHandles = true;
  bool ShowOnScreenButtons = true;
  bool AutoUpdate = true;
  Ref<RacetrackConnector> StartConnector;
  Ref<RacetrackConnector> EndConnector;
  std::optional<std::vector<CurveRuntimeInfo>> CurveInfos;  // see Trackloom::CalculateRuntimeInfo
  static inline Ref<Racetrack> Instance;                    // the one created last
  bool IsUpdateRequired = false;
  std::string LastUpdateMsg;

  /// Cached until CurvesModified.
  const CurveList& Curves() const;
  /// Cached until InvalidatePath.
  const RacetrackPath& Path() const;
  void InvalidatePath();
  void CurvesModified();

  float RacetrackLength() const { return Path().TotalLength(); }
  const std::vector<RacetrackSegment>& Segments() const { return Path().Segments(); }
  RacetrackSegment GetSegment(int index) const { return Path().GetSegment(index); }
  void GetSegmentTransform(const RacetrackSegment& segment, Object& transform) const {
    Path().GetSegmentTransform(segment, transform);
  }

  /// The distance along the track at which a curve starts; for the number of curves, at which the last one ends.
  float CurveStart(int index) const;
  float RoadLength() const { return CurveStart(int(Curves().size())); }
  /// The world pose on the road's surface at a distance along it, moved `offset` to the right and up. Needs no meshes.
  Pose PoseAt(float distance, Vec2 offset = {}) const;

  EditorSettings GetEditorSettings() const override;
  RacetrackPathParams GetRacetrackPathParams() const;

  /// These bend the track's ends to its connectors. They leave the cached path as it is.
  void ConnectRacetrack();
  void ConnectRacetrackStart();
  void ConnectRacetrackEnd();
  Mat4 GetRacetrackFromConnectorMatrix(const RacetrackConnector& connector, bool isInwardFacing) const;

  /// The settings with which a new track is edited.
  void Reset();
  RacetrackCurve& CreateCurve();
  void ConfigureNewCurve(const RacetrackCurve* last, RacetrackCurve& curve);
  RacetrackCurve& AddCurve();
  /// After the curve at `index`, and modelled on it.
  RacetrackCurve& InsertCurve(int index);
  /// Closes the track with a Bezier curve. Returns that curve when it had to be added.
  RacetrackCurve* CreateCircuit();
  /// Hands the curves from `index` on to a new track.
  Racetrack& SplitAtCurve(int index);

  void OnCreated() override;
  void OnDestroyed() override;

 private:
  struct Cache {
    std::optional<CurveList> cachedCurves;
    std::optional<RacetrackPath> path;
    bool IsPathCurrent = false;
  };

  /// The turn with which the last curve ends at this yaw.
  float LastTurnToward(float yaw) const;
  void CurvesRearranged();

  mutable Transient<Cache> _cache;
};

}  // namespace wd
