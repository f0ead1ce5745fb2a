#include "voxel/meshing/face_finder.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace wd::Krumbel {
namespace {

using Word = SolidMask::Word;
constexpr int WordBits = SolidMask::WordBits;
using Block = std::array<Word, SolidMask::WordBits>;

/// Bit j of word i becomes bit i of word j, by swapping ever smaller blocks across the diagonal.
void Transpose(Block& block) {
  Word low = 0x00000000ffffffff;
  for (int half = 32; half != 0; half >>= 1, low ^= low << half) {
    for (int i = 0; i < WordBits; i = ((i | half) + 1) & ~half) {
      const Word swapped = ((block[i] >> half) ^ block[i | half]) & low;
      block[i] ^= swapped << half;
      block[i | half] ^= swapped;
    }
  }
}

}  // namespace

std::string TempBlock::ToString() const {
  const Color tint = Rgb(color);
  return fmt::format("Color: RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f}), Active: {}, Normal: {}", tint.r, tint.g, tint.b,
                     tint.a, int(active), int(normal));
}

int SliceCount(IVec3 size) { return size.x + size.y + size.z + 3; }

Slice SliceOf(int number, IVec3 size) {
  int axis = 0;
  while (axis < 2 && number > size[axis]) number -= size[axis++] + 1;
  return {axis, number - 1};
}

FaceFinder::FaceFinder(const CulledGrid& grid)
    : _grid(grid), _wordsPerLayer((grid.Solid().Rows() + WordBits - 1) / WordBits) {
  TransposeLayersAcrossX();
}

void FaceFinder::TransposeLayersAcrossX() {
  const SolidMask& solid = _grid.Solid();
  const int width = Size().x;
  _xLayers.assign(std::size_t(width) * _wordsPerLayer, 0);
  if (_grid.Low().x > _grid.High().x) return;
  Block block;
  for (int rows = FirstRowWord(); rows <= LastRowWord(); ++rows) {
    for (int word = _grid.Low().x / WordBits; word <= _grid.High().x / WordBits; ++word) {
      const int first = rows * WordBits, count = std::min(WordBits, solid.Rows() - first);
      block.fill(0);
      for (int i = 0; i < count; ++i) block[i] = solid.RowWord(first + i, word);
      if (std::ranges::all_of(block, [](Word bits) { return bits == 0; })) continue;
      Transpose(block);
      const int firstX = word * WordBits;
      for (int x = firstX; x < std::min(width, firstX + WordBits); ++x) {
        _xLayers[std::size_t(x) * _wordsPerLayer + rows] = block[x - firstX];
      }
    }
  }
}

int FaceFinder::FirstRowWord() const { return (_grid.Low().y + Size().y * _grid.Low().z) / WordBits; }
int FaceFinder::LastRowWord() const { return (_grid.High().y + Size().y * _grid.High().z) / WordBits; }

template <class Visit>
void FaceFinder::ForFaceWords(Slice slice, Visit&& visit) const {
  const SolidMask& solid = _grid.Solid();
  const IVec3 size = Size();
  const int near = slice.position, far = near + 1;
  const bool hasNear = near >= _grid.Low()[slice.axis], hasFar = far <= _grid.High()[slice.axis];
  if (!hasNear && !hasFar) return;
  const auto faceWord = [&](Word nearBits, Word farBits) {
    nearBits = hasNear ? nearBits : 0;
    farBits = hasFar ? farBits : 0;
    return std::pair{nearBits & ~farBits, farBits & ~nearBits};
  };

  if (slice.axis == 0) {
    const Word* nearLayer = _xLayers.data() + std::ptrdiff_t(hasNear ? near : far) * _wordsPerLayer;
    const Word* farLayer = _xLayers.data() + std::ptrdiff_t(hasFar ? far : near) * _wordsPerLayer;
    for (int rows = FirstRowWord(); rows <= LastRowWord(); ++rows) {
      const auto [nearOnly, farOnly] = faceWord(nearLayer[rows], farLayer[rows]);
      if ((nearOnly | farOnly) == 0) continue;
      const int first = rows * WordBits;
      visit(FaceWord{nearOnly, farOnly, first, 1, first, 1, near, 0, 0, 1});
    }
    return;
  }

  // Across y the rows of a layer follow z, across z they follow y; a row's bits follow x either way.
  const bool acrossY = slice.axis == 1;
  const int firstLine = acrossY ? _grid.Low().z : _grid.Low().y, lastLine = acrossY ? _grid.High().z : _grid.High().y;
  const int farStep = acrossY ? 1 : size.y;
  for (int line = firstLine; line <= lastLine; ++line) {
    const int nearRow = acrossY ? near + size.y * line : line + size.y * near;
    for (int word = _grid.Low().x / WordBits; word <= _grid.High().x / WordBits; ++word) {
      const auto [nearOnly, farOnly] =
          faceWord(hasNear ? solid.RowWord(nearRow, word) : 0, hasFar ? solid.RowWord(nearRow + farStep, word) : 0);
      if ((nearOnly | farOnly) == 0) continue;
      const int x = word * WordBits;
      const FaceWord faces = acrossY ? FaceWord{nearOnly, farOnly, line + size.z * x, size.z, nearRow, 0, x, 1, 1, 0}
                                     : FaceWord{nearOnly, farOnly, x + size.x * line, 1, nearRow, 0, x, 1, size.y, 0};
      visit(faces);
    }
  }
}

int FaceFinder::CountFaces(Slice slice) const {
  int count = 0;
  ForFaceWords(slice, [&](const FaceWord& word) { count += std::popcount(word.nearOnly | word.farOnly); });
  return count;
}

void FaceFinder::MarkFaces(Slice slice, std::span<TempBlock> cells, std::span<Word> occupied) const {
  ForFaceWords(slice, [&](const FaceWord& word) {
    const auto markSide = [&](Word faces, int normal, int farRow, int farX) {
      ForBits(faces, [&](int bit) {
        const int cell = word.cell + bit * word.cellStep;
        const std::uint32_t color =
            _grid.ColorAt(word.row + bit * word.rowStep + farRow, word.x + bit * word.xStep + farX);
        cells[cell] = {color, 0, normal};
        occupied[cell / WordBits] |= Word{1} << (cell % WordBits);
      });
    };
    markSide(word.nearOnly, -1, 0, 0);
    markSide(word.farOnly, 1, word.farRow, word.farX);
  });
}

}  // namespace wd::Krumbel
