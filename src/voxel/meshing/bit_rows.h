#pragma once

#include <algorithm>
#include <type_traits>

#include "voxel/model/solid_mask.h"

/// Rows of bits, 64 to a word and the lowest bit first, as the solid mask and the slices of faces hold them.
namespace wd::Krumbel::BitRow {

using Word = SolidMask::Word;
constexpr int WordBits = SolidMask::WordBits;

constexpr int WordsFor(int bits) { return (bits + WordBits - 1) / WordBits; }

/// Rows of one or two words, as most models have, are worked through with that known when compiling: calls
/// visit(a constant of the words of a row, or of 0 when they are more).
template <class Visit>
decltype(auto) WithRowWords(int wordsPerRow, Visit&& visit) {
  switch (wordsPerRow) {
    case 1:
      return visit(std::integral_constant<int, 1>{});
    case 2:
      return visit(std::integral_constant<int, 2>{});
    default:
      return visit(std::integral_constant<int, 0>{});
  }
}

/// The `count` bits from bit `from` of a word on, where from + count ≤ 64.
constexpr Word Span(int from, int count) { return count == WordBits ? ~Word{0} : ((Word{1} << count) - 1) << from; }

/// Bit numbers are never negative; as unsigned they divide by a shift.
constexpr unsigned WordOf(int bit) { return unsigned(bit) / WordBits; }
constexpr int ShiftOf(int bit) { return int(unsigned(bit) % WordBits); }

inline bool Test(const Word* row, int bit) { return row[WordOf(bit)] >> ShiftOf(bit) & 1; }

/// How many bits from `first` on are set in both rows without a gap, at most `limit`.
inline int RunLength(const Word* row, const Word* also, int first, int limit) {
  int run = 0;
  while (run < limit) {
    const int bit = first + run, shift = ShiftOf(bit);
    const int ones = std::countr_one((row[WordOf(bit)] & also[WordOf(bit)]) >> shift);
    run += ones;
    if (ones < WordBits - shift) break;
  }
  return std::min(run, limit);
}

/// Calls visit(word, bits in it) for the words that bits [first, first + count) touch.
template <class Visit>
void ForSpan(int first, int count, Visit&& visit) {
  for (int bit = first, end = first + count; bit < end;) {
    const int shift = ShiftOf(bit), taken = std::min(WordBits - shift, end - bit);
    visit(WordOf(bit), Span(shift, taken));
    bit += taken;
  }
}

/// Whether bits [first, first + count) are set in both rows.
inline bool AllSet(const Word* row, const Word* also, int first, int count) {
  bool all = true;
  ForSpan(first, count, [&](int word, Word bits) { all = all && (row[word] & also[word] & bits) == bits; });
  return all;
}

inline void Clear(Word* row, int first, int count) {
  if (const int shift = ShiftOf(first); shift + count <= WordBits) {
    row[WordOf(first)] &= ~Span(shift, count);
    return;
  }
  ForSpan(first, count, [&](int word, Word bits) { row[word] &= ~bits; });
}

/// The 64 bits of a row of `length` bits from bit `first` on; those past its end read as 0.
inline Word Extract(const Word* row, int length, int first) {
  const int word = int(WordOf(first)), shift = ShiftOf(first), words = WordsFor(length);
  if (word >= words) return 0;
  const Word low = row[word] >> shift;
  return shift == 0 || word + 1 >= words ? low : low | row[word + 1] << (WordBits - shift);
}

}  // namespace wd::Krumbel::BitRow
