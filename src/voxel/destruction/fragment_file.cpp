/*
 * Works out the name of a model's fragment file and parses its text. Semicolons part the fragments
 * and commas their cells, both through one splitter that trims each piece. A bad piece throws with
 * its segment's number, so a caller gets the whole list or none.
 */
#include "voxel/destruction/fragment_file.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "voxel/model/grid.h"

namespace wd::Krumbel {
namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
  // For blank text both searches return npos: min limits the first to the length, and npos + 1
  // wraps to 0, which leaves an empty view.
  text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
  return text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
}

template <class Visit>
void ForPieces(std::string_view text, char separator, Visit&& visit) {
  // The <= also visits the empty piece after a final separator: "4;" gives "4" and "".
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    visit(Trimmed(text.substr(start, end - start)));
    start = end + 1;
  }
}

[[noreturn]] void Refuse(int fragmentNumber, const std::string& reason) {
  throw std::invalid_argument("fragment " + std::to_string(fragmentNumber) + ": " + reason);
}

int ParseIndex(std::string_view piece, int cellCount, int fragmentNumber) {
  constexpr std::size_t LongestQuote = 20;
  // from_chars takes no plus sign, so one is cut off. "+-" stays whole and is refused; otherwise
  // "+-0" would pass as 0.
  const std::string_view digits = piece.substr(piece.starts_with('+') && !piece.starts_with("+-") ? 1 : 0);
  int index = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  if (error != std::errc{} || end != digits.data() + digits.size() || index < 0 || index >= cellCount) {
    Refuse(fragmentNumber, '"' + std::string(piece.substr(0, LongestQuote)) + "\" is not a cell from 0 to " +
                               std::to_string(cellCount - 1));
  }
  return index;
}

}  // namespace

std::string FragmentFilePath(std::string modelPath, int modelIndex) {
  constexpr std::string_view Extension = ".vox";
  // The loop ends because the inserted text never contains the extension. A path without it comes
  // back unchanged, which PrecalculateFragments takes to mean that there is no file.
  for (std::size_t at; (at = modelPath.find(Extension)) != std::string::npos;) {
    modelPath.replace(at, Extension.size(), "_" + std::to_string(modelIndex) + ".txt");
  }
  return modelPath;
}

std::vector<FragmentCells> ParseFragments(std::string_view text, IVec3 gridSize) {
  std::vector<FragmentCells> fragments;
  const int cellCount = CellCount(gridSize);
  int segments = 0;
  ForPieces(text, ';', [&](std::string_view segment) {
    // Counted before the blank test, so "1;;2" yields fragments 0 and 2.
    const int number = segments++;
    if (segment.empty()) return;
    if (std::ssize(fragments) == cellCount) {
      Refuse(number, "the file holds more fragments than the model's " + std::to_string(cellCount) + " cells");
    }
    std::vector<int> indices;
    // Blank pieces are not skipped here: "1,,2" is refused, since an empty piece is no number.
    ForPieces(segment, ',', [&](std::string_view piece) { indices.push_back(ParseIndex(piece, cellCount, number)); });
    fragments.push_back({number, std::move(indices)});
  });
  return fragments;
}

}  // namespace wd::Krumbel
