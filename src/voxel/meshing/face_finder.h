#pragma once

#include <string>

#include "voxel/meshing/culled_grid.h"

namespace wd::Krumbel {

/// The plane of faces between layers `position` and `position + 1` along an axis; the first lies at -1.
struct Slice {
  int axis = 0;
  int position = -1;
};

/// X + 1 slices across x come first, then Y + 1 across y and Z + 1 across z.
int SliceCount(IVec3 size);
Slice SliceOf(int number, IVec3 size);

/// A cell of a slice's mask: the face that shows there, if any.
struct TempBlock {
  std::uint32_t color : 24 = 0;
  std::uint32_t active : 1 = 0;
  int normal : 7 = 0;  // 0: no face; -1: the solid cell lies before the face along the axis; +1: behind it

  bool Equals(TempBlock other) const { return normal == other.normal && color == other.color; }
  std::string ToString() const;
};

/// Finds the faces of a slice 64 cells at a time, from two layers of the solid mask. Its cost follows the rows
/// that hold solid cells, not the grid's volume.
class FaceFinder {
 public:
  /// Turns the mask so that the layers across x are rows of words too.
  explicit FaceFinder(const CulledGrid& grid);

  int CountFaces(Slice slice) const;
  /// Puts the slice's faces in a mask of its cells, and sets their bits in `occupied`, one for each cell.
  void MarkFaces(Slice slice, std::span<TempBlock> cells, std::span<SolidMask::Word> occupied) const;

 private:
  using Word = SolidMask::Word;

  /// Where bit b of a word of faces lies: in the mask at `cell + b × cellStep`, in the grid at row `row + b ×
  /// rowStep` and column `x + b × xStep`. The cell behind lies `farRow` rows and `farX` columns on.
  struct FaceWord {
    Word nearOnly, farOnly;
    int cell, cellStep;
    int row, rowStep;
    int x, xStep;
    int farRow, farX;
  };

  IVec3 Size() const { return _grid.Size(); }
  void TransposeLayersAcrossX();
  /// The words of a layer across x that can hold solid cells.
  int FirstRowWord() const;
  int LastRowWord() const;
  template <class Visit>
  void ForFaceWords(Slice slice, Visit&& visit) const;

  const CulledGrid& _grid;
  int _wordsPerLayer;  // of a layer across x, which holds one bit for each row of the grid
  std::vector<Word> _xLayers;
};

}  // namespace wd::Krumbel
