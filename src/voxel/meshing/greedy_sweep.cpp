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
      _sameAsLeft(std::make_unique_for_overwrite<Word[]>(LargestPlane(box))),
      _sameAsAbove(std::make_unique_for_overwrite<Word[]>(LargestPlane(box))),
      _colors(std::make_unique<std::uint32_t[]>(LargestSlice(box))) {}

int SliceMask::Sweep(const FaceFinder& faces, Slice slice, MaskRect* rects) {
  const std::optional<BoxSlice> inBox = faces.InBox(slice);
  if (!inBox) return 0;
  _slice = *inBox;
  MarkFaces(faces, _slice);

  _originI = faces.Origin()[(slice.axis + 1) % 3];
  _originJ = faces.Origin()[(slice.axis + 2) % 3];

  // Rectangles grow from their first cell in the order of the mask, row by row; a cut clears later bits too.
  // The side of a face is picked by a load, not a branch: on noisy models it is a toss-up.
  Word* const planes[2]{_before.get(), _behind.get()};
  int count = 0;
  for (int j = 0; j < _slice.height; ++j) {
    Word* before = PlaneRow(_before, j);
    Word* behind = PlaneRow(_behind, j);
    for (int word = 0; word < _slice.wordsPerRow; ++word) {
      while (const Word bits = before[word] | behind[word]) {
        const int bit = std::countr_zero(bits), isBehind = int(behind[word] >> bit & 1);
        CutRectangle(planes[isBehind], 2 * isBehind - 1, word * WordBits + bit, j, rects[count++]);
      }
    }
  }
  return count;
}

void SliceMask::MarkFaces(const FaceFinder& faces, const BoxSlice& slice) {
  switch (slice.axis) {
    case 0:
      return MarkFacesAcross<0>(faces, slice);
    case 1:
      return MarkFacesAcross<1>(faces, slice);
    default:
      return MarkFacesAcross<2>(faces, slice);
  }
}

/// The bits where the layers before and behind the slice differ, then the colours of their solid cells.
template <int Axis>
void SliceMask::MarkFacesAcross(const FaceFinder& faces, const BoxSlice& slice) {
  const LayerRows nearRows = faces.Rows(slice, slice.near), farRows = faces.Rows(slice, slice.near + 1);
  const int words = slice.wordsPerRow;
  Word *const before = _before.get(), *const behind = _behind.get();
  for (int j = 0; j < slice.height; ++j) {
    const Word *near = nearRows.At(j), *far = farRows.At(j);
    for (int word = 0; word < words; ++word) {
      before[j * words + word] = near[word] & ~far[word];
      behind[j * words + word] = far[word] & ~near[word];
    }
  }
  MarkColors<Axis>(faces, slice);
}

/// Which faces share the colour of the last face before them in their row, and of the face at their place in the row
/// before. Most rows of a slice show no face.
template <int Axis>
void SliceMask::MarkColors(const FaceFinder& faces, const BoxSlice& slice) {
  const FaceFinder::LayerColors<Axis> layerColors = faces.Colors<Axis>();
  const int words = slice.wordsPerRow, width = slice.width;
  const Word *const before = _before.get(), *const behind = _behind.get();
  Word *const sameAsLeft = _sameAsLeft.get(), *const sameAsAbove = _sameAsAbove.get();
  for (int j = 0; j < slice.height; ++j) {
    std::uint32_t* const colors = _colors.get() + std::ptrdiff_t(j) * width;
    const std::uint32_t* const colorsAbove = colors - (j > 0 ? width : 0);  // a row matches itself at first
    std::uint32_t lastColor = 0;
    for (int word = 0, at = j * words; word < words; ++word, ++at) {
      const Word behindBits = behind[at], all = before[at] | behindBits;
      if (all == 0) continue;  // the merge reads nothing else of a word without faces
      const int first = word * WordBits;
      Word left = 0, above = 0;
      ForBits(all, [&](int bit) {
        const int i = first + bit;
        const std::uint32_t color = colors[i] = layerColors.At(slice.near + int(behindBits >> bit & 1), i, j);
        left |= Word{color == lastColor} << bit;
        above |= Word{color == colorsAbove[i]} << bit;
        lastColor = color;
      });
      sameAsLeft[at] = left;
      // Only where the cell above is a face too: a colour there may be left from an earlier slice.
      sameAsAbove[at] = j > 0 ? above & (before[at - words] | behind[at - words]) : 0;
    }
  }
}

/// Grows a rectangle from a face, first in width and then in height, and takes it out of its plane. Cells of the
/// plane's rows that are set have the colour of their face.
void SliceMask::CutRectangle(Word* plane, int normal, int i, int j, MaskRect& rect) {
  const std::ptrdiff_t rowWords = _slice.wordsPerRow;
  Word* const first = plane + j * rowWords;
  const Word* const sameAsLeft = PlaneRow(_sameAsLeft, j);
  const Word* const sameAsAbove = PlaneRow(_sameAsAbove, j);

  const int width = 1 + BitRow::RunLength(first, sameAsLeft, i + 1, _slice.width - i - 1);
  const int rows = _slice.height - j;
  int height = 1;
  if (const int shift = BitRow::ShiftOf(i); shift + width <= WordBits) {
    // Most rectangles lie within one word of each row.
    const auto word = std::ptrdiff_t(BitRow::WordOf(i));
    const Word span = BitRow::Span(shift, width);
    while (height < rows && (first[height * rowWords + word] & sameAsAbove[height * rowWords + word] & span) == span) {
      ++height;
    }
    for (int row = 0; row < height; ++row) first[row * rowWords + word] &= ~span;
  } else {
    while (height < rows && BitRow::AllSet(first + height * rowWords, sameAsAbove + height * rowWords, i, width)) {
      ++height;
    }
    for (int row = 0; row < height; ++row) BitRow::Clear(first + row * rowWords, i, width);
  }

  rect.i = std::uint16_t(_originI + i);
  rect.j = std::uint16_t(_originJ + j);
  rect.width = std::uint16_t(width);
  rect.height = std::uint16_t(height);
  rect.face.color = ColorRow(j)[i];
  rect.face.active = 0;
  rect.face.normal = normal;
}

}  // namespace wd::Krumbel
