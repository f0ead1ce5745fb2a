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

void CulledGrid::FindSurface() {
  const IVec3 box = _solid.Size();
  _surface.assign(_solid.Words().size(), 0);
  _surfaceBefore.resize(_solid.Words().size());
  std::uint32_t count = 0;
  for (int z = 0; z < box.z; ++z) {
    for (int y = 0; y < box.y; ++y) {
      for (int word = 0; word < _solid.WordsPerRow(); ++word) {
        const int at = _solid.WordOf(y + box.y * z, word * WordBits);
        _surfaceBefore[at] = count;
        if (_solid.Words()[at] == 0) continue;
        _surface[at] = SurfaceOf(y, z, word);
        count += std::uint32_t(CountBits(_surface[at]));
      }
    }
  }
  _colors.resize(count);
}

/// The solid cells of the word that have an empty neighbour, or the outside, on some side.
Word CulledGrid::SurfaceOf(int y, int z, int word) const {
  const auto at = [&](int dy, int dz, int dWord) -> Word {
    const IVec3 cell{word + dWord, y + dy, z + dz};
    const bool inside = cell.x >= 0 && cell.x < _solid.WordsPerRow() && IsInside({0, cell.y, cell.z}, _solid.Size());
    return inside ? _solid.RowWord(cell.y + _solid.Size().y * cell.z, cell.x) : 0;
  };
  const Word solid = at(0, 0, 0);
  const Word before = solid << 1 | at(0, 0, -1) >> (WordBits - 1), after = solid >> 1 | at(0, 0, 1) << (WordBits - 1);
  const Word enclosed = before & after & at(-1, 0, 0) & at(1, 0, 0) & at(0, -1, 0) & at(0, 1, 0);
  return solid & ~enclosed;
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
    ForBits(_surface[at], [&](int bit) { *color++ = first[bit].color; });
  }
}

}  // namespace wd::Krumbel
