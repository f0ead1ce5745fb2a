#pragma once

#include <span>

#include "track/build/mesh_info_cache.h"
#include "track/build/uv_generator.h"
#include "track/build/widen_ranges.h"
#include "track/path/path_section.h"

namespace wd {

/// Drops the caps at a template's ends, which nobody sees where two copies meet.
struct RacetrackMeshInternalFaceRemover {
  std::span<const Vec3> vertices;
  Mat4 transform;  // to template space
  bool removeStartFaces = false;
  bool removeEndFaces = false;
  float startZCutoff = 0;
  float endZCutoff = 0;

  Mesh::Triangles Apply(Mesh::Triangles triangles) const;
};

namespace Trackloom {

struct WarpSettings {
  RacetrackPathSection Path;
  float ZScale = 1;
  Mat4 TemplateFromMesh;
  Mat4 MeshFromWorld;
  Mat4 WorldFromTrack;
  RacetrackWidenRanges::Ranges HorizontalExtRanges;
  bool IsCollisionMesh = false;  // only its vertices change
  RacetrackTransformType BankTransform = RacetrackTransformType::Rotate;
  std::vector<RacetrackUVGenerator*> UvGenerators;
  bool RemoveStartInternalFaces = false;
  bool RemoveEndInternalFaces = false;
  float InternalFaceZThreshold = 0;
};

MeshPtr CloneMesh(const Mesh& source);

/// Bends a clone of a template's mesh onto a section of the path.
void WarpMeshToCurves(Mesh& mesh, const RacetrackMeshInfoCache::TemplateInfo& templateInfo,
                      const RacetrackMeshInfoCache::VertexInfo& vertexInfo, const WarpSettings& warp);

}  // namespace Trackloom
}  // namespace wd
