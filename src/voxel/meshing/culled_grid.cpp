#include "voxel/meshing/culled_grid.h"

namespace wd::Krumbel {

using Word = SolidMask::Word;
constexpr int WordBits = SolidMask::WordBits;

CulledGrid::CulledGrid(const VoxelData& chunk)
    : _solid(chunk.Solid()), _surface(_solid.Words().size()), _surfaceBefore(_solid.Words().size()), _low(Size()) {
  const Voxel* blocks = chunk.Blocks().data();
  for (int z = 0; z < Size().z; ++z) {
    for (int y = 0; y < Size().y; ++y) {
      const int row = y + Size().y * z;
      for (int word = 0; word < _solid.WordsPerRow(); ++word) {
        const int at = _solid.WordOf(row, word * WordBits);
        _surfaceBefore[at] = std::uint32_t(_colors.size());
        if (_solid.Words()[at] == 0) continue;
        Include(y, z, word, _solid.Words()[at]);
        _surface[at] = SurfaceOf(y, z, word);
        const Voxel* first = blocks + std::ptrdiff_t(row) * Size().x + word * WordBits;
        ForBits(_surface[at], [&](int bit) { _colors.push_back(first[bit].color); });
      }
    }
  }
}

/// The solid cells of the word that have an empty neighbour, or the outside, on some side.
Word CulledGrid::SurfaceOf(int y, int z, int word) const {
  const auto at = [&](int dy, int dz, int dWord) -> Word {
    const IVec3 cell{word + dWord, y + dy, z + dz};
    const bool inside = cell.x >= 0 && cell.x < _solid.WordsPerRow() && IsInside({0, cell.y, cell.z}, Size());
    return inside ? _solid.RowWord(cell.y + Size().y * cell.z, cell.x) : 0;
  };
  const Word solid = at(0, 0, 0);
  const Word before = solid << 1 | at(0, 0, -1) >> (WordBits - 1), after = solid >> 1 | at(0, 0, 1) << (WordBits - 1);
  const Word enclosed = before & after & at(-1, 0, 0) & at(1, 0, 0) & at(0, -1, 0) & at(0, 1, 0);
  return solid & ~enclosed;
}

void CulledGrid::Include(int y, int z, int word, Word bits) {
  const int first = word * WordBits;
  _low = glm::min(_low, IVec3{first + std::countr_zero(bits), y, z});
  _high = glm::max(_high, IVec3{first + WordBits - 1 - std::countl_zero(bits), y, z});
}

}  // namespace wd::Krumbel
