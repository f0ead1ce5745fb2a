/*
 * Places repeated items at regular distances along a template copy. ActivateTemplateSpacingGroups
 * carries the rhythm of each group over from one template to the next.
 * CreateMeshTemplateCopySpacedItems reads such states from the copy's parameters, steps through
 * the section's z positions and creates an item wherever the road is level enough. Both pass over
 * groups whose index is out of range or whose spacing is shorter than a path segment, but only the
 * second logs why.
 */
#include "track/build/spaced_items.h"

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "track/build/markers.h"
#include "track/build/widen_ranges.h"
#include "track/path/racetrack_util.h"

namespace wd::Trackloom {
namespace {

// The index goes straight into the spacing states, so it has to pass this test before any lookup.
bool HasValidIndex(const RacetrackSpacingGroup& group) {
  return group.Index >= 0 && group.Index < Racetrack::MaxSpacingGroups;
}

/// Null, with the reason logged, when the item cannot be placed.
const RacetrackSpacingGroup* FindUsableGroup(const RacetrackSpaced& item, const RacetrackTemplateCopyParams& params) {
  const auto* group = item.Owner().GetInParents<RacetrackSpacingGroup>();
  const std::string& templateName = params.Template->Owner().Name;
  if (!group) {
    Log::Error("Cannot find spacing group for spaced template component: {}", item.Owner().Name);
  } else if (!HasValidIndex(*group)) {
    Log::Error("Invalid spacing group {} found in template: {}", group->Index, templateName);
  } else if (group->Spacing() < params.PathSection.Path->Params().SegmentLength) {
    Log::Error("Spacing too small in spacing group, in template: {}", templateName);
  } else {
    return group;
  }
  return nullptr;
}

/// Past the end of a loop stand the items of its start.
float EndOfItems(const RacetrackPathSection& section) {
  // On a loop 100 long, a section from 95 to 105 gets items up to 100; with another overrun option
  // they go on to 105.
  const bool isLoop = section.Path->Params().Overrun == RacetrackMeshOverrunOption::Loop;
  return isLoop ? std::min(section.EndZ, section.Path->TotalLength()) : section.EndZ;
}

/// The item's frame in track space; nothing where the road is too steep for it.
std::optional<Mat4> FrameAt(float z, const RacetrackSpaced& item, const RacetrackTemplateCopyParams& params) {
  const auto [segment, offset] = params.PathSection.Path->GetSegmentAndOffset(z);
  const Vec3 tilt = glm::abs(RacetrackUtil::LocalAngles(segment.Direction));
  if (tilt.x > item.MaxXAngle || tilt.z > item.MaxZAngle) return {};

  const RacetrackMeshTemplate& meshTemplate = *params.Template;
  Mat4 frame = meshTemplate.GetTemplateFromSubtreeMatrix(item.Owner());
  if (item.ApplyWidening) {
    // The widen ranges are in template space, so x has to be adjusted before the segment's matrix
    // takes the frame to track space.
    frame[3].x = GetWidenRangeForSubtree(meshTemplate, item.Owner()).Apply(frame[3].x, segment.GetWidening(offset));
  }
  // The item keeps its own z within the template: at an offset of 0.4, an item that lies 0.1 along
  // goes in at 0.5 and ends up 0.1 beyond the spot.
  frame[3].z += offset;  // the segment's matrix takes the offset off again
  frame = segment.GetSegmentToTrack(offset, meshTemplate.XZAxisTransform) * frame;
  return item.IsVertical ? RacetrackUtil::AlignYAxisToWorldY(frame) : frame;
}

void CreateItem(const RacetrackSpaced& item, int groupIndex, Object& parent, const Mat4& worldFrame) {
  Object& copy = Instantiate(item.Owner(), {}, &parent);
  copy.Name = fmt::format("{} Spacing group {}", item.Owner().Name, groupIndex);
  copy.Add<RacetrackSpacedCopy>().SpacingGroupIndex = groupIndex;
  // The parent must already stand in its final place, because the item's local frame is worked out
  // from it here.
  const Mat4 local = parent.WorldToLocal() * worldFrame;
  copy.SetLocalPose(RacetrackUtil::PoseOf(local));
  copy.SetLocalScale(RacetrackUtil::ScaleOf(local));
}

}  // namespace

void ActivateTemplateSpacingGroups(const RacetrackMeshTemplate& meshTemplate, SpacingStates& states, float meshZOffset,
                                   float segmentLength) {
  // The old states are kept aside because the next loop clears IsActive, which decides the offset:
  // a rhythm already going at 12 stays at 12, while a new one begins at meshZOffset.
  const SpacingStates before = states;
  for (RacetrackSpacingGroupState& state : states) state.IsActive = false;
  for (const auto* group : meshTemplate.Owner().GetAllInChildren<RacetrackSpacingGroup>()) {
    if (!HasValidIndex(*group) || group->Spacing() < segmentLength) continue;
    const RacetrackSpacingGroupState& old = before[group->Index];
    states[group->Index] = {true, old.IsActive ? old.ZOffset : meshZOffset, group->SpacingBefore, group->SpacingAfter};
  }
}

void CreateMeshTemplateCopySpacedItems(Object& templateCopy, const RacetrackTemplateCopyParams& params,
                                       const Mat4& worldFromTrack) {
  const float end = EndOfItems(params.PathSection);
  for (const RacetrackSpaced* item : params.Template->FindSubtrees<RacetrackSpaced>()) {
    const RacetrackSpacingGroup* group = FindUsableGroup(*item, params);
    if (!group) continue;
    // Stepping this local state leaves the one in the parameters as it was, so several items of
    // one group start from the same offset.
    RacetrackSpacingGroupState rhythm{true, params.SpacingGroupStates[group->Index].ZOffset, group->SpacingBefore,
                                      group->SpacingAfter};
    // FindUsableGroup has made sure that the spacing is at least a segment's length, so each step
    // moves forward. The step is taken even where FrameAt gives nothing: a steep spot leaves a gap
    // and does not shift later items.
    for (rhythm.SkipItemsBefore(params.PathSection.StartZ); rhythm.NextItem() < end;
         rhythm.ZOffset += rhythm.Spacing()) {
      if (const auto frame = FrameAt(rhythm.NextItem(), *item, params)) {
        CreateItem(*item, group->Index, templateCopy, worldFromTrack * *frame);
      }
    }
  }
}

}  // namespace wd::Trackloom
