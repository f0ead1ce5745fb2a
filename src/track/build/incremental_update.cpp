/*
 * Rebuilds a track while reusing the template copies of the last build. Each planned copy is
 * hashed by shape and by spacing; a spare of the same template and shape is moved into place, and
 * a new copy is made only where none fits. The spares are gathered before anything is created, so
 * that new copies are not among them, and those left over are destroyed once the whole plan is
 * placed.
 */
#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "track/build/copy_planner.h"
#include "track/build/spaced_items.h"
#include "track/build/template_copy.h"
#include "track/build/trackloom.h"
#include "track/model/host_services.h"

namespace wd::Trackloom {
namespace {

/// The copies of the last build that have not been given a new place yet.
class SpareCopies {
 public:
  explicit SpareCopies(const CurveList& curves) {
    // Copies under one key count as interchangeable but for their place and their spaced items.
    for (auto* copy : FindTemplateCopies(curves))
      _byShape[{copy->Template.Identity(), copy->ParamHash}].push_back(copy);
  }

  /// One of this shape, if possible with its spaced items in place too; or null.
  RacetrackTemplateCopy* Take(const RacetrackMeshTemplate& meshTemplate, int paramHash, int spacingHash) {
    auto& alike = _byShape[{meshTemplate.Identity(), paramHash}];
    if (alike.empty()) return nullptr;
    // A match in spacing too saves remaking the items; failing that, the first will do. It leaves
    // the list, so no copy is given out twice.
    auto best = std::ranges::find(alike, spacingHash, &RacetrackTemplateCopy::SpacingGroupsHash);
    if (best == alike.end()) best = alike.begin();
    RacetrackTemplateCopy* taken = *best;
    alike.erase(best);
    return taken;
  }

  void DestroyAll() {
    for (const auto& [shape, copies] : _byShape) {
      for (const auto* copy : copies) RacetrackHostServices::Instance->DestroyObject(copy->Owner());
    }
  }

 private:
  std::map<std::pair<EntityId, int>, std::vector<RacetrackTemplateCopy*>> _byShape;
};

void MoveCopy(Object& copy, const RacetrackTemplateCopyParams& params) {
  RacetrackHostServices::Instance->ObjectChanging(copy);
  RacetrackHostServices::Instance->SetTransformParent(copy, &params.Curve->Owner());
  PlaceAtStart(params, copy);
  const CurveRange range = GetCurveRange(params.PathSection);
  // An equal shape can now lie on other curves: a curve inserted further up raises the indices of
  // those after it, though the mesh stays the same.
  for (auto* surface : copy.GetAllInChildren<RacetrackSurface>()) {
    surface->StartCurveIndex = range.StartIndex;
    surface->EndCurveIndex = range.EndIndex;
  }
}

// Only the items are made anew; the warped meshes of the copy stay.
void ReplaceSpacedItems(Object& copy, const RacetrackTemplateCopyParams& params, const Mat4& worldFromTrack) {
  for (const auto* item : copy.GetAllInChildren<RacetrackSpacedCopy>()) {
    RacetrackHostServices::Instance->DestroyObject(item->Owner());
  }
  CreateMeshTemplateCopySpacedItems(copy, params, worldFromTrack);
}

}  // namespace

void Update(Racetrack& track) {
  RacetrackHostServices::Instance = &RuntimeRacetrackHostServices::Instance;
  track.LastUpdateMsg =
      Update(track.Curves(), track.Path(), track.Owner().LocalToWorld(), track.GetEditorSettings().RemoveInternalFaces,
             RacetrackMeshInfoCache::Instance, RacetrackMeshManager::GetHashMethod());
}

std::string Update(const CurveList& curves, const RacetrackPath& path, const Mat4& worldFromTrack,
                   bool removeInternalFaces, RacetrackMeshInfoCache& meshCache, HashMethod hashMethod) {
  const RacetrackHostServices::Scope services(RuntimeRacetrackHostServices::Instance);
  const CopyContext context{meshCache, false, worldFromTrack, Scene::Find<RacetrackMeshManager>()};
  PositionCurves(curves, path);
  SpareCopies spares(curves);

  int created = 0, unmodified = 0, respaced = 0;
  for (const auto& params : GetTemplateCopyParams(curves, path, meshCache, removeInternalFaces)) {
    // Each hash gets a hasher of its own, so it depends on nothing hashed before it.
    const int paramHash = params.CalcHash(*CreateHasher(hashMethod));
    const int spacingHash = params.CalcSpacingGroupsHash(*CreateHasher(hashMethod));
    RacetrackTemplateCopy* copy = spares.Take(*params.Template, paramHash, spacingHash);
    if (!copy) {
      CreateMeshTemplateCopy(params, context, paramHash, spacingHash);
      ++created;
      continue;
    }
    MoveCopy(copy->Owner(), params);
    // Stores the new hash and compares the old one with it. The spacing hash is taken relative to
    // the start of the copy, so when the two are equal the items have moved along with it and
    // already stand right.
    if (std::exchange(copy->SpacingGroupsHash, spacingHash) == spacingHash) {
      ++unmodified;
    } else {
      ReplaceSpacedItems(copy->Owner(), params, worldFromTrack);
      ++respaced;
    }
  }

  spares.DestroyAll();
  // Collection counts the users it finds in the scene, so it comes after the leftovers are
  // destroyed, which could otherwise keep their meshes in the registry.
  if (context.Registry) context.Registry->GarbageCollect();
  return fmt::format("{} template copies created, {} unmodified, {} spaced items only", created, unmodified, respaced);
}

}  // namespace wd::Trackloom
