/*
 * Reads a prop's "model" and "width" and makes it a voxel barrier; without a "model" it is a wall.
 */
#include "content/levels/props/props.h"
#include "content/voxels/voxel_barrier.h"

namespace wd::Levels {

void AddVoxel(const Prop& prop) {
  using enum VoxelShape;
  const auto model = prop.Node.Find("model");
  const VoxelShape shape =
      model ? model->OneOf<VoxelShape>({{"wall", Wall}, {"tower", Tower}, {"statue", Statue}}) : Wall;
  AddVoxelBarrier(prop.Root, shape, prop.Length("width", 10));
}

}  // namespace wd::Levels
