#pragma once

#include <optional>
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

/// A slice in the box of the solid cells. Its mask has `height` rows of `width` cells, i along axis + 1 and j along
/// axis + 2, each row in words of its own.
struct BoxSlice {
  int axis, near;  // the layer before the slice, -1 before the first
  int width, height, wordsPerRow;
};

/// Row j of a layer of the mask starts at first + j × stride.
struct LayerRows {
  const SolidMask::Word* first;
  std::ptrdiff_t stride;

  const SolidMask::Word* At(int j) const { return first + j * stride; }
};

/// The layers of the box across each axis, as rows of words along the next axis, so that a slice's faces are the
/// bits where two layers differ, 64 cells at a time. Its cost follows the box of the solid cells, not the grid.
class FaceFinder {
 public:
  using Word = SolidMask::Word;

  /// Turns the mask so that the layers across x and y are rows of words too, across the workers if asked.
  FaceFinder(const CulledGrid& grid, bool inParallel);

  /// None when the slice lies outside the box, where it shows no face.
  std::optional<BoxSlice> InBox(Slice slice) const;
  /// At least as many as the slice shows faces: each surface cell of its two layers can show one there.
  int FaceRoom(Slice slice) const;
  /// The rows of a layer across the slice's axis; those of a layer outside the box read as empty.
  LayerRows Rows(const BoxSlice& slice, int layer) const {
    if (layer < 0 || layer >= Box()[slice.axis]) return {_emptyRow.data(), 0};
    const std::ptrdiff_t words = slice.wordsPerRow;
    switch (slice.axis) {
      case 0:
        return {_xLayers.data() + layer * words, Box().x * words};
      case 1:
        return {_yLayers.data() + std::ptrdiff_t(layer) * Box().x * words, words};
      default:
        return {_grid.Solid().Words().data() + std::ptrdiff_t(layer) * Box().y * words, words};
    }
  }
  /// Of the solid cells of a layer across `Axis`, by their place i, j in it.
  template <int Axis>
  struct LayerColors {
    CulledGrid::SurfaceColors colors;

    static constexpr IVec3 Cell(int layer, int i, int j) {
      return Axis == 0 ? IVec3{layer, i, j} : Axis == 1 ? IVec3{j, layer, i} : IVec3{i, j, layer};
    }
    /// Row j of a layer, by i.
    CulledGrid::SurfaceLine<(Axis + 1) % 3> Row(int layer, int j) const { return {colors, Cell(layer, 0, j)}; }
  };
  template <int Axis>
  LayerColors<Axis> Colors() const {
    return {_grid.Colors()};
  }
  IVec3 Origin() const { return _grid.Origin(); }

 private:
  IVec3 Box() const { return _grid.Solid().Size(); }

  const CulledGrid& _grid;
  // The mask's own rows serve across z. Rows along y are kept z by z, and within each z x by x; rows along z, y by y
  // and within each y x by x.
  std::vector<Word> _xLayers;
  std::vector<Word> _yLayers;
  std::vector<Word> _emptyRow;
};

}  // namespace wd::Krumbel
