/*
 * Keeps a grid's voxels, its solid mask and its active count in step, and searches and builds such
 * grids. Changes to a cell go through Set, also those of Take and of the two functions that fill a
 * new grid. The searches change nothing and answer with cell indices.
 */
#include "voxel/model/voxel_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace wd::Krumbel {
namespace {

constexpr float SearchLimitSquared = 999;
constexpr float FirstSearchRadius = 3;
constexpr float SearchGrowth = 1.5f;

}  // namespace

void VoxelData::Set(int index, Voxel voxel) {
  // Counted first, while the old flag is still there. Setting an active cell active again adds 1 -
  // 1 = 0, so voxels that repeat do not swell the count.
  _activeCount += int(voxel.active) - int(_blocks[index].active);
  _blocks[index] = voxel;
  _solid.Assign(index, voxel.active);
}

FileVoxel VoxelData::Take(int index) {
  const FileVoxel taken = Describe(index);
  Set(index, {});
  return taken;
}

std::vector<int> VoxelData::GetNearestVoxels(Vec3 point, float maxDistance, int count) const {
  // Written as a negation so that a NaN distance is refused too.
  if (count <= 0 || !IsFinite(point) || !(maxDistance >= 0)) return {};

  // A sphere grows round the point until it holds enough, so that the cost follows the hit and not the grid.
  const float reach = std::min(maxDistance, std::sqrt(SearchLimitSquared) + 1);
  std::vector<std::pair<float, int>> found;
  // The radii run 3, 4.5, 6.75 and so on. At the end std::min returns `reach` itself, so the exact
  // comparison that ends the loop is sure to hold.
  for (float radius = std::min(FirstSearchRadius, reach);; radius = std::min(radius * SearchGrowth, reach)) {
    found.clear();
    ForCellsAround(point, radius, _size, [&](IVec3 cell, int index) {
      if (!_blocks[index].active) return;
      const float squared = LengthSquared(Vec3{cell} - point);
      // Hits beyond the radius must wait, as a nearer voxel in a cell not yet visited could still
      // precede them.
      if (squared < SearchLimitSquared && std::sqrt(squared) <= radius) found.emplace_back(squared, index);
    });
    if (std::ssize(found) >= count || radius == reach) break;
  }

  std::vector<int> nearest(std::min(found.size(), std::size_t(count)));
  std::ranges::partial_sort(found, found.begin() + std::ssize(nearest));
  for (std::size_t i = 0; i < nearest.size(); ++i) nearest[i] = found[i].second;
  return nearest;
}

int VoxelData::GetNearestVoxel(Vec3 point, float maxDistance) const {
  const std::vector<int> nearest = GetNearestVoxels(point, maxDistance, 1);
  return nearest.empty() ? -1 : nearest.front();
}

int VoxelData::GetRandomNeighboar(int voxel) const {
  constexpr int Directions = 6;  // +x, +y, +z, -x, -y, -z
  const int first = Random().Range(0, Directions);
  for (int turn = 0; turn < Directions; ++turn) {
    // From 4 the order is -y, -z, +x, +y, +z, -x, so each direction gets one try.
    const int direction = (first + turn) % Directions;
    IVec3 cell = To3D(voxel, _size);
    cell[direction % 3] += direction < 3 ? 1 : -1;
    if (IsInside(cell, _size) && _blocks[ToIndex(cell, _size)].active) return ToIndex(cell, _size);
  }
  return -1;
}

VoxelData VoxToVoxelData::GenerateVoxelData(const VoxModel& model) {
  VoxelData data(model.Size);
  for (std::size_t k = 0; k < model.Voxels.size(); ++k) {
    const auto& [cell, color] = model.Voxels[k];
    if (!IsInside(cell, model.Size)) {
      const std::string reason =
          fmt::format("a voxel lies outside its model of {}/{}/{}", model.Size.x, model.Size.y, model.Size.z);
      Log::Warning("Error sorting Voxel Array! \n Voxel: {}, Array Position: {}/{}/{}\n{}", k, cell.x, cell.y, cell.z,
                   reason);
      throw std::out_of_range(reason);
    }
    data.Set(ToIndex(cell, model.Size), {color, true});
  }
  return data;
}

IVec3 GetMinV3(std::span<const FileVoxel> voxels) {
  IVec3 low = voxels.empty() ? IVec3{} : voxels.front().Position;
  for (const FileVoxel& voxel : voxels) low = glm::min(low, voxel.Position);
  return low;
}

VoxelData GridAround(std::span<const FileVoxel> voxels) {
  const IVec3 corner = GetMinV3(voxels);
  IVec3 size{2};
  // Voxels at (4, 7, 2) and (6, 7, 2) give the corner (4, 7, 2) and a size of 3/2/2.
  for (const FileVoxel& voxel : voxels) size = glm::max(size, voxel.Position - corner + 1);
  VoxelData data(size);
  for (const FileVoxel& voxel : voxels) data.Set(ToIndex(voxel.Position - corner, size), {voxel.Color, true});
  return data;
}

}  // namespace wd::Krumbel
