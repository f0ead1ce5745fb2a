#include "voxel/meshing/greedy_sweep.h"

#include <algorithm>

namespace wd::Krumbel {
namespace {

constexpr int WordBits = SolidMask::WordBits;

int LargestSlice(IVec3 size) { return std::max({size.y * size.z, size.z * size.x, size.x * size.y}); }

}  // namespace

SliceMask::SliceMask(IVec3 size)
    : _size(size), _cells(LargestSlice(size)), _occupied((LargestSlice(size) + WordBits - 1) / WordBits) {}

int SliceMask::Sweep(const FaceFinder& faces, Slice slice, MaskRect* rects) {
  _width = _size[(slice.axis + 1) % 3];
  _height = _size[(slice.axis + 2) % 3];
  faces.MarkFaces(slice, _cells, _occupied);

  // Rectangles grow from their first cell in the order of the mask; a cut may clear later bits of the same word.
  int count = 0;
  for (int word = 0; word * WordBits < _width * _height; ++word) {
    while (const Word bits = _occupied[word]) rects[count++] = CutRectangle(word * WordBits + std::countr_zero(bits));
  }
  return count;
}

/// Grows a rectangle from a face, first in width and then in height, and takes it out of the mask.
MaskRect SliceMask::CutRectangle(int start) {
  const TempBlock face = _cells[start];
  const int i = start % _width, j = start / _width;
  const auto matches = [face](TempBlock other) { return face.Equals(other); };
  const auto row = [&](int above, int count) { return std::span(_cells).subspan(start + above * _width, count); };

  int width = 1, height = 1;
  while (i + width < _width && matches(_cells[start + width])) ++width;
  while (j + height < _height && std::ranges::all_of(row(height, width), matches)) ++height;
  for (int above = 0; above < height; ++above) Clear(start + above * _width, width);
  return {std::uint16_t(i), std::uint16_t(j), std::uint16_t(width), std::uint16_t(height), face};
}

void SliceMask::Clear(int start, int count) {
  std::ranges::fill(std::span(_cells).subspan(start, count), TempBlock{});
  for (int cell = start, end = start + count; cell < end;) {
    const int bit = cell % WordBits, taken = std::min(WordBits - bit, end - cell);
    const Word bits = taken == WordBits ? ~Word{0} : ((Word{1} << taken) - 1) << bit;
    _occupied[cell / WordBits] &= ~bits;
    cell += taken;
  }
}

}  // namespace wd::Krumbel
