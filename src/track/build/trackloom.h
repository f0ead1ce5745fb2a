#pragma once

#include "track/build/markers.h"
#include "track/build/mesh_info_cache.h"
#include "track/model/racetrack.h"
#include "track/path/path_section.h"

/// The track builder: it lays copies of mesh templates along a track's path and bends them to it.
namespace wd::Trackloom {

inline constexpr int MaxSpacingGroups = Racetrack::MaxSpacingGroups;

struct CurveRange {
  int StartIndex = 0;
  int EndIndex = 0;
};

/// All that a level does to a track when it starts: measures and connects it afresh, builds it, and makes it ready
/// for the trackers.
void Rebuild(Racetrack& track, bool generateSecondaryUVs = false);

/// Replaces all of the track's copies. The old ones go at the end of the frame.
void Build(Racetrack& track, bool generateSecondaryUVs = false);
void Build(const CurveList& curves, const RacetrackPath& path, const Mat4& worldFromTrack, bool removeInternalFaces,
           bool generateSecondaryUVs, RacetrackMeshInfoCache& meshCache);

/// Like Build, but keeps the copies whose shape is still needed. What it did goes to the track's `LastUpdateMsg`.
void Update(Racetrack& track);
std::string Update(const CurveList& curves, const RacetrackPath& path, const Mat4& worldFromTrack,
                   bool removeInternalFaces, RacetrackMeshInfoCache& meshCache, HashMethod hashMethod);

void CalculateRuntimeInfo(Racetrack& track);
std::vector<Racetrack::CurveRuntimeInfo> CalculateRuntimeInfo(const CurveList& curves, const RacetrackPath& path,
                                                              float respawnZOffset, float respawnHeight);

/// Numbers the curves, and stands each one's object at its start.
void PositionCurves(const CurveList& curves, const RacetrackPath& path);
/// Those that are not already on their way out.
std::vector<RacetrackTemplateCopy*> FindTemplateCopies(const CurveList& curves);
void DeleteTemplateCopies(const CurveList& curves);
CurveRange GetCurveRange(const RacetrackPathSection& section);

}  // namespace wd::Trackloom
