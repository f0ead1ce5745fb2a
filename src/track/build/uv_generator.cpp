/*
 * Picks the sub-meshes and faces that get new texture coordinates, and computes these from a
 * vertex's position before and after bending.
 */
#include "track/build/uv_generator.h"

#include "engine/render/mesh_renderer.h"
#include "track/path/racetrack_util.h"

namespace wd {
namespace {

float Coordinate(RacetrackTexCoordSource source, Vec3 onTrack, Vec3 warped) {
  // The enum value is the index, so the order must match RacetrackTexCoordSource. A value beyond
  // it gives 0.
  const std::array bySource{onTrack.x, onTrack.z, warped.x, warped.z, onTrack.y, warped.y};
  return std::size_t(source) < bySource.size() ? bySource[std::size_t(source)] : 0;
}

}  // namespace

std::vector<int> RacetrackUVGenerator::SubMeshIndices() const {
  const auto* renderer = Owner().Get<MeshRenderer>();
  if (!renderer) return {};
  std::vector<int> indices;
  for (const MaterialPtr& material : Materials) {
    const int index = RacetrackUtil::FindIndex(renderer->Materials, material);
    // A material that the renderer lacks is skipped, and one listed twice counts once.
    if (index >= 0 && std::ranges::count(indices, index) == 0) indices.push_back(index);
  }
  return indices;
}

bool RacetrackUVGenerator::Selects(Vec3 normal) const {
  const Vec3 either = glm::abs(normal);
  // Ordered as RacetrackUVGenerationSide. The normal must have unit length to be compared with a
  // cosine: at a MaxAngle of 30, the component has to reach about 0.866.
  const std::array bySide{normal.y, -normal.y, either.y, -normal.x, normal.x, either.x, normal.z, -normal.z, either.z};
  return bySide.at(std::size_t(Side)) >= std::cos(MaxAngle * DegToRad);
}

Vec2 RacetrackUVGenerator::Generate(Vec3 onTrack, Vec3 warped) const {
  Vec2 uv{Coordinate(USource, onTrack, warped), Coordinate(VSource, onTrack, warped)};
  if (Rotation != 0) {
    const float sine = std::sin(Rotation * DegToRad), cosine = std::cos(Rotation * DegToRad);
    uv = {uv.x * cosine + uv.y * sine, uv.y * cosine - uv.x * sine};
  }
  // For example, (4, 2) with a Scale of 2 and an Offset of 0.5 gives (2.5, 1.5).
  return uv / Scale + Offset;
}

}  // namespace wd
