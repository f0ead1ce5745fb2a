/*
 * Bends a template's mesh along the track vertex by vertex, and takes out the faces hidden where
 * copies join. Positions come from the cached base data and go from mesh to template space, onto
 * the path at their distance, then through the world back to mesh space. Faces are removed first,
 * so that UV generators are chosen only by those that remain. The base data is read and never
 * written, so one base can serve many copies.
 */
#include "track/build/mesh_warp.h"

namespace wd {

Mesh::Triangles RacetrackMeshInternalFaceRemover::Apply(Mesh::Triangles triangles) const {
  const auto zOf = [&](std::size_t corner) { return MultiplyPoint(transform, vertices[triangles[corner]]).z; };
  // Triangles are packed to the front in place. The write position never passes the read position,
  // so no unread corner is overwritten. Vertices stay, which keeps their indices in line with the
  // base data.
  std::size_t kept = 0;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const auto [low, high] = std::minmax({zOf(i), zOf(i + 1), zOf(i + 2)});
    // All three corners must lie at the end. With a start cutoff of 0.001, a cap with every z at 0
    // goes, while a side face from 0 to 10 stays.
    if ((removeStartFaces && high <= startZCutoff) || (removeEndFaces && low >= endZCutoff)) continue;
    for (std::size_t corner = i; corner < i + 3; ++corner) triangles[kept++] = triangles[corner];
  }
  triangles.resize(kept);
  return triangles;
}

namespace Trackloom {
namespace {

using TemplateInfo = RacetrackMeshInfoCache::TemplateInfo;
using VertexInfo = RacetrackMeshInfoCache::VertexInfo;

// The cutoffs lie just inside the template's extent, which may be set by hand and differ from
// where the mesh ends.
void RemoveInternalFaces(Mesh& mesh, const TemplateInfo& extent, const VertexInfo& base, const WarpSettings& warp) {
  const RacetrackMeshInternalFaceRemover remover{base.Vertices,
                                                 warp.TemplateFromMesh,
                                                 warp.RemoveStartInternalFaces,
                                                 warp.RemoveEndInternalFaces,
                                                 extent.MinZ + warp.InternalFaceZThreshold,
                                                 extent.MaxZ - warp.InternalFaceZThreshold};
  for (Mesh::Triangles& triangles : mesh.SubMeshes) triangles = remover.Apply(std::move(triangles));
}

/// For each vertex the last generator that selects one of its faces, or null.
std::vector<const RacetrackUVGenerator*> AssignGenerators(const Mesh& mesh, const std::vector<Vec3>& positions,
                                                          std::span<RacetrackUVGenerator* const> generators) {
  std::vector<const RacetrackUVGenerator*> assigned(positions.size());
  for (const RacetrackUVGenerator* generator : generators) {
    for (const int subMesh : generator->SubMeshIndices()) {
      if (subMesh >= std::ssize(mesh.SubMeshes)) continue;
      const Mesh::Triangles& triangles = mesh.SubMeshes[subMesh];
      for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const auto a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // The positions are still unbent, so which faces a generator selects does not depend on
        // the track's curves.
        const Vec3 normal = Normalized(glm::cross(positions[b] - positions[a], positions[c] - positions[a]));
        if (generator->Selects(normal)) assigned[a] = assigned[b] = assigned[c] = generator;
      }
    }
  }
  return assigned;
}

/// The path at one distance. Meshes come in rows of equal z, so one slice serves a run of vertices.
struct Slice {
  // Distances are clamped to 0 or more, so this matches none and the first MoveTo always fills the
  // slice.
  float Distance = -1;
  float Offset = 0;
  RacetrackWidening Widening;
  Mat4 ToTrack;

  void MoveTo(float distance, const WarpSettings& warp) {
    // Exact equality is enough, as a near miss only costs another lookup.
    if (distance == Distance) return;
    const auto [segment, offset] = warp.Path.Path->GetSegmentAndOffset(distance);
    *this = {distance, offset, segment.GetWidening(offset), segment.GetSegmentToTrack(offset, warp.BankTransform)};
  }
};

}  // namespace

MeshPtr CloneMesh(const Mesh& source) {
  MeshPtr clone = Clone(source);
  clone->Name = source.Name + " clone";
  return clone;
}

// The mesh needs the vertex order and count of the base data, and its normals and UVs where those
// are written, as all are addressed by one index.
void WarpMeshToCurves(Mesh& mesh, const TemplateInfo& templateInfo, const VertexInfo& vertexInfo,
                      const WarpSettings& warp) {
  if (warp.RemoveStartInternalFaces || warp.RemoveEndInternalFaces) {
    RemoveInternalFaces(mesh, templateInfo, vertexInfo, warp);
  }
  std::vector<Vec3> positions = vertexInfo.Vertices;
  for (Vec3& position : positions) position = MultiplyPoint(warp.TemplateFromMesh, position);

  const bool warpsNormals = !warp.IsCollisionMesh && !vertexInfo.Normals.empty();
  const bool generatesUvs = !warp.IsCollisionMesh && !vertexInfo.UV.empty();
  const auto generators = AssignGenerators(mesh, positions, std::span(warp.UvGenerators));
  const Mat4 meshFromTrack = warp.MeshFromWorld * warp.WorldFromTrack;

  Slice slice;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const Vec3 position = positions[i];
    // With StartZ 100, MinZ -5 and ZScale 0.9, a vertex at z 5 lands at 109. A mesh can reach
    // below MinZ, and on the first copy the clamp holds such vertices at the start of the path.
    slice.MoveTo(std::max(warp.Path.StartZ + (position.z - templateInfo.MinZ) * warp.ZScale, 0.0f), warp);
    const float x = warp.HorizontalExtRanges.Apply(position.x, slice.Widening);
    // Here z is the offset into the segment, not the distance along the path, because the matrix
    // is that segment's.
    const Vec3 warped = MultiplyPoint(slice.ToTrack, {x, position.y, slice.Offset});
    mesh.Vertices[i] = MultiplyPoint(meshFromTrack, warped);
    // The generator gets the unbent position, with z as the distance along the whole path, and the
    // warped one. Vertices without a generator keep the UVs they have.
    if (generatesUvs && generators[i])
      mesh.Uvs[0][i] = generators[i]->Generate({x, position.y, slice.Distance}, warped);
    if (warpsNormals) {
      const Vec3 normal = MultiplyVector(slice.ToTrack, MultiplyVector(warp.TemplateFromMesh, vertexInfo.Normals[i]));
      // The matrices may scale, so the length is brought back to 1.
      mesh.Normals[i] = Normalized(MultiplyVector(meshFromTrack, normal));
    }
  }
  // Tangents follow from normals and UVs, so they come after the loop.
  if (!warp.IsCollisionMesh) mesh.RecalculateTangents();
  mesh.MarkChanged();
}

}  // namespace Trackloom
}  // namespace wd
