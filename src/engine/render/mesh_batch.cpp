/*
 * Gathers the pieces of a frame and bakes them into one list of world-space vertices and indices.
 * Each frame begins empty and adds its pieces; if they no longer match the baked ones, the batch
 * must be baked before index ranges are asked for, as those come from the last bake. The bounds
 * and the reach come from this frame's pieces instead.
 */
#include "engine/render/mesh_batch.h"

namespace wd {
namespace {

constexpr std::uint32_t NotBaked = ~0u;

/// `side` is 1 for the front faces and -1 for the back faces.
void Append(BatchGeometry& geometry, const MeshPiece& piece, float side) {
  const Mesh& mesh = *piece.Source;
  const glm::mat3 axes{piece.ToWorld};
  // A mirroring transform turns the winding round, and so does asking for back faces; both
  // together cancel out. When one alone applies, two corners of each triangle are swapped below.
  const float handedness = Sign(glm::determinant(axes)) * side;
  // The cross products are the inverse transpose times the determinant, which keeps normals
  // upright on unevenly scaled surfaces. The sign undoes a mirror's flip and turns back faces'
  // normals round. Lengths are not kept: a scale of 2 makes them 4.
  const glm::mat3 toNormal =
      glm::mat3{glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1])} * handedness;
  // Halved, an emission of up to 2 fits the 0 to 1 that a byte can hold.
  const glm::u8vec4 finish = ToBytes(WithAlpha(piece.Emission / 2.0f, piece.Gloss));
  const auto bake = [&](std::uint32_t i) -> BatchVertex {
    return {axes * mesh.Vertices[i] + Vec3{piece.ToWorld[3]},
            {i < mesh.Normals.size() ? toNormal * mesh.Normals[i] : Axis::Up, piece.IsLit},
            i < mesh.Uvs[0].size() ? mesh.Uvs[0][i] : Vec2{},
            ToBytes(i < mesh.Colors.size() ? mesh.Colors[i] * piece.Tint : piece.Tint),
            finish};
  };

  // Corners shared within the piece are baked once. Each call has its own table, as the two sides
  // of a piece need opposite normals.
  std::vector<std::uint32_t> bakedAs(mesh.Vertices.size(), NotBaked);
  const Mesh::Triangles& triangles = mesh.SubMeshes[piece.SubMesh];
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    std::array corners{triangles[i], triangles[i + 1], triangles[i + 2]};
    if (std::ranges::max(corners) >= bakedAs.size()) continue;
    if (handedness < 0) std::swap(corners[1], corners[2]);
    for (std::uint32_t corner : corners) {
      if (bakedAs[corner] == NotBaked) {
        bakedAs[corner] = std::uint32_t(geometry.Vertices.size());
        geometry.Vertices.push_back(bake(corner));
      }
      geometry.Indices.push_back(bakedAs[corner]);
    }
  }
}

}  // namespace

void MeshBatch::BeginFrame() {
  _members.clear();
  _bounds = {};
}

void MeshBatch::Add(const MeshPiece& piece, const MeshPtr& mesh, const Bounds& worldBounds) {
  _members.push_back({piece, mesh, worldBounds});
  _bounds.Encapsulate(worldBounds);
}

// Pieces are compared pair by pair, so the same ones added in another order count as a change.
bool MeshBatch::IsBaked() const {
  return std::ranges::equal(_members, _baked, [](const Member& now, const Member& baked) {
    return now.Piece == baked.Piece && !baked.Life.expired();
  });
}

void MeshBatch::Bake(BatchGeometry& geometry) {
  geometry.Vertices.clear();
  geometry.Indices.clear();
  _baked = _members;
  _inIndexOrder.clear();
  for (bool casters : {true, false}) {  // side by side, so that the shadow pass can leave the others out
    for (std::size_t i = 0; i < _baked.size(); ++i) {
      Member& member = _baked[i];
      if (member.Piece.CastsShadow != casters) continue;
      // Casters come first: if only the second of three pieces casts none, the index order is 0,
      // 2, 1.
      member.Indices.First = int(geometry.Indices.size());
      if (member.Piece.IsTwoSided) Append(geometry, member.Piece, -1);
      Append(geometry, member.Piece, 1);
      member.Indices.Count = int(geometry.Indices.size()) - member.Indices.First;
      _inIndexOrder.push_back(i);
    }
  }
}

IndexRange MeshBatch::Within(const Frustum& volume) const { return Span(volume, false); }
IndexRange MeshBatch::CastersWithin(const Frustum& volume) const { return Span(volume, true); }

void MeshBatch::Runs(const Frustum& view, const Frustum& inner, Vec3 eye, float reach,
                     std::vector<IndexRun>& runs) const {
  runs.clear();
  for (const std::size_t i : _inIndexOrder) {
    const Member& member = _baked[i];
    if (!view.Touches(member.Box)) continue;
    const bool isInside = inner.Touches(member.Box);
    // On each axis the farther face of the box, together its farthest corner; if that is within
    // reach, the whole box is.
    const Vec3 farthest = glm::max(glm::abs(member.Box.Min - eye), glm::abs(member.Box.Max - eye));
    const bool isNear = isInside && glm::length(farthest) <= reach;
    if (runs.empty() || runs.back().IsInside != isInside || runs.back().IsNear != isNear)
      runs.push_back({{member.Indices.First, 0}, isInside, isNear});
    // The count stretches over pieces skipped since the run began: with indices 0 to 30 and 60 to
    // 90 in view, one run of 90 results. This needs the pieces in index order.
    runs.back().Indices.Count = member.Indices.End() - runs.back().Indices.First;
  }
}

void MeshBatch::Reach(const Frustum& view, const Frustum& inner, const Mat4& toSpace, Bounds& reach) const {
  for (const Member& member : _members) {
    if (view.Touches(member.Box) && inner.Touches(member.Box)) reach.Encapsulate(member.Box.Transformed(toSpace));
  }
}

IndexRange MeshBatch::Span(const Frustum& volume, bool castersOnly) const {
  int first = std::numeric_limits<int>::max(), end = 0;
  for (const Member& member : _baked) {
    if ((castersOnly && !member.Piece.CastsShadow) || !volume.Touches(member.Box)) continue;
    first = std::min(first, member.Indices.First);
    end = std::max(end, member.Indices.First + member.Indices.Count);
  }
  // With no piece in the volume, `first` stays above `end` and the range is empty.
  return first < end ? IndexRange{first, end - first} : IndexRange{};
}

}  // namespace wd
