/*
 * Keeps warped meshes under their base mesh, copy hash and transform hash, so that copies of equal
 * shape can share one. Lookups try the saved meshes before those of the scene, while new ones are
 * stored with the scene only. Collection recounts the users from the scene's renderers and
 * colliders and drops what has none. A stored mesh starts with a count of 0, so a renderer or
 * collider must hold it by the next collection.
 */
#include "track/build/mesh_manager.h"

#include <cctype>
#include <unordered_map>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "track/build/markers.h"
#include "track/path/racetrack_util.h"

namespace wd {
namespace {

using ReferencesByMesh = std::unordered_map<const Mesh*, RacetrackMeshReference*>;

// Matches meshes by address and ignores those not in the list. A renderer and a collider that
// share a mesh count as two users, even on one object.
template <class Holder>
void CountUsers(const ReferencesByMesh& references) {
  for (const Holder* holder : Scene::FindAll<Holder>()) {
    const auto found = references.find(holder->SharedMesh.get());
    if (found == references.end()) continue;
    RacetrackMeshReference& reference = *found->second;
    ++reference.RefCount;
    // Refreshed at each count, as the sort that follows compares these names.
    const bool isNamed = reference.BaseMesh && !reference.BaseMesh->Name.empty();
    reference.BaseMeshName = isNamed ? reference.BaseMesh->Name : "[null]";
    const Object& user = holder->Owner();
    if (const auto* copy = user.GetInParents<RacetrackTemplateCopy>()) reference.MeshTemplates.insert(copy->Template);
  }
}

}  // namespace

bool RacetrackMeshManager::MeshReferenceSortComparer::operator()(const RacetrackMeshReference& a,
                                                                 const RacetrackMeshReference& b) const {
  if (a.RefCount != b.RefCount) return a.RefCount > b.RefCount;
  // Takes the letter as unsigned because toupper is undefined for negative values other than EOF.
  // Names that differ only in case are equal here, and the stable sort keeps their order.
  const auto folded = [](unsigned char letter) { return std::toupper(letter); };
  return std::ranges::lexicographical_compare(a.BaseMeshName, b.BaseMeshName, {}, folded, folded);
}

HashMethod RacetrackMeshManager::GetHashMethod() {
  const auto* registry = Scene::Find<RacetrackMeshManager>();
  return registry ? registry->HashMethod() : wd::HashMethod::MD5;
}

int RacetrackMeshManager::CalcTransformHash(const Mat4& templateFromMesh) const {
  // Rounding lets matrices that differ only by float noise mostly share one hash.
  return Trackloom::CreateHasher(HashMethod())->RoundedMatrix4x4(templateFromMesh).Hash();
}

const RacetrackMeshReferenceBase* RacetrackMeshManager::GetMeshRef(const MeshPtr& baseMesh, int templateCopyHash,
                                                                   int transformHash) const {
  const RacetrackMeshReferenceBase::Key key{baseMesh.get(), templateCopyHash, transformHash};
  if (const auto* saved = SavedMeshes ? SavedMeshes->Meshes.Find(key) : nullptr) return saved;
  return _sceneMeshes.Find(key);
}

MeshPtr RacetrackMeshManager::GetMesh(const MeshPtr& baseMesh, int templateCopyHash,
                                      const Mat4& templateFromMesh) const {
  const auto* reference = GetMeshRef(baseMesh, templateCopyHash, CalcTransformHash(templateFromMesh));
  return reference ? reference->Mesh : nullptr;
}

void RacetrackMeshManager::StoreMesh(const MeshPtr& baseMesh, int templateCopyHash, const Mat4& templateFromMesh,
                                     MeshPtr mesh, const RacetrackTemplateCopyParams& params) {
  const int transformHash = CalcTransformHash(templateFromMesh);
  // The first mesh under a key stays, saved or not; a later one is let go.
  if (GetMeshRef(baseMesh, templateCopyHash, transformHash)) return;
  // A squeeze depends on the curve lengths of its run, so a squeezed copy is not marked, nor is
  // one with a segment off an arc.
  const bool isCommonShape = std::abs(params.ZScale - 1) < RacetrackUtil::HashGranularity &&
                             std::ranges::all_of(params.PathSection.GetSegments(), &RacetrackSegment::IsOnArc);
  _sceneMeshes.Add({{baseMesh, templateCopyHash, transformHash, std::move(mesh)}, 0, isCommonShape});
  // The user counts and template sets lag behind until the next collection.
  AreTemplatesUpToDate = false;
}

void RacetrackMeshManager::GarbageCollect() {
  std::vector<RacetrackMeshReference> references = _sceneMeshes.TakeAll();
  ReferencesByMesh byMesh;
  for (RacetrackMeshReference& reference : references) {
    reference.RefCount = 0;
    reference.MeshTemplates.clear();
    // The map points into the vector, which must not change until both counts are done. A
    // reference without a mesh is never counted, and so is dropped.
    if (reference.Mesh) byMesh.try_emplace(reference.Mesh.get(), &reference);
  }
  CountUsers<MeshRenderer>(byMesh);
  CountUsers<MeshCollider>(byMesh);

  std::erase_if(references, [](const RacetrackMeshReference& reference) { return reference.RefCount == 0; });
  std::ranges::stable_sort(references, MeshReferenceSortComparer{});
  for (RacetrackMeshReference& reference : references) _sceneMeshes.Add(std::move(reference));
  AreTemplatesUpToDate = true;
}

}  // namespace wd
