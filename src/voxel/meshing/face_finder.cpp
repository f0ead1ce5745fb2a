#include "voxel/meshing/face_finder.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/core/jobs.h"

#include "voxel/meshing/bit_rows.h"

namespace wd::Krumbel {
namespace {

using Word = SolidMask::Word;
constexpr int WordBits = SolidMask::WordBits;
using Block = std::array<Word, SolidMask::WordBits>;

/// The lower `Half` bits of each run of 2 × `Half` bits.
template <int Half>
constexpr Word LowHalves() {
  Word low = 0;
  for (int bit = 0; bit < WordBits; bit += 2 * Half) low |= BitRow::Span(bit, Half);
  return low;
}

/// Swaps the upper halves of words i with the lower halves of words i + `Half`, in runs of `Half` words side by side
/// that the compiler takes two at a time.
template <int Half>
void SwapAcross(Block& block) {
  for (int run = 0; run < WordBits; run += 2 * Half) {
    for (int i = run; i < run + Half; ++i) {
      const Word swapped = ((block[i] >> Half) ^ block[i + Half]) & LowHalves<Half>();
      block[i] ^= swapped << Half;
      block[i + Half] ^= swapped;
    }
  }
}

/// Bit j of word i becomes bit i of word j, by swapping ever smaller blocks across the diagonal.
void Transpose(Block& block) {
  SwapAcross<32>(block);
  SwapAcross<16>(block);
  SwapAcross<8>(block);
  SwapAcross<4>(block);
  SwapAcross<2>(block);
  SwapAcross<1>(block);
}

/// Turns the mask's rows along x of each layer across `across` (y or z) into rows along the other axis (z or y),
/// one for each x, in 64 × 64 blocks. Row x of layer l starts at word (l × X + x) × words per row.
std::vector<Word> TurnedLayers(const SolidMask& solid, int across, bool inParallel) {
  const IVec3 box = solid.Size();
  const int along = across == 1 ? 2 : 1, wordsPerRow = BitRow::WordsFor(box[along]);
  const auto rowOf = [&](int layer, int line) { return across == 1 ? layer + box.y * line : line + box.y * layer; };
  const std::ptrdiff_t lineStep = std::ptrdiff_t(across == 1 ? box.y : 1) * solid.WordsPerRow();  // between lines
  std::vector<Word> turned(std::size_t(box[across]) * box.x * wordsPerRow, 0);
  const auto turnLayer = [&](int layer) {
    Block block;
    for (int lines = 0; lines < wordsPerRow; ++lines) {
      const int first = lines * WordBits, count = std::min(WordBits, box[along] - first);
      for (int word = 0; word < solid.WordsPerRow(); ++word) {
        std::fill(block.begin() + count, block.end(), 0);  // a turn leaves the rows past the lines set
        const Word* line = solid.Words().data() + std::ptrdiff_t(rowOf(layer, first)) * solid.WordsPerRow() + word;
        Word any = 0;
        for (int i = 0; i < count; ++i) any |= block[i] = line[i * lineStep];
        if (any == 0) continue;
        Transpose(block);
        const int firstX = word * WordBits;
        for (int x = firstX; x < std::min(box.x, firstX + WordBits); ++x) {
          turned[(std::size_t(layer) * box.x + x) * wordsPerRow + lines] = block[x - firstX];
        }
      }
    }
  };
  if (inParallel) {
    ParallelFor(box[across], turnLayer);
  } else {
    for (int layer = 0; layer < box[across]; ++layer) turnLayer(layer);
  }
  return turned;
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

FaceFinder::FaceFinder(const CulledGrid& grid, bool inParallel)
    : _grid(grid),
      _xLayers(TurnedLayers(grid.Solid(), 2, inParallel)),
      _yLayers(TurnedLayers(grid.Solid(), 1, inParallel)),
      _emptyRow(BitRow::WordsFor(std::max({Box().x, Box().y, Box().z})), 0) {}

std::optional<BoxSlice> FaceFinder::InBox(Slice slice) const {
  const IVec3 box = Box();
  const int near = slice.position - Origin()[slice.axis];
  if (near < -1 || near >= box[slice.axis]) return std::nullopt;
  const int width = box[(slice.axis + 1) % 3], height = box[(slice.axis + 2) % 3];
  return BoxSlice{slice.axis, near, width, height, BitRow::WordsFor(width)};
}

int FaceFinder::FaceRoom(Slice slice) const {
  const int near = slice.position - Origin()[slice.axis];
  return _grid.SurfaceInLayer(slice.axis, near) + _grid.SurfaceInLayer(slice.axis, near + 1);
}

}  // namespace wd::Krumbel
