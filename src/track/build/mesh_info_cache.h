#pragma once

#include <map>

#include "engine/geometry/mesh.h"
#include "track/build/mesh_template.h"

namespace wd {

/// What has been measured of templates and read from their meshes, kept until it is cleared.
class RacetrackMeshInfoCache {
 public:
  /// Along z, in template space.
  struct TemplateInfo {
    float MeasuredMinZ = 0;
    float MeasuredMaxZ = 1;
    float MeasuredLength = 1;
    float MinZ = 0;
    float MaxZ = 1;
    float Length = 50;

    TemplateInfo() = default;
    /// Throws for a template of negative length.
    explicit TemplateInfo(const RacetrackMeshTemplate& meshTemplate);
    TemplateInfo(const Mesh& mesh, const Mat4& templateFromMesh);

    /// Templates shorter than this would take millions of copies, or lay them all in one place.
    static constexpr float MinStride = 0.001f;

    /// The distance from one copy to the next. Copies of a template too short to lay are laid 1 apart.
    float Stride() const { return Length < MinStride ? 1 : Length; }

   private:
    void MeasureMainMesh(const RacetrackMeshTemplate& meshTemplate);
    void Measure(const Mesh& mesh, const Mat4& templateFromMesh);
    void SetExtent(float minZ, float maxZ);
  };

  struct VertexInfo {
    std::vector<Vec3> Vertices;
    std::vector<Vec3> Normals;
    std::vector<Vec2> UV;
  };

  static RacetrackMeshInfoCache Instance;

  /// Both give null for null.
  const TemplateInfo* GetTemplateInfo(const RacetrackMeshTemplate* meshTemplate);
  const VertexInfo* GetMeshVertexInfo(const MeshPtr& mesh);
  void Remove(const RacetrackMeshTemplate& meshTemplate) { _templateInfo.erase(meshTemplate.Identity()); }
  void Clear() { *this = {}; }

 private:
  std::map<EntityId, TemplateInfo> _templateInfo;
  std::map<MeshPtr, VertexInfo> _vertexInfo;
};

inline RacetrackMeshInfoCache RacetrackMeshInfoCache::Instance;

}  // namespace wd
