#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "voxel/model/grid.h"

namespace wd::Krumbel {

/// One bit for each cell of a grid, set where it is solid. Each row along x starts a word of its own, so that the
/// faces of 64 cells are found at once. Row r holds the cells y = r mod Y, z = r div Y.
class SolidMask {
 public:
  using Word = std::uint64_t;
  static constexpr int WordBits = 64;

  explicit SolidMask(IVec3 size = {})
      : _size(size), _wordsPerRow((size.x + WordBits - 1) / WordBits), _words(std::size_t(_wordsPerRow) * Rows()) {}

  IVec3 Size() const { return _size; }
  int Rows() const { return _size.y * _size.z; }
  int WordsPerRow() const { return _wordsPerRow; }
  std::span<const Word> Words() const { return _words; }
  Word RowWord(int row, int word) const { return _words[std::size_t(row) * _wordsPerRow + word]; }
  std::span<const Word> Row(int row) const { return Words().subspan(std::size_t(row) * _wordsPerRow, _wordsPerRow); }
  std::span<Word> Row(int row) { return std::span(_words).subspan(std::size_t(row) * _wordsPerRow, _wordsPerRow); }
  /// The word that holds cell x of the row.
  int WordOf(int row, int x) const { return row * _wordsPerRow + x / WordBits; }

  bool Test(int index) const { return _words[WordOf(index / _size.x, index % _size.x)] >> Bit(index) & 1; }
  void Assign(int index, bool solid) {
    Word& word = _words[WordOf(index / _size.x, index % _size.x)];
    word = (word & ~(Word{1} << Bit(index))) | Word{solid} << Bit(index);
  }

 private:
  int Bit(int index) const { return index % _size.x % WordBits; }

  IVec3 _size;
  int _wordsPerRow;
  std::vector<Word> _words;
};

/// std::popcount, without a call into the compiler's library where the target lacks an instruction for it.
inline int CountBits(SolidMask::Word bits) {
#if defined(__POPCNT__) || defined(__aarch64__)
  return std::popcount(bits);
#else
  bits -= bits >> 1 & 0x5555555555555555;
  bits = (bits & 0x3333333333333333) + (bits >> 2 & 0x3333333333333333);
  bits = (bits + (bits >> 4)) & 0x0f0f0f0f0f0f0f0f;
  return int(bits * 0x0101010101010101 >> 56);
#endif
}

/// Calls visit(bit) for every set bit, the lowest first.
template <class Visit>
void ForBits(SolidMask::Word bits, Visit&& visit) {
  for (; bits != 0; bits &= bits - 1) visit(std::countr_zero(bits));
}

}  // namespace wd::Krumbel
