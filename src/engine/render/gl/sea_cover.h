#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh_batch.h"

namespace wd {

/// The triangles of a still, opaque batch, welded where their corners are the very same point, and for each edge the
/// triangle that shares it. The rasteriser leaves no pixel centre between two triangles that share an edge, so there
/// the cover can be exact; only at the rim of a surface must it keep clear of the edge.
struct CoverMesh {
  static constexpr std::uint32_t None = ~std::uint32_t{0};

  std::vector<Vec3> Corners;
  std::vector<std::uint32_t> Indices;  // three a triangle
  std::vector<std::uint32_t> Across;   // for each edge of a triangle, from its corner k to k + 1, the other triangle

  void Build(const BatchGeometry& geometry);
  void Clear();
  std::size_t TriangleCount() const { return Indices.size() / 3; }
};

/// Which pixel centres of the frame the solids surely hide from the sea: those that a face lying wholly above the
/// water covers while the eye is above it, as a ray from the eye passes every point above the water before it meets
/// the water. No depths are needed, only a bit for each pixel.
class SeaCover {
 public:
  static constexpr int Tile = 64;  // pixels a side of the squares that a software rasteriser sorts triangles into

  /// Empties the cover. It stays empty unless the eye is above the water.
  void Begin(const Mat4& viewProjection, IVec2 screen, Vec3 eye, float seaLevel);
  /// The triangles of those ranges of its indices that were drawn.
  void Add(const CoverMesh& mesh, std::span<const IndexRange> drawn);

  IVec2 Size() const { return _screen; }
  const Mat4& ViewProjection() const { return _viewProjection; }
  /// A pixel counts from the bottom left, as the window's coordinates do.
  bool Covers(IVec2 pixel) const;
  /// Whether it covers every pixel of [low, high).
  bool CoversAll(IVec2 low, IVec2 high) const;
  /// The rectangles, in pixels, of the tiles that are not wholly covered, in as few as the tiles allow. The tiles are
  /// counted from the top, as a rasteriser lays out a window.
  void OpenAreas(std::vector<std::pair<IVec2, IVec2>>& areas) const;

 private:
  enum class Use : std::uint8_t { Unused, Exact, Rim };

  void Mark(const CoverMesh& mesh, std::size_t triangle);
  void Fill(const CoverMesh& mesh, std::size_t triangle);
  /// A convex polygon in window coordinates, wound as front faces are, and for each edge whether it keeps clear.
  void Fill(std::span<const glm::dvec2> polygon, std::span<const bool> keepsClear);
  /// Whether the triangle across the edge is filled exactly too.
  bool IsShared(const CoverMesh& mesh, std::size_t edge) const;
  void FillRow(int y, int first, int last);

  Mat4 _viewProjection{1};
  IVec2 _screen{0};
  int _words = 0;  // a row
  bool _isAboveWater = false;
  float _seaLevel = 0;
  std::vector<std::uint64_t> _bits;
  std::vector<Vec4> _clip, _clipped;
  std::vector<Use> _uses;
};

}  // namespace wd
