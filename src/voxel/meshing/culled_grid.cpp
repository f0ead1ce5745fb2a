#include "voxel/meshing/culled_grid.h"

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

/// Sets the origin, and the mask's size to the box's.
void CulledGrid::FindBox(const SolidMask& solid) {
  IVec3 low = _size, high{-1};
  for (int row = 0; row < solid.Rows(); ++row) {
    const std::span<const Word> words = solid.Row(row);
    const auto first = std::ranges::find_if(words, [](Word bits) { return bits != 0; });
    if (first == words.end()) continue;
    const auto last = std::find_if(words.rbegin(), words.rend(), [](Word bits) { return bits != 0; });
    const int firstX = int(first - words.begin()) * WordBits + std::countr_zero(*first);
    const int lastX = int(words.rend() - last) * WordBits - 1 - std::countl_zero(*last);
    low = glm::min(low, IVec3{firstX, row % _size.y, row / _size.y});
    high = glm::max(high, IVec3{lastX, row % _size.y, row / _size.y});
  }
  if (high.x < 0) return;
  _origin = low;
  _solid = SolidMask(high - low + 1);
}

void CulledGrid::CropMask(const SolidMask& solid) {
  const IVec3 box = _solid.Size();
  for (int z = 0; z < box.z; ++z) {
    for (int y = 0; y < box.y; ++y) {
      const Word* from = solid.Row(_origin.y + y + _size.y * (_origin.z + z)).data();
      const std::span<Word> to = _solid.Row(y + box.y * z);
      for (int word = 0; word < std::ssize(to); ++word) {
        to[word] = BitRow::Extract(from, _size.x, _origin.x + word * WordBits);
      }
      to.back() &= BitRow::Span(0, box.x - (std::ssize(to) - 1) * WordBits);  // a mask holds no bit past its rows
    }
  }
}

/// The surface holds the solid cells that have an empty neighbour, or the outside, on some side.
void CulledGrid::FindSurface() {
  const IVec3 box = _solid.Size();
  const int words = _solid.WordsPerRow();
  const std::ptrdiff_t layerWords = std::ptrdiff_t(box.y) * words;
  const std::vector<Word> outside(words, 0);
  _surface.assign(_solid.Words().size(), 0);
  _surfaceBefore.resize(_solid.Words().size());
  for (int axis = 0; axis < 3; ++axis) _surfaceInLayers[axis].assign(box[axis], 0);
  // Held in locals: the counts written below could otherwise be the fields, which would be read again each time.
  Word* surface = _surface.data();
  std::uint32_t* before = _surfaceBefore.data();
  int *const inX = _surfaceInLayers[0].data(), *const inY = _surfaceInLayers[1].data();
  int* const inZ = _surfaceInLayers[2].data();
  const Word* row = _solid.Words().data();
  std::uint32_t count = 0;
  for (int z = 0; z < box.z; ++z) {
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
        const Word cells = surface[word] = solid & ~enclosed;
        count += std::uint32_t(CountBits(cells));
        ForBits(cells, [&](int bit) { ++inX[word * WordBits + bit]; });
      }
      inY[y] += int(count - rowStart);
      inZ[z] += int(count - rowStart);
    }
  }
  _colors.resize(count);
}

/// The surface cells lie scattered over the grid, which hardly fits a cache: the cells of the words a few rows
/// ahead are fetched while those of this one are copied.
void CulledGrid::CopyColors(const std::vector<Voxel>& blocks) {
  constexpr int WordsAhead = 8;
  const IVec3 box = _solid.Size();
  const auto firstOf = [&](int at) {
    const int row = at / _solid.WordsPerRow(), x = at % _solid.WordsPerRow() * WordBits;
    return blocks.data() + ToIndex(_origin + IVec3{x, row % box.y, row / box.y}, _size);
  };
  _sharedColors.resize(_surface.size());
  std::uint32_t* color = _colors.data();
  for (int at = 0; at < std::ssize(_surface); ++at) {
    if (at + WordsAhead < std::ssize(_surface) && _surface[at + WordsAhead] != 0) {
      const Word ahead = _surface[at + WordsAhead];
      const Voxel* first = firstOf(at + WordsAhead);
      __builtin_prefetch(first + std::countr_zero(ahead));
      __builtin_prefetch(first + WordBits - 1 - std::countl_zero(ahead));
    }
    if (_surface[at] == 0) continue;
    const Voxel* first = firstOf(at);
    std::uint32_t* const copied = color;
    ForBits(_surface[at], [&](int bit) { *color++ = first[bit].color; });
    const bool shared = std::all_of(copied + 1, color, [&](std::uint32_t other) { return other == *copied; });
    _sharedColors[at] = shared ? *copied : MixedColors;
  }
}

}  // namespace wd::Krumbel
