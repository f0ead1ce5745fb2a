/*
 * Builds the scene objects of one planned copy: a marked object below its curve, clones of the
 * template's continuous parts with their meshes bent to the path, and the spaced items. A
 * PartCopier handles one part, pairs the mesh holders in the clone with their originals in the
 * template, and takes each bent mesh from the registry or makes it. Placing comes before bending,
 * since both the warp settings and the spaced items are worked out from the world matrices of
 * objects that already stand where they belong.
 */
#include "track/build/template_copy.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "track/build/markers.h"
#include "track/build/mesh_warp.h"
#include "track/build/spaced_items.h"
#include "track/model/host_services.h"

namespace wd::Trackloom {
namespace {

/// Copies one continuous part of a template, and bends the copy's meshes.
class PartCopier {
 public:
  // The part is cloned here, before Run. Params and context are held by reference and must outlive
  // the copier.
  PartCopier(const RacetrackContinuous& part, Object& parent, const RacetrackTemplateCopyParams& params,
             const CopyContext& context, int paramHash)
      : _part(part),
        _copy(Instantiate(part.Owner(), {}, &parent)),
        _params(params),
        _context(context),
        _paramHash(paramHash) {}

  void Run() {
    _copy.Name = _part.Owner().Name + " Continuous";
    // Has to come before WarpAll, because SettingsFor reads each holder's WorldToLocal; moving the
    // copy afterwards would carry the bent vertices off the path.
    PlaceAtStart(_params, _copy);
    // Renderers go before colliders. The registry is asked by base mesh, hash and matrix alone, so
    // a collider's mesh, in which only the vertices change, could otherwise be handed to a
    // renderer with the same base.
    WarpAll<MeshRenderer>();
    WarpAll<MeshCollider>();
  }

 private:
  /// Each copied holder is bent as its original lies in the template.
  template <class Holder>
  void WarpAll() {
    // Originals and copies are matched by their position in the two lists, so both must hold the
    // same holders in the same order. Doomed originals are dropped for that reason: of A, B and C
    // with B doomed, the copies A and C then pair with the right originals.
    auto originals = _part.Owner().GetAllInChildren<Holder>();
    std::erase_if(originals, [&](const Holder* original) { return IsLeftOut(original->Owner()); });
    const auto copies = _copy.GetAllInChildren<Holder>();
    // With different counts, the position no longer tells which original a copy came from, and a
    // mesh could be bent with another one's matrix.
    if (copies.size() != originals.size()) {
      Log::Warning(
          "The copy of '{}' in RacetrackMeshTemplate '{}' has {} mesh holders of a kind where the template has "
          "{}. They are skipped.",
          _part.Owner().Name, _params.Template->Owner().Name, copies.size(), originals.size());
      return;
    }
    for (std::size_t i = 0; i < copies.size(); ++i) Warp(*copies[i], originals[i]->Owner());
  }

  /// Copying leaves out what is on its way out of the scene.
  bool IsLeftOut(const Object& original) const {
    // Checks the object and its parents up to the part, but not the part itself. The walk relies
    // on the original lying at or below the part.
    for (const Object* object = &original; object != &_part.Owner(); object = object->Parent()) {
      if (object->IsDoomed()) return true;
    }
    return false;
  }

  void Warp(MeshRenderer& holder, const Object& original) {
    if (!holder.SharedMesh || holder.SharedMesh->Vertices.empty()) {
      Log::Warning("Mesh holder '{}' in RacetrackMeshTemplate '{}' has {} and is skipped.", original.Name,
                   _params.Template->Owner().Name, holder.SharedMesh ? "a mesh with no vertices" : "no mesh assigned");
      return;
    }
    WarpSettings warp = SettingsFor(holder.Owner(), original);
    warp.UvGenerators = holder.Owner().GetAll<RacetrackUVGenerator>();
    warp.RemoveStartInternalFaces = _params.RemoveStartFaces;
    warp.RemoveEndInternalFaces = _params.RemoveEndFaces;
    warp.InternalFaceZThreshold = _part.InternalFaceZThreshold;
    holder.SharedMesh = SharedOrWarped(holder.SharedMesh, warp);

    if (_context.GenerateSecondaryUVs) RacetrackHostServices::Instance->GenerateSecondaryUVSet(*holder.SharedMesh);
    // The exchange returns the old value, so only the first renderer to get this far is marked.
    // One that was skipped above does not use up the turn.
    if (!std::exchange(_hasSurface, true)) MarkSurface(holder.Owner());
  }

  void Warp(MeshCollider& collider, const Object& original) {
    if (!collider.SharedMesh) return;
    WarpSettings warp = SettingsFor(collider.Owner(), original);
    warp.IsCollisionMesh = true;
    collider.SharedMesh = SharedOrWarped(collider.SharedMesh, warp);
    collider.Refresh();
  }

  WarpSettings SettingsFor(const Object& holder, const Object& original) const {
    const RacetrackMeshTemplate& meshTemplate = *_params.Template;
    // The matrices come from different objects: the original tells where the mesh lies in the
    // template, while the copy tells in which local space the bent vertices must end up.
    return {.Path = _params.PathSection,
            .ZScale = _params.ZScale,
            .TemplateFromMesh = meshTemplate.GetTemplateFromSubtreeMatrix(original),
            .MeshFromWorld = holder.WorldToLocal(),
            .WorldFromTrack = _context.WorldFromTrack,
            .HorizontalExtRanges = GetWidenRangeForMesh(meshTemplate, _part.Owner(), _copy, holder),
            .BankTransform = meshTemplate.XZAxisTransform};
  }

  MeshPtr SharedOrWarped(const MeshPtr& base, const WarpSettings& warp) const {
    RacetrackMeshManager* registry = _context.Registry;
    // Without a registry, each holder gets a bent mesh of its own.
    if (MeshPtr shared = registry ? registry->GetMesh(base, _paramHash, warp.TemplateFromMesh) : nullptr) return shared;
    // The base mesh serves the template's other copies too, so only a clone is bent.
    MeshPtr mesh = CloneMesh(*base);
    WarpMeshToCurves(*mesh, _params.TemplateInfo, *_context.MeshCache.GetMeshVertexInfo(base), warp);
    if (registry) registry->StoreMesh(base, _paramHash, warp.TemplateFromMesh, mesh, _params);
    return mesh;
  }

  // The last curve is looked up just short of EndZ, since EndZ itself may already belong to the
  // next curve. At an EndZ of 1000 the subtraction rounds back to 1000, and nextafter gives about
  // 999.99994 instead.
  void MarkSurface(Object& holder) const {
    const RacetrackPathSection& section = _params.PathSection;
    // Far along a track, taking a small fixed amount off a float changes nothing.
    const float lastZ = std::min(section.EndZ - 0.00001f, std::nextafter(section.EndZ, 0.0f));
    auto& surface = holder.Add<RacetrackSurface>();
    surface.StartCurveIndex = section.Path->GetSegmentAtZ(section.StartZ).Curve->Index;
    surface.EndCurveIndex = section.Path->GetSegmentAtZ(lastZ).Curve->Index;
  }

  const RacetrackContinuous& _part;
  Object& _copy;
  const RacetrackTemplateCopyParams& _params;
  const CopyContext& _context;
  const int _paramHash;
  bool _hasSurface = false;
};

}  // namespace

void PlaceAtStart(const RacetrackTemplateCopyParams& params, Object& object) {
  const RacetrackPath& path = *params.PathSection.Path;
  path.GetSegmentTransform(path.GetSegmentAtZ(params.PathSection.StartZ), object);
}

Object& CreateMeshTemplateCopy(const RacetrackTemplateCopyParams& params, const CopyContext& context,
                               HashMethod hashMethod) {
  // Each hash gets a fresh hasher, so that neither depends on what went into the other.
  return CreateMeshTemplateCopy(params, context, params.CalcHash(*CreateHasher(hashMethod)),
                                params.CalcSpacingGroupsHash(*CreateHasher(hashMethod)));
}

Object& CreateMeshTemplateCopy(const RacetrackTemplateCopyParams& params, const CopyContext& context, int paramHash,
                               int spacingGroupsHash) {
  Object& curve = params.Curve->Owner();
  Object& copy = curve.AddChild(curve.Name + " > " + params.Template->Owner().Name);
  RacetrackHostServices::Instance->ObjectCreated(copy);
  PlaceAtStart(params, copy);
  auto& marker = copy.Add<RacetrackTemplateCopy>();
  marker.Template = params.Template;
  marker.ParamHash = paramHash;
  marker.SpacingGroupsHash = spacingGroupsHash;

  // Nothing wakes before it is bent and in its place.
  BuildInert([&] {
    for (const auto* part : params.Template->FindSubtrees<RacetrackContinuous>()) {
      PartCopier(*part, copy, params, context, paramHash).Run();
    }
    CreateMeshTemplateCopySpacedItems(copy, params, context.WorldFromTrack);
  });
  return copy;
}

}  // namespace wd::Trackloom
