/*
 * Runs the full build of a track: it numbers and places the curves, plans the copies, dooms the
 * old ones and creates the new. Rebuild wraps this with a fresh path and cache before and the
 * runtime data after. The overloads that take a Racetrack gather its parts for those that take
 * curves and a path. Distance along the track ties the steps together: z is summed from the
 * curves' extents, and the path turns it into segments.
 */
#include "track/build/trackloom.h"

#include "engine/scene/scene.h"
#include "track/build/copy_planner.h"
#include "track/build/template_copy.h"
#include "track/model/host_services.h"
#include "track/path/racetrack_util.h"

namespace wd::Trackloom {

void Rebuild(Racetrack& track, bool generateSecondaryUVs) {
  // Cached mesh data and the old path are dropped first, so that connecting and building work from
  // fresh measurements.
  RacetrackMeshInfoCache::Instance.Clear();
  track.InvalidatePath();
  track.ConnectRacetrack();
  Build(track, generateSecondaryUVs);
  CalculateRuntimeInfo(track);
  track.IsUpdateRequired = false;
}

void Build(Racetrack& track, bool generateSecondaryUVs) {
  Build(track.Curves(), track.Path(), track.Owner().LocalToWorld(), track.GetEditorSettings().RemoveInternalFaces,
        generateSecondaryUVs, RacetrackMeshInfoCache::Instance);
}

void Build(const CurveList& curves, const RacetrackPath& path, const Mat4& worldFromTrack, bool removeInternalFaces,
           bool generateSecondaryUVs, RacetrackMeshInfoCache& meshCache) {
  // Comes before PositionCurves, which already reports its changes through the services' Instance.
  const RacetrackHostServices::Scope services(RuntimeRacetrackHostServices::Instance);
  const CopyContext context{meshCache, generateSecondaryUVs, worldFromTrack, Scene::Find<RacetrackMeshManager>()};
  const HashMethod hashMethod = RacetrackMeshManager::GetHashMethod();

  PositionCurves(curves, path);
  const auto plan = GetTemplateCopyParams(curves, path, meshCache, removeInternalFaces);
  // The old copies must go before new ones are made: FindTemplateCopies gathers whatever is below
  // the curves and not doomed, and would take the new ones as well.
  DeleteTemplateCopies(curves);
  for (const RacetrackTemplateCopyParams& params : plan) CreateMeshTemplateCopy(params, context, hashMethod);
  // Runs last, when the new copies already hold the meshes they got from the registry.
  if (context.Registry) context.Registry->GarbageCollect();
}

void PositionCurves(const CurveList& curves, const RacetrackPath& path) {
  float z = 0;
  int index = 0;
  for (const auto& curve : curves) {
    // Each change is announced before it is made, once for the object and once for the component.
    RacetrackHostServices::Instance->ObjectChanging(curve->Owner());
    path.GetSegmentTransform(path.GetSegmentAtZ(z), curve->Owner());
    RacetrackHostServices::Instance->ObjectChanging(*curve);
    // MarkSurface and GetCurveRange read this number through the path's segments, so it must be
    // set before copies are created.
    curve->Index = index++;
    z += curve->Extent();
  }
}

std::vector<RacetrackTemplateCopy*> FindTemplateCopies(const CurveList& curves) {
  std::vector<RacetrackTemplateCopy*> copies;
  for (const auto& curve : curves) {
    for (auto* copy : curve->Owner().GetAllInChildren<RacetrackTemplateCopy>()) {
      if (!copy->Owner().IsDoomed()) copies.push_back(copy);
    }
  }
  return copies;
}

void DeleteTemplateCopies(const CurveList& curves) {
  for (const auto* copy : FindTemplateCopies(curves)) RacetrackHostServices::Instance->DestroyObject(copy->Owner());
}

// Unlike MarkSurface, this looks up EndZ itself, so a section that ends right on a border between
// curves can include the next curve.
CurveRange GetCurveRange(const RacetrackPathSection& section) {
  return {section.Path->GetSegmentAtZ(section.StartZ).Curve->Index,
          section.Path->GetSegmentAtZ(section.EndZ).Curve->Index};
}

void CalculateRuntimeInfo(Racetrack& track) {
  const EditorSettings settings = track.GetEditorSettings();
  track.CurveInfos =
      CalculateRuntimeInfo(track.Curves(), track.Path(), settings.RespawnZOffset, settings.RespawnHeight);
}

std::vector<Racetrack::CurveRuntimeInfo> CalculateRuntimeInfo(const CurveList& curves, const RacetrackPath& path,
                                                              float respawnZOffset, float respawnHeight) {
  // Rounded up, so that the steps cover at least the offset asked for: 2.5 with segments of 1
  // gives 3.
  const int respawnSteps = int(std::ceil(respawnZOffset / path.Params().SegmentLength));
  std::vector<Racetrack::CurveRuntimeInfo> infos;
  float z = 0;
  for (const auto& curve : curves) {
    const int start = path.SegmentIndexAt(z);
    const int middle = (start + path.SegmentIndexAt(z + curve->Extent())) / 2;
    // The cap keeps the respawn point within the first half of a short curve: from segment 10 to
    // 16 the middle is 13, so 5 steps lead to 13 and not to 15.
    const Mat4 respawn = path.GetSegment(std::min(start + respawnSteps, middle)).GetSegmentToTrack();
    infos.push_back({.Normal = MultiplyVector(path.GetSegment(middle).GetSegmentToTrack(), Axis::Up),
                     .RespawnPosition = MultiplyPoint(respawn, Axis::Up * respawnHeight),
                     .RespawnRotation = RacetrackUtil::PoseOf(respawn).Rotation,
                     .IsJump = curve->IsJump,
                     .CanRespawn = curve->CanRespawn,
                     .zOffset = z});
    z += curve->Extent();
  }
  return infos;
}

}  // namespace wd::Trackloom
