/*
 * Checks when a rebuild's mesh comes into view and what happens to rebuilds and searches that are
 * overtaken or broken off. A hit changes the grid at once, while the mesh follows from a job some
 * frames later, so the tests step through frames and compare the shown mesh with one built
 * directly from a grid. The fixture supplies that comparison.
 */
#include <thread>

#include "voxel/voxel_objects.h"

namespace wd::Krumbel {
namespace {

using enum DestructionType;

class VoxelRebuilds : public VoxelObjects {
 protected:
  static MeshPtr FreshMesh(const VoxelData& grid) {
    MeshBuilderSafe fresh;
    fresh.StartMeshDrawing(grid);
    return fresh.GetVoxelObject(false);
  }
  // Compares vertices with a mesh made on the spot, so it is true only once the latest change to
  // the grid is in view.
  static bool ShowsItsGrid(const VoxelObject& object) {
    return object.MeshFiler()->SharedMesh->Vertices == FreshMesh(object.Data())->Vertices;
  }
};

TEST_F(VoxelRebuilds, ARebuildWhoseJobIsDoneTakesItsMeshAfterTheFirstFrameInTheIndicesAskedFor) {
  for (bool use32BitInt : {false, true}) {
    VoxelObject& block = Unbuilt();
    block.loadingTime = 5;
    block.use32BitInt = use32BitInt;
    block.BuildModel(Block(IVec3{4}), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // far longer than the job takes
    RunFrames(1);
    ASSERT_TRUE(block.MeshFiler()->SharedMesh);
    EXPECT_EQ(block.MeshFiler()->SharedMesh->Format == IndexFormat::UInt32, use32BitInt);
  }
}

TEST_F(VoxelRebuilds, AMeshThatFinishesAfterANewerOneIsDropped) {
  VoxelObject& block = Unbuilt();
  block.destructible = true;
  block.destructionType = PassiveVoxelRemoval;
  // Without the delay the hit does not wait to be gathered with others, so its rebuild overtakes
  // the one that BuildModel has just started.
  block.delayRecalculation = false;
  block.BuildModel(Block(IVec3{6}), 0);
  block.loadingTime = 0;  // the hit's rebuild takes its mesh at once, before the first rebuild's frame is over
  Hit(block, 1);
  ASSERT_TRUE(block.MeshFiler()->SharedMesh);
  RunFrames(3);
  EXPECT_EQ(block.Data().ActiveCount(), 216 - 30);
  EXPECT_TRUE(ShowsItsGrid(block));
}

TEST_F(VoxelRebuilds, DebrisShowsWithTheMeshThatLacksItsVoxelAndNotBefore) {
  VoxelObject& block = Built(ActiveVoxelRemoval);
  block.destructionGS->collisionStrength = 3;
  block.debug = true;
  const Object& model = block.MeshFiler()->Owner();
  for (int frame = 0; frame < 12; ++frame) {
    if (frame < 6) block.AddDestruction(1, CellAt(block, Vec3{float(frame)}), Axis::Up, 1);
    RunFrames(1);
    VoxelData shown = GridOf(Block(IVec3{6}));
    // Starting from the full block, the cell of each visible cube is taken out, so the shown mesh
    // must lack exactly those cells. Rounding in the model's own space allows a cube to have
    // drifted by less than half a cell.
    for (const RigidBody* cube : Pieces())
      shown.Take(ToIndex(IVec3{glm::round(model.InverseTransformPoint(cube->Owner().Position()))}, IVec3{6}));
    EXPECT_EQ(block.MeshFiler()->SharedMesh->Vertices, FreshMesh(shown)->Vertices) << frame;
  }
  // Six hits, one in each of the first six frames, remove three voxels each.
  EXPECT_EQ(Pieces().size(), 18);
  const std::size_t vertices = Vertices(block);
  EXPECT_EQ(Logged.Infos.back(), fmt::format("Finished Building Mesh: verts {}, triangles {}, uvs {}, color {}",
                                             vertices, vertices / 4 * 6, vertices, vertices));
}

TEST_F(VoxelRebuilds, AForcedDisposeEndsTheSearchForFragmentsOfAHitUnderWay) {
  VoxelObject& bar = Built(PreCalculatedFragments, {10, 1, 1}, "0,1;2,3;4,5;6,7;8,9");
  bar.destructionGS->collisionStrength = 7;
  Hit(bar, 1);
  // The hit is still looking for its fragments here. Dropping the search must leave the grid
  // whole, and must also clear the way for the next hit, which then releases two fragments as
  // usual.
  bar.ForceJobDispose();
  RunFrames(3);
  EXPECT_TRUE(Pieces().empty());
  EXPECT_EQ(bar.Data().ActiveCount(), 10);
  Hit(bar, 1);
  RunFrames(3);
  EXPECT_EQ(Pieces().size(), 2);
}

}  // namespace
}  // namespace wd::Krumbel
