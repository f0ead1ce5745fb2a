#pragma once

#include <array>

#include "track/build/mesh_info_cache.h"
#include "track/model/racetrack.h"
#include "track/path/path_section.h"

namespace wd {

/// Where one rhythm of spaced items stands.
struct RacetrackSpacingGroupState {
  bool IsActive = false;
  float ZOffset = 0;  // along the track; the next item lies `SpacingBefore` beyond it
  float SpacingBefore = 0;
  float SpacingAfter = 0;

  float Spacing() const { return SpacingBefore + SpacingAfter; }
  float NextItem() const { return ZOffset + SpacingBefore; }
  void SkipItemsBefore(float z) {
    while (NextItem() < z) ZOffset += Spacing();
  }
  RacetrackSpacingGroupState Clone() const { return *this; }
};

using SpacingStates = std::array<RacetrackSpacingGroupState, Racetrack::MaxSpacingGroups>;

/// One planned copy of a template.
struct RacetrackTemplateCopyParams {
  Ref<RacetrackCurve> Curve;  // on which it starts
  Ref<RacetrackMeshTemplate> Template;
  RacetrackMeshInfoCache::TemplateInfo TemplateInfo;
  RacetrackPathSection PathSection;
  SpacingStates SpacingGroupStates;
  bool RemoveStartFaces = false;
  bool RemoveEndFaces = false;
  float ZScale = 1;

  /// Equal for copies whose meshes are alike.
  int CalcHash(IHasher& hasher) const {
    PathSection.CalcHash(hasher.RoundedFloat(ZScale).Bool(RemoveStartFaces).Bool(RemoveEndFaces));
    return hasher.Hash();
  }

  /// Equal for copies whose spaced items stand alike.
  int CalcSpacingGroupsHash(IHasher& hasher) const {
    for (const RacetrackSpacingGroupState& state : SpacingGroupStates) {
      if (state.IsActive) {
        hasher.Float(state.SpacingBefore).Float(state.SpacingAfter).RoundedFloat(state.ZOffset - PathSection.StartZ);
      } else {
        hasher.Int(0);
      }
    }
    return hasher.Hash();
  }
};

}  // namespace wd
