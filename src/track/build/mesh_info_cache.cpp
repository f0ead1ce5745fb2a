/*
 * Measures how far templates reach along z and copies vertex data out of meshes, once for each
 * until the cache lets go of it. The main mesh is always measured, but the extent that sets the
 * stride comes from it only if the template asks for that. A template changed after its first
 * lookup keeps its old measurements until it is removed or the cache is cleared.
 */
#include "track/build/mesh_info_cache.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"

namespace wd {
namespace {

using TemplateInfo = RacetrackMeshInfoCache::TemplateInfo;

// Parts without a renderer are passed over. A renderer without a mesh still ends the search, and
// MeasureMainMesh then reports it.
const MeshRenderer* FindMainMeshHolder(const RacetrackMeshTemplate& meshTemplate) {
  for (const auto* part : meshTemplate.FindSubtrees<RacetrackContinuous>()) {
    if (const auto* holder = part->Owner().GetInChildren<MeshRenderer>()) return holder;
  }
  return nullptr;
}

}  // namespace

TemplateInfo::TemplateInfo(const RacetrackMeshTemplate& meshTemplate) {
  // Where nothing can be measured the defaults of 0 and 1 stay, so an automatic template gets a
  // length of 1.
  MeasureMainMesh(meshTemplate);
  if (meshTemplate.AutoMinMaxZ) {
    SetExtent(MeasuredMinZ, MeasuredMaxZ);
  } else {
    SetExtent(meshTemplate.MinZ, meshTemplate.MaxZ);
  }
  // Written as a negation so that a NaN length throws too.
  if (!(Length >= 0)) {
    throw std::invalid_argument(fmt::format("RacetrackMeshTemplate '{}' has a negative length: MaxZ is below MinZ.",
                                            meshTemplate.Owner().Name));
  }
  if (Length > 0 && Length < MinStride) {
    Log::Warning("RacetrackMeshTemplate '{}' is only {} long. Its copies are laid 1 apart.", meshTemplate.Owner().Name,
                 Length);
  }
}

TemplateInfo::TemplateInfo(const Mesh& mesh, const Mat4& templateFromMesh) {
  if (!mesh.Vertices.empty()) Measure(mesh, templateFromMesh);
  SetExtent(MeasuredMinZ, MeasuredMaxZ);
}

void TemplateInfo::MeasureMainMesh(const RacetrackMeshTemplate& meshTemplate) {
  const std::string& name = meshTemplate.Owner().Name;
  const MeshRenderer* holder = FindMainMeshHolder(meshTemplate);
  if (!holder) {
    Log::Warning("RacetrackMeshTemplate '{}' has no continuous meshes. Cannot measure length.", name);
  } else if (!holder->SharedMesh) {
    Log::Warning(
        "The continuous mesh holder in RacetrackMeshTemplate '{}' has no mesh assigned. Cannot measure length.", name);
  } else if (holder->SharedMesh->Vertices.empty()) {
    Log::Warning("The main continuous mesh in RacetrackMeshTemplate '{}' has no vertices. Cannot measure length.",
                 name);
  } else {
    Measure(*holder->SharedMesh, meshTemplate.GetTemplateFromSubtreeMatrix(holder->Owner()));
  }
}

void TemplateInfo::Measure(const Mesh& mesh, const Mat4& templateFromMesh) {
  Bounds bounds;
  // Vertices are transformed before the bounds are taken, which gives a turned mesh its true reach
  // rather than that of its turned box.
  for (const Vec3& vertex : mesh.Vertices) bounds.Encapsulate(MultiplyPoint(templateFromMesh, vertex));
  MeasuredMinZ = bounds.Min.z;
  MeasuredMaxZ = bounds.Max.z;
  MeasuredLength = MeasuredMaxZ - MeasuredMinZ;
}

void TemplateInfo::SetExtent(float minZ, float maxZ) {
  MinZ = minZ;
  MaxZ = maxZ;
  Length = maxZ - minZ;
}

const TemplateInfo* RacetrackMeshInfoCache::GetTemplateInfo(const RacetrackMeshTemplate* meshTemplate) {
  // Measures only if the identity is new. If that throws, no entry is left and the next call tries
  // again. Map entries do not move, so the pointer holds until the entry is removed or the cache
  // cleared.
  return meshTemplate ? &_templateInfo.try_emplace(meshTemplate->Identity(), *meshTemplate).first->second : nullptr;
}

const RacetrackMeshInfoCache::VertexInfo* RacetrackMeshInfoCache::GetMeshVertexInfo(const MeshPtr& mesh) {
  if (!mesh) return nullptr;
  const auto [entry, isNew] = _vertexInfo.try_emplace(mesh);
  if (isNew) entry->second = {mesh->Vertices, mesh->Normals, mesh->Uvs[0]};
  return &entry->second;
}

}  // namespace wd
