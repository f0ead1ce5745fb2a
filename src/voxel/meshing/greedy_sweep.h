#pragma once

#include "voxel/meshing/face_finder.h"

namespace wd::Krumbel {

struct MeshQuad {
  Vec3 bottomLeft, topLeft, topRight, bottomRight;
  TempBlock mask;

  float Area() const { return glm::distance(bottomLeft, topLeft) * glm::distance(bottomLeft, bottomRight); }
};

using Quads = std::vector<MeshQuad>;

/// A merged rectangle of a slice's mask, in its cells: i along axis + 1, j along axis + 2.
struct MaskRect {
  std::uint16_t i, j, width, height;
  TempBlock face;

  MeshQuad ToQuad(Slice slice) const;
};

/// Inline, for the mesh job writes every quad of a mesh through it.
inline MeshQuad MaskRect::ToQuad(Slice slice) const {
  const int u = (slice.axis + 1) % 3, v = (slice.axis + 2) % 3;
  Vec3 base{-0.5f}, across, up;
  base[slice.axis] += float(slice.position + 1);
  base[u] += float(i);
  base[v] += float(j);
  across[u] = float(width);
  up[v] = float(height);
  return {base, base + across, base + across + up, base + up, face};
}

/// The faces of one slice at a time, merged into rectangles. Merging leaves it empty, ready for the next.
class SliceMask {
 public:
  /// Room for the largest slice of a grid of that size.
  explicit SliceMask(IVec3 size);

  /// Writes the slice's rectangles from `rects` on, no more than it has faces, and returns their count.
  int Sweep(const FaceFinder& faces, Slice slice, MaskRect* rects);

 private:
  using Word = SolidMask::Word;

  MaskRect CutRectangle(int start);
  void Clear(int start, int count);

  IVec3 _size;
  int _width = 0, _height = 0;  // of the slice under way
  std::vector<TempBlock> _cells;
  std::vector<Word> _occupied;  // a bit for each cell that holds a face
};

}  // namespace wd::Krumbel
