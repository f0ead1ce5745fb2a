#include "voxel/meshing/greedy_sweep.h"

#include <algorithm>

#include "voxel/meshing/bit_rows.h"

namespace wd::Krumbel {
namespace {

constexpr int WordBits = SolidMask::WordBits;

/// Of the three kinds of slice, in cells and in words of rows.
int LargestSlice(IVec3 box) { return std::max({box.y * box.z, box.z * box.x, box.x * box.y}); }
int LargestPlane(IVec3 box) {
  int words = 0;
  for (int axis = 0; axis < 3; ++axis) {
    words = std::max(words, BitRow::WordsFor(box[(axis + 1) % 3]) * box[(axis + 2) % 3]);
  }
  return words;
}

}  // namespace

SliceMask::SliceMask(IVec3 box)
    : _behind(std::make_unique_for_overwrite<Word[]>(LargestPlane(box))),
      _before(std::make_unique_for_overwrite<Word[]>(LargestPlane(box))),
      _colors(std::make_unique_for_overwrite<std::uint32_t[]>(LargestSlice(box))) {}

int SliceMask::Sweep(const FaceFinder& faces, Slice slice, MaskRect* rects) {
  const std::optional<BoxSlice> inBox = faces.InBox(slice);
  if (!inBox) return 0;
  _slice = *inBox;
  MarkFaces(faces, _slice);

  _originI = faces.Origin()[(slice.axis + 1) % 3];
  _originJ = faces.Origin()[(slice.axis + 2) % 3];

  // Rectangles grow from their first cell in the order of the mask, row by row; a cut clears later bits too.
  int count = 0;
  for (int j = 0; j < _slice.height; ++j) {
    Word* before = PlaneRow(_before.get(), j);
    Word* behind = PlaneRow(_behind.get(), j);
    for (int word = 0; word < _slice.wordsPerRow; ++word) {
      while (const Word bits = before[word] | behind[word]) {
        const int i = word * WordBits + std::countr_zero(bits);
        const bool isBefore = BitRow::Test(before, i);
        CutRectangle(isBefore ? _before.get() : _behind.get(), isBefore ? -1 : 1, i, j, rects[count++]);
      }
    }
  }
  return count;
}

/// The bits where the layers before and behind the slice differ, and the colours of their solid cells.
void SliceMask::MarkFaces(const FaceFinder& faces, const BoxSlice& slice) {
  for (int j = 0; j < slice.height; ++j) {
    const Word* near = slice.hasNear ? faces.Row(slice, slice.near, j) : nullptr;
    const Word* far = slice.hasFar ? faces.Row(slice, slice.near + 1, j) : nullptr;
    Word* before = PlaneRow(_before.get(), j);
    Word* behind = PlaneRow(_behind.get(), j);
    std::uint32_t* colors = _colors.get() + std::ptrdiff_t(j) * slice.width;
    for (int word = 0; word < slice.wordsPerRow; ++word) {
      const Word nearBits = near ? near[word] : 0, farBits = far ? far[word] : 0;
      before[word] = nearBits & ~farBits;
      behind[word] = farBits & ~nearBits;
      const int first = word * WordBits;
      ForBits(before[word], [&](int bit) { colors[first + bit] = faces.ColorAt(slice, slice.near, first + bit, j); });
      ForBits(behind[word],
              [&](int bit) { colors[first + bit] = faces.ColorAt(slice, slice.near + 1, first + bit, j); });
    }
  }
}

/// Grows a rectangle from a face, first in width and then in height, and takes it out of its plane. Cells of the
/// plane's rows that are set have the colour of their face.
void SliceMask::CutRectangle(Word* plane, int normal, int i, int j, MaskRect& rect) {
  const std::ptrdiff_t rowWords = _slice.wordsPerRow, rowColors = _slice.width;
  Word* const first = plane + j * rowWords;
  const std::uint32_t* const colors = ColorRow(j) + i;
  const std::uint32_t color = *colors;
  // Runs are short: plain loops beat the library's unrolled ones here.
  const auto sameColors = [color](const std::uint32_t* from, int count) {
    int same = 0;
    while (same < count && from[same] == color) ++same;
    return same;
  };

  const int width = sameColors(colors, BitRow::RunLength(first, i, _slice.width - i));
  const int rows = _slice.height - j;
  int height = 1;
  if (const int shift = BitRow::ShiftOf(i); shift + width <= WordBits) {
    // Most rectangles lie within one word of each row.
    Word* const word = first + BitRow::WordOf(i);
    const Word span = BitRow::Span(shift, width);
    while (height < rows && (word[height * rowWords] & span) == span &&
           sameColors(colors + height * rowColors, width) == width) {
      ++height;
    }
    for (int row = 0; row < height; ++row) word[row * rowWords] &= ~span;
  } else {
    while (height < rows && BitRow::AllSet(first + height * rowWords, i, width) &&
           sameColors(colors + height * rowColors, width) == width) {
      ++height;
    }
    for (int row = 0; row < height; ++row) BitRow::Clear(first + row * rowWords, i, width);
  }

  rect.i = std::uint16_t(_originI + i);
  rect.j = std::uint16_t(_originJ + j);
  rect.width = std::uint16_t(width);
  rect.height = std::uint16_t(height);
  rect.face.color = color;
  rect.face.active = 0;
  rect.face.normal = normal;
}

}  // namespace wd::Krumbel
