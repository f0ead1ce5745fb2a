#pragma once

#include "engine/core/random.h"
#include "support/engine_test.h"
#include "voxel/model/voxel_data.h"

namespace wd::Krumbel {

/// `colorAt` gives 0 for an empty cell.
inline VoxModel ModelOf(IVec3 size, const std::function<std::uint32_t(IVec3)>& colorAt) {
  VoxModel model{size};
  for (int i = 0; i < CellCount(size); ++i) {
    if (const std::uint32_t color = colorAt(To3D(i, size))) model.Voxels.push_back({To3D(i, size), color});
  }
  return model;
}

inline VoxModel Block(IVec3 size) {
  return ModelOf(size, [](IVec3) { return 0xff8000; });
}

inline VoxelData GridOf(const VoxModel& model) { return VoxToVoxelData::GenerateVoxelData(model); }

/// In three colours that differ in one channel each, so that a colour compared only in part is found out.
inline VoxelData RandomGrid(RandomStream& random, int longestSide) {
  constexpr std::uint32_t Palette[]{0x000001, 0x000100, 0x010000};
  const auto side = [&] { return random.Range(1, longestSide + 1); };
  const float density = random.Value();
  return GridOf(ModelOf({side(), side(), side()},
                        [&](IVec3) { return random.Chance(density) ? Palette[random.Range(0, 3)] : 0; }));
}

}  // namespace wd::Krumbel
