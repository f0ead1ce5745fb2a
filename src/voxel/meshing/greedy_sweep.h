#pragma once

#include <memory>

#include "voxel/meshing/bit_rows.h"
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

/// The faces of one slice at a time, as two planes of bits, one for each side, and the colours of the cells that
/// hold a face. Merging clears the planes, ready for the next slice.
class SliceMask {
 public:
  /// Room for the largest slice of a box of that size.
  explicit SliceMask(IVec3 box);

  /// Writes the slice's rectangles from `rects` on, no more than it has faces, and returns their count.
  int Sweep(const FaceFinder& faces, Slice slice, MaskRect* rects);

 private:
  using Word = SolidMask::Word;

  void MarkFaces(const FaceFinder& faces, const BoxSlice& slice);
  template <int Axis>
  void MarkFacesAcross(const FaceFinder& faces, const BoxSlice& slice);
  template <int Axis, int Words>
  void MarkFacesAcross(const FaceFinder& faces, const BoxSlice& slice);
  template <int Axis, int Words>
  void MarkColors(const FaceFinder& faces, const BoxSlice& slice);
  template <int Words>
  struct Cutter;
  template <int Words>
  int CutRectangles(IVec2 origin, MaskRect* rects);
  /// The rows from 64 × `word` on that hold a face, a bit each.
  Word RowsWithFaces(int word) const { return _rowsWithFaces[word]; }
  Word* PlaneRow(const std::unique_ptr<Word[]>& plane, int j) const {
    return plane.get() + std::ptrdiff_t(j) * _slice.wordsPerRow;
  }

  BoxSlice _slice{};
  // Each slice writes the rows of its planes before it reads them, and a colour where a plane holds a face.
  std::unique_ptr<Word[]> _behind, _before;  // faces whose solid cell lies behind the slice (+1) or before it (-1)
  // Faces of the colour of the last face of their side before them in their row, and of the face at their place in
  // the row before, so that merging compares the colours of a whole run of faces at once. A rectangle only reads them
  // where the cell before, in the row or in the row above, is a face of its own: words without faces are left as they
  // were (cleared once), and a colour compared with one where no face lies may be left from an earlier slice.
  std::unique_ptr<Word[]> _sameAsLeft, _sameAsAbove;
  std::unique_ptr<std::uint32_t[]> _colors;  // cleared once: where no face lies, one left by an earlier slice
  std::unique_ptr<Word[]> _rowsWithFaces;    // a bit for each row of the slice
};

}  // namespace wd::Krumbel
