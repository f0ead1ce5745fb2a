#pragma once

#include <array>

#include "voxel/model/voxel_data.h"

namespace wd::Krumbel {

/// What a mesh job reads of a grid: the solid mask of the box round its solid cells, and the colours of the solid
/// cells that can show a face, those with an empty neighbour. Cells of the box count from its lowest corner.
class CulledGrid {
 public:
  /// Made on the main thread, so that the job never sees the live grid.
  explicit CulledGrid(const VoxelData& chunk);

  /// Of the whole grid.
  IVec3 Size() const { return _size; }
  /// The box's lowest cell in the grid.
  IVec3 Origin() const { return _origin; }
  /// The mask of the box; empty when the grid has no solid cell.
  const SolidMask& Solid() const { return _solid; }
  /// How many surface cells a layer of the box across an axis holds; 0 outside the box.
  int SurfaceInLayer(int axis, int layer) const {
    const std::vector<int>& counts = _surfaceInLayers[axis];
    return layer >= 0 && layer < std::ssize(counts) ? counts[layer] : 0;
  }
  /// Of a solid cell on the surface.
  std::uint32_t ColorAt(IVec3 cell) const { return Colors().At(cell); }

  /// The colours of the surface cells, to be held in a local while many are read, so that writes elsewhere do not
  /// make the compiler fetch its fields again.
  struct SurfaceColors {
    const std::uint32_t *shared, *before, *colors;
    const SolidMask::Word* surface;
    int rows, wordsPerRow;  // rows of a layer across z

    /// Most words of a model hold cells of one colour, which they keep at hand.
    std::uint32_t At(IVec3 cell) const {
      return InWord((cell.y + rows * cell.z) * wordsPerRow + cell.x / SolidMask::WordBits,
                    cell.x % SolidMask::WordBits);
    }
    std::uint32_t InWord(std::ptrdiff_t word, int bit) const {
      if (const std::uint32_t one = shared[word]; one != MixedColors) return one;
      const SolidMask::Word below = (SolidMask::Word{1} << bit) - 1;
      return colors[before[word] + CountBits(surface[word] & below)];
    }
  };
  SurfaceColors Colors() const {
    return {_sharedColors.data(), _surfaceBefore.data(), _colors.data(),
            _surface.data(),      _solid.Size().y,       _solid.WordsPerRow()};
  }

  /// The surface colours of a line of cells along `Axis` from `start` on, by their step from it: where they lie in
  /// the words is worked out once for the line, not for each cell.
  template <int Axis>
  struct SurfaceLine {
    const SurfaceColors& colors;
    std::ptrdiff_t first, stride;  // the word of `start`; along y or z, the words from one cell to the next
    int bit;                       // of `start`

    /// A line that starts outside the box may be made, but holds no cell to ask for.
    SurfaceLine(const SurfaceColors& of, IVec3 start)
        : colors(of),
          first((start.y + std::ptrdiff_t(of.rows) * start.z) * of.wordsPerRow +
                int(unsigned(start.x) / SolidMask::WordBits)),
          stride(Axis == 1 ? of.wordsPerRow : std::ptrdiff_t(of.rows) * of.wordsPerRow),
          bit(int(unsigned(start.x) % SolidMask::WordBits)) {}

    std::uint32_t At(int step) const {
      if constexpr (Axis == 0) {
        const auto x = unsigned(bit + step);
        return colors.InWord(first + x / SolidMask::WordBits, int(x % SolidMask::WordBits));
      } else {
        return colors.InWord(first + step * stride, bit);
      }
    }
  };

 private:
  void FindBox(const SolidMask& solid);
  void CropMask(const SolidMask& solid);
  void FindSurface();
  template <int Words>
  std::uint32_t MarkSurface();
  void CopyColors(const std::vector<Voxel>& blocks);

  IVec3 _size, _origin{0};
  SolidMask _solid;
  std::vector<SolidMask::Word> _surface;                           // like the mask's words
  std::vector<std::uint32_t> _surfaceBefore;                       // surface cells before each word
  std::vector<std::uint32_t> _colors;                              // of the surface cells, in the order of the cells
  static constexpr std::uint32_t MixedColors = ~std::uint32_t{0};  // no colour has more than 24 bits
  std::vector<std::uint32_t> _sharedColors;  // of the surface cells of each word, when they have one
  std::array<std::vector<int>, 3> _surfaceInLayers;
};

}  // namespace wd::Krumbel
