#include "voxel/meshing/culled_grid.h"

#include <array>

#include "voxel/meshing/bit_rows.h"

namespace wd::Krumbel {

using Word = SolidMask::Word;
constexpr int WordBits = SolidMask::WordBits;

CulledGrid::CulledGrid(const VoxelData& chunk) : _size(chunk.Size()) {
  FindBox(chunk.Solid());
  CropMask(chunk.Solid());
  FindSurface();
  CopyColors(chunk.Blocks());
}

/// Sets the origin, and the mask's size to the box's. The cells along x that any row holds tell the box's extent
/// along x; the rows that hold any cell, its extent along y and z.
void CulledGrid::FindBox(const SolidMask& solid) {
  std::vector<Word> alongX(solid.WordsPerRow(), 0);
  int lowY = _size.y, highY = -1, lowZ = _size.z, highZ = -1;
  BitRow::WithRowWords(solid.WordsPerRow(), [&](auto rowWords) {
    constexpr int Words = decltype(rowWords)::value;
    const int words = Words > 0 ? Words : solid.WordsPerRow();
    std::array<Word, std::max(Words, 1)> held{};  // in registers, when the words of a row are known
    Word* const cells = Words > 0 ? held.data() : alongX.data();
    const Word* row = solid.Words().data();
    for (int z = 0; z < _size.z; ++z) {
      for (int y = 0; y < _size.y; ++y, row += words) {
        Word any = 0;
        for (int word = 0; word < words; ++word) {
          cells[word] |= row[word];
          any |= row[word];
        }
        if (any == 0) continue;
        lowY = std::min(lowY, y), highY = std::max(highY, y);
        lowZ = std::min(lowZ, z), highZ = z;
      }
    }
    if constexpr (Words > 0) std::ranges::copy(held, alongX.begin());
  });
  if (highZ < 0) return;
  const auto first = std::ranges::find_if(alongX, [](Word bits) { return bits != 0; });
  const auto last = std::find_if(alongX.rbegin(), alongX.rend(), [](Word bits) { return bits != 0; });
  const int lowX = int(first - alongX.begin()) * WordBits + std::countr_zero(*first);
  const int highX = int(alongX.rend() - last) * WordBits - 1 - std::countl_zero(*last);
  _origin = {lowX, lowY, lowZ};
  _solid = SolidMask(IVec3{highX, highY, highZ} - _origin + 1);
}

void CulledGrid::CropMask(const SolidMask& solid) {
  const IVec3 box = _solid.Size();
  const int firstWord = int(BitRow::WordOf(_origin.x));
  const bool aligned = BitRow::ShiftOf(_origin.x) == 0;  // the box's rows start words of the grid's
  const Word lastBits = BitRow::Span(0, box.x - (_solid.WordsPerRow() - 1) * WordBits);  // no bit past the rows
  BitRow::WithRowWords(_solid.WordsPerRow(), [&](auto rowWords) {
    constexpr int Words = decltype(rowWords)::value;
    const int words = Words > 0 ? Words : _solid.WordsPerRow();
    Word* to = _solid.Row(0).data();
    for (int z = 0; z < box.z; ++z) {
      const Word* from = solid.Row(_origin.y + _size.y * (_origin.z + z)).data();
      for (int y = 0; y < box.y; ++y, from += solid.WordsPerRow(), to += words) {
        for (int word = 0; word < words; ++word) {
          to[word] = aligned ? from[firstWord + word] : BitRow::Extract(from, _size.x, _origin.x + word * WordBits);
        }
        to[words - 1] &= lastBits;
      }
    }
  });
}

/// The surface holds the solid cells that have an empty neighbour, or the outside, on some side.
void CulledGrid::FindSurface() {
  _surface.assign(_solid.Words().size(), 0);
  _surfaceBefore.resize(_solid.Words().size());
  for (int axis = 0; axis < 3; ++axis) _surfaceInLayers[axis].assign(_solid.Size()[axis], 0);
  const std::uint32_t count =
      BitRow::WithRowWords(_solid.WordsPerRow(), [&](auto words) { return MarkSurface<decltype(words)::value>(); });
  _colors.resize(count);
}

/// `Words` is the words of a row, or 0 when it is known only from the mask. Returns the count of surface cells.
template <int Words>
std::uint32_t CulledGrid::MarkSurface() {
  const IVec3 box = _solid.Size();
  const int words = Words > 0 ? Words : _solid.WordsPerRow();
  const std::ptrdiff_t layerWords = std::ptrdiff_t(box.y) * words;
  const std::vector<Word> outside(words, 0);
  // Held in locals: the counts written below could otherwise be the fields, which would be read again each time.
  Word* surface = _surface.data();
  std::uint32_t* before = _surfaceBefore.data();
  int *const inX = _surfaceInLayers[0].data(), *const inY = _surfaceInLayers[1].data();
  int* const inZ = _surfaceInLayers[2].data();
  const Word* row = _solid.Words().data();
  std::uint32_t count = 0;
  for (int z = 0; z < box.z; ++z) {
    const std::uint32_t layerStart = count;
    for (int y = 0; y < box.y; ++y, row += words, surface += words, before += words) {
      const Word* below = y > 0 ? row - words : outside.data();
      const Word* above = y + 1 < box.y ? row + words : outside.data();
      const Word* front = z > 0 ? row - layerWords : outside.data();
      const Word* back = z + 1 < box.z ? row + layerWords : outside.data();
      const std::uint32_t rowStart = count;
      for (int word = 0; word < words; ++word) {
        before[word] = count;
        const Word solid = row[word];
        if (solid == 0) continue;
        // The cells whose neighbour is solid before them along x, and after them.
        const Word solidBefore = solid << 1 | (word > 0 ? row[word - 1] >> (WordBits - 1) : 0);
        const Word solidAfter = solid >> 1 | (word + 1 < words ? row[word + 1] << (WordBits - 1) : 0);
        const Word enclosed = solidBefore & solidAfter & below[word] & above[word] & front[word] & back[word];
        // Counted cell by cell, as the layers across x need them so.
        ForBits(surface[word] = solid & ~enclosed, [&](int bit) {
          ++inX[word * WordBits + bit];
          ++count;
        });
      }
      inY[y] += int(count - rowStart);
    }
    inZ[z] = int(count - layerStart);
  }
  return count;
}

namespace {

/// The first voxel in the grid of each row of the box in turn, found without a division.
class RowStarts {
 public:
  RowStarts(const Voxel* first, IVec3 grid, int rowsInLayer)
      : _first(first), _step(grid.x), _layerStep(std::ptrdiff_t(grid.x) * (grid.y - rowsInLayer)), _rows(rowsInLayer) {}

  const Voxel* First() const { return _first; }
  void Next() {
    _first += _step;
    if (++_row == _rows) _first += _layerStep, _row = 0;
  }

 private:
  const Voxel* _first;
  std::ptrdiff_t _step, _layerStep;
  int _rows, _row = 0;
};

}  // namespace

/// The surface cells lie scattered over the grid, which hardly fits a cache: the cells of the rows a few ahead are
/// fetched while those of this one are copied.
void CulledGrid::CopyColors(const std::vector<Voxel>& blocks) {
  constexpr int RowsAhead = 8;
  const int words = _solid.WordsPerRow(), rows = _solid.Rows();
  RowStarts row(blocks.data() + ToIndex(_origin, _size), _size, _solid.Size().y), ahead = row;
  for (int skipped = 0; skipped < RowsAhead; ++skipped) ahead.Next();
  _sharedColors.resize(_surface.size());
  std::uint32_t* color = _colors.data();
  const Word* surface = _surface.data();
  for (int at = 0, number = 0; number < rows; ++number, row.Next(), ahead.Next()) {
    for (int word = 0; word < words; ++word, ++at) {
      if (number + RowsAhead < rows && surface[at + RowsAhead * words] != 0) {
        const Word cells = surface[at + RowsAhead * words];
        const Voxel* first = ahead.First() + word * WordBits;
        __builtin_prefetch(first + std::countr_zero(cells));
        __builtin_prefetch(first + WordBits - 1 - std::countl_zero(cells));
      }
      if (surface[at] == 0) continue;
      const Voxel* first = row.First() + word * WordBits;
      const std::uint32_t one = first[std::countr_zero(surface[at])].color;
      std::uint32_t differs = 0;  // the bits in which any colour of the word differs from the first
      ForBits(surface[at], [&](int bit) {
        const std::uint32_t copied = *color++ = first[bit].color;
        differs |= copied ^ one;
      });
      _sharedColors[at] = differs == 0 ? one : MixedColors;
    }
  }
}

}  // namespace wd::Krumbel
