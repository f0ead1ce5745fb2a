/*
 * Feeds arbitrary bytes to VoxFile::Parse and checks that a file it accepts keeps to the limits on
 * side, cells and memory.
 */
#include "voxel/model/vox_file.h"

#include <cassert>

#include "voxel/model/grid.h"

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
  using namespace wd::Krumbel;
  const auto file = VoxFile::Parse({bytes, size});
  if (!file) return 0;

  std::int64_t cells = 0;
  std::size_t voxels = 0;
  for (const VoxModel& model : file->Models) {
    assert(IsInside(model.Size - 1, wd::IVec3{VoxFile::LongestSide}));
    cells += CellCount(model.Size);
    voxels += model.Voxels.capacity();
  }
  assert(cells > 0 && cells <= VoxFile::MostCells);
  // Capacities are summed, so over-reserving counts too: 400 bytes allow room for 100 voxels.
  assert(voxels <= size / 4);
  return 0;
}
