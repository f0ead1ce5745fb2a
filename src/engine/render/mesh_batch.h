#pragma once

#include <memory>
#include <vector>

#include "engine/geometry/mesh.h"
#include "engine/render/frustum.h"
#include "engine/render/texture.h"

namespace wd {

/// One sub-mesh as a renderer shows it in this frame.
struct MeshPiece {
  const Mesh* Source = nullptr;
  std::uint32_t Revision = 0;
  std::size_t SubMesh = 0;
  Mat4 ToWorld;
  Color Tint;
  Color Emission;
  float Gloss = 0;
  bool IsLit = true;
  bool IsTwoSided = false;
  bool CastsShadow = true;

  bool operator==(const MeshPiece&) const = default;
};

/// A vertex in world space that carries its material with it, so that unlike materials can share a draw call.
struct BatchVertex {
  Vec3 Position;
  Vec4 Normal;  // w is 1 for a lit surface, else 0
  Vec2 Uv;
  glm::u8vec4 Tint;
  glm::u8vec4 Finish;  // half the emission, and the gloss
};

struct BatchGeometry {
  std::vector<BatchVertex> Vertices;
  std::vector<std::uint32_t> Indices;
};

struct IndexRange {
  int First = 0;
  int Count = 0;

  int End() const { return First + Count; }
};

/// Baked indices, whether their pieces lie in the inner volume of `MeshBatch::Runs`, and whether wholly within its
/// reach of the eye.
struct IndexRun {
  IndexRange Indices;
  bool IsInside = false;
  bool IsNear = false;
};

/// Pieces that are drawn in one call. They are handed in anew each frame, and baked again only when they differ.
class MeshBatch {
 public:
  void BeginFrame();
  void Add(const MeshPiece& piece, const MeshPtr& mesh, const Bounds& worldBounds);

  bool IsEmpty() const { return _members.empty(); }
  const Bounds& WorldBounds() const { return _bounds; }
  bool IsBaked() const;
  void Bake(BatchGeometry& geometry);

  /// Of the baked indices, those from the first to the last piece within the volume.
  IndexRange Within(const Frustum& volume) const;
  IndexRange CastersWithin(const Frustum& volume) const;
  /// The pieces within the view, in as few runs as they allow, so that those in `inner` can be drawn apart from the
  /// others, and of those the ones that lie wholly within `reach` of `eye` apart again. A run may also hold pieces out
  /// of view.
  void Runs(const Frustum& view, const Frustum& inner, Vec3 eye, float reach, std::vector<IndexRun>& runs) const;
  /// Grows `reach` by the boxes of this frame's pieces within both volumes, as `toSpace` takes them.
  void Reach(const Frustum& view, const Frustum& inner, const Mat4& toSpace, Bounds& reach) const;

 private:
  struct Member {
    MeshPiece Piece;
    std::weak_ptr<Mesh> Life;  // tells a dead mesh from a new one at its address
    Bounds Box;
    IndexRange Indices;
  };

  IndexRange Span(const Frustum& volume, bool castersOnly) const;

  std::vector<Member> _members, _baked;
  std::vector<std::size_t> _inIndexOrder;  // of the baked
  Bounds _bounds;
};

}  // namespace wd
