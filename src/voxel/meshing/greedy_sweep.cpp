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

/// The height of a rectangle that spans words of its rows, which it clears.
int CutAcrossWords(SolidMask::Word* row, const SolidMask::Word* sameAsAbove, std::ptrdiff_t rowWords, int rows, int i,
                   int width) {
  int height = 1;
  while (height < rows && BitRow::AllSet(row + height * rowWords, sameAsAbove + height * rowWords, i, width)) ++height;
  for (int at = 0; at < height; ++at) BitRow::Clear(row + at * rowWords, i, width);
  return height;
}

/// Takes the colours of the faces of one side in a word of a row, whose lowest bit is cell `first`, and notes those
/// that match the last face of that side before them and the face above them. `row` gives the colours of the cells
/// of the row in that side's layer.
template <class Row>
[[gnu::always_inline]] inline void MarkLine(SolidMask::Word faces, int first, const Row& row, std::uint32_t* colors,
                                            const std::uint32_t* colorsAbove, std::uint32_t& last,
                                            SolidMask::Word& left, SolidMask::Word& above) {
  for (; faces != 0; faces &= faces - 1) {
    const int bit = std::countr_zero(faces), i = first + bit;
    const std::uint32_t color = colors[i] = row.At(i);
    left |= SolidMask::Word{color == last} << bit;
    above |= SolidMask::Word{color == colorsAbove[i]} << bit;
    last = color;
  }
}

}  // namespace

/// Grows rectangles from faces, first in width and then in height, and takes them out of their planes. Cells of a
/// plane's rows that are set have the colour of their face; no row has a bit set past its width. Made for each slice,
/// so that what it reads stays in registers while the planes change.
template <int Words>
struct SliceMask::Cutter {
  const Word *sameAsLeft, *sameAsAbove;
  const std::uint32_t* colors;
  std::ptrdiff_t wordsPerRow;  // of the slice, when `Words` is 0
  int width, height, originI, originJ;

  std::ptrdiff_t RowWords() const { return Words > 0 ? Words : wordsPerRow; }

  /// Written field by field: a face put together in a register first would be read back from memory half written.
  [[gnu::always_inline]] void Cut(Word* plane, int normal, int i, int j, MaskRect& rect) const {
    const std::ptrdiff_t rowWords = RowWords(), word = BitRow::WordOf(i), at = j * rowWords + word;
    const int shift = BitRow::ShiftOf(i), rows = height - j;
    Word* const first = plane + at;
    // Most rectangles lie within one word of each row.
    int across = std::countr_one((first[0] & sameAsLeft[at]) >> shift | 1);
    if (shift + across == WordBits && word + 1 < rowWords) {
      across = 1 + BitRow::RunLength(first - word, sameAsLeft + at - word, i + 1, width - i - 1);
    }
    int up = 1;
    if (shift + across <= WordBits) {
      const Word span = BitRow::Span(shift, across);
      while (up < rows && (first[up * rowWords] & sameAsAbove[at + up * rowWords] & span) == span) ++up;
      for (int row = 0; row < up; ++row) first[row * rowWords] &= ~span;
    } else {
      up = CutAcrossWords(first - word, sameAsAbove + at - word, rowWords, rows, i, across);
    }
    rect.i = std::uint16_t(originI + i);
    rect.j = std::uint16_t(originJ + j);
    rect.width = std::uint16_t(across);
    rect.height = std::uint16_t(up);
    rect.face.color = colors[j * width + i];
    rect.face.active = 0;
    rect.face.normal = normal;
  }
};

SliceMask::SliceMask(IVec3 box)
    : _behind(std::make_unique_for_overwrite<Word[]>(LargestPlane(box))),
      _before(std::make_unique_for_overwrite<Word[]>(LargestPlane(box))),
      _sameAsLeft(std::make_unique<Word[]>(LargestPlane(box))),
      _sameAsAbove(std::make_unique<Word[]>(LargestPlane(box))),
      _colors(std::make_unique<std::uint32_t[]>(LargestSlice(box))),
      _rowsWithFaces(std::make_unique_for_overwrite<Word[]>(BitRow::WordsFor(std::max({box.x, box.y, box.z})))) {}

int SliceMask::Sweep(const FaceFinder& faces, Slice slice, MaskRect* rects) {
  const std::optional<BoxSlice> inBox = faces.InBox(slice);
  if (!inBox) return 0;
  _slice = *inBox;
  MarkFaces(faces, _slice);

  const IVec3 origin = faces.Origin();
  const IVec2 originInSlice{origin[(slice.axis + 1) % 3], origin[(slice.axis + 2) % 3]};
  return BitRow::WithRowWords(_slice.wordsPerRow,
                              [&](auto words) { return CutRectangles<decltype(words)::value>(originInSlice, rects); });
}

/// `Words` is the words of a row, or 0 when it is known only from the slice.
template <int Words>
int SliceMask::CutRectangles(IVec2 origin, MaskRect* rects) {
  const Cutter<Words> cutter{_sameAsLeft.get(), _sameAsAbove.get(), _colors.get(), _slice.wordsPerRow,
                             _slice.width,      _slice.height,      origin.x,      origin.y};
  const int words = Words > 0 ? Words : _slice.wordsPerRow;

  // Rectangles grow from their first cell in the order of the mask, row by row; a cut clears later bits too.
  // The side of a face is picked by a load, not a branch: on noisy models it is a toss-up.
  Word* const planes[2]{_before.get(), _behind.get()};
  int count = 0;
  for (int rowWord = 0; rowWord < BitRow::WordsFor(_slice.height); ++rowWord) {
    for (Word rows = RowsWithFaces(rowWord); rows != 0; rows &= rows - 1) {
      const int j = rowWord * WordBits + std::countr_zero(rows);
      const Word* before = planes[0] + std::ptrdiff_t(j) * words;
      const Word* behind = planes[1] + std::ptrdiff_t(j) * words;
      for (int word = 0; word < words; ++word) {
        while (const Word bits = before[word] | behind[word]) {
          const int bit = std::countr_zero(bits), isBehind = int(behind[word] >> bit & 1);
          cutter.Cut(planes[isBehind], 2 * isBehind - 1, word * WordBits + bit, j, rects[count++]);
        }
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

template <int Axis>
void SliceMask::MarkFacesAcross(const FaceFinder& faces, const BoxSlice& slice) {
  BitRow::WithRowWords(slice.wordsPerRow,
                       [&](auto words) { MarkFacesAcross<Axis, decltype(words)::value>(faces, slice); });
}

/// The bits where the layers before and behind the slice differ, then the colours of their solid cells. `Words` is
/// the words of a row, or 0 when it is known only from the slice.
template <int Axis, int Words>
void SliceMask::MarkFacesAcross(const FaceFinder& faces, const BoxSlice& slice) {
  const LayerRows nearRows = faces.Rows(slice, slice.near), farRows = faces.Rows(slice, slice.near + 1);
  const int words = Words > 0 ? Words : slice.wordsPerRow;
  Word *const before = _before.get(), *const behind = _behind.get(), *const rows = _rowsWithFaces.get();
  for (int firstRow = 0; firstRow < slice.height; firstRow += WordBits) {
    Word withFaces = 0;
    for (int j = firstRow, end = std::min(slice.height, firstRow + WordBits); j < end; ++j) {
      const Word *near = nearRows.At(j), *far = farRows.At(j);
      Word any = 0;
      for (int word = 0; word < words; ++word) {
        const Word nearCells = near[word], farCells = far[word];  // read once: the planes might overlap them
        any |= nearCells ^ farCells;
        before[j * words + word] = nearCells & ~farCells;
        behind[j * words + word] = farCells & ~nearCells;
      }
      withFaces |= Word{any != 0} << (j - firstRow);
    }
    rows[BitRow::WordOf(firstRow)] = withFaces;
  }
  MarkColors<Axis, Words>(faces, slice);
}

/// Which faces share the colour of the face before them in their row, and of the face at their place in the row
/// before, where those are faces of the same side. Most rows of a slice show no face. The faces of a side in a row
/// are cells of one line of a layer, whose words are found once for the row.
template <int Axis, int Words>
void SliceMask::MarkColors(const FaceFinder& faces, const BoxSlice& slice) {
  const FaceFinder::LayerColors<Axis> layerColors = faces.Colors<Axis>();
  const int words = Words > 0 ? Words : slice.wordsPerRow, width = slice.width;
  const Word *const before = _before.get(), *const behind = _behind.get();
  Word *const sameAsLeft = _sameAsLeft.get(), *const sameAsAbove = _sameAsAbove.get();
  for (int rowWord = 0; rowWord < BitRow::WordsFor(slice.height); ++rowWord) {
    for (Word rows = RowsWithFaces(rowWord); rows != 0; rows &= rows - 1) {
      const int j = rowWord * WordBits + std::countr_zero(rows);
      std::uint32_t* const colors = _colors.get() + std::ptrdiff_t(j) * width;
      const std::uint32_t* const colorsAbove = colors - (j > 0 ? width : 0);  // a row matches itself at first
      const auto nearRow = layerColors.Row(slice.near, j), farRow = layerColors.Row(slice.near + 1, j);
      std::uint32_t lastNear = 0, lastFar = 0;  // carried from word to word
      for (int word = 0, at = j * words; word < words; ++word, ++at) {
        const int first = word * WordBits;
        // The merge reads nothing else of a word without faces.
        Word left = 0, above = 0;
        MarkLine(before[at], first, nearRow, colors, colorsAbove, lastNear, left, above);
        MarkLine(behind[at], first, farRow, colors, colorsAbove, lastFar, left, above);
        sameAsLeft[at] = left;
        sameAsAbove[at] = above;
      }
    }
  }
}

}  // namespace wd::Krumbel
