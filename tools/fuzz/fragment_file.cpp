/*
 * Feeds arbitrary bytes to ParseFragments for a small uneven grid and for a cube of side 256.
 * std::invalid_argument is an accepted refusal; fragments that do come back must hold cells, all
 * inside the grid.
 */
#include "voxel/destruction/fragment_file.h"

#include <cassert>
#include <stdexcept>

#include "voxel/model/grid.h"

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
  using namespace wd::Krumbel;
  for (const wd::IVec3 gridSize : {wd::IVec3{3, 2, 4}, wd::IVec3{256}}) {
    try {
      // Starting at -1 admits a first fragment numbered 0 and catches negative numbers.
      int lastNumber = -1;
      for (const FragmentCells& fragment : ParseFragments({bytes, size}, gridSize)) {
        assert(fragment.Number > lastNumber && !fragment.Indices.empty());
        for (int index : fragment.Indices) assert(IsInside(To3D(index, gridSize), gridSize));
        lastNumber = fragment.Number;
      }
    } catch (const std::invalid_argument&) {
    }
  }
  return 0;
}
