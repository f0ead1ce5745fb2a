/*
 * Checks what a voxel object sets up when it builds, and what a reset restores. Models come either
 * from a file, which loads while frames run, or from BuildModel, after which the model object and
 * its components can be inspected at once. The later tests damage a built object, reset it and
 * compare its grid, mesh and fragments with the state expected. Settings must be in place before
 * the build that reads them, so the tests change them between creation and the first frame or
 * BuildModel call.
 */
#include "engine/io/assets.h"
#include "voxel/destruction/voxel_collider.h"
#include "voxel/voxel_objects.h"

namespace wd::Krumbel {
namespace {

using enum DestructionType;
using testing::ElementsAre;
using testing::ElementsAreArray;

TEST_F(VoxelObjects, LaterModelsStandWhereTheFirstStandsUnderItsParentAndAreLoggedInOrder) {
  Object& park = Object::Create("Park");
  park.SetWorldPose({{5, 0, 0}, Euler(0, 30, 0)});
  VoxelObject& first = FromFile("Tower", "models/toadstools.vox");
  first.Owner().SetParent(&park);
  // Parent and pose are set before any frame runs, so they are in place when the file's other
  // models get their objects. The tilts of parent and child are about different axes, so a sibling
  // that took over one of them alone would end up turned wrongly.
  first.Owner().SetLocalPose({{1, 2, 3}, Euler(0, 0, 10)});
  first.debug = true;
  RunFrames(3);

  std::vector<std::string> expected{"Reading Model..."};
  const VoxFile file = VoxFile::Parse(Assets::Read("models/toadstools.vox")).value();
  for (int i = 0; i < 3; ++i) {
    const IVec3 size = file.Models[i].Size;
    expected.push_back(fmt::format("Drawing Model {}...", i));
    expected.push_back(fmt::format("Read Model Dimensions: {}/{}/{}", size.x, size.y, size.z));
    expected.push_back("Creating Mesh...");
  }
  std::vector<std::string> steps = Logged.Infos;
  // The finishing lines are written when a mesh is ready, not when a model is begun, so they are
  // taken out before the steps are compared in order.
  std::erase_if(steps, [](const std::string& line) { return line.starts_with("Finished Building Mesh"); });
  EXPECT_THAT(steps, ElementsAreArray(expected));

  for (const Object* sibling : park.Children()) {
    EXPECT_EQ(sibling->Parent(), &park);
    EXPECT_THAT(sibling->Position(), IsNear(first.Owner().Position(), 1e-5f)) << sibling->Name;
    // A quaternion and its negative describe the same rotation, so a dot product of -1 counts as
    // equal too.
    EXPECT_NEAR(std::abs(glm::dot(sibling->Rotation(), first.Owner().Rotation())), 1, 1e-6f) << sibling->Name;
  }
  EXPECT_EQ(park.Children().size(), 3);
}

TEST_F(VoxelObjects, StartingWithPhysicsGivesTheModelABodyOfItsSettings) {
  VoxelObject& block = Unbuilt();
  // The build below must add a MeshCollider all the same, and a convex one: starting with physics
  // overrides this switch and useConvexCollider, which stays at its default of false.
  block.createCollider = false;
  block.startWithPhysics = true;
  block.addVoxelCollider = true;
  block.collisionScale = 0.3f;
  block.totalMass = 7;
  block.drag = 0.25f;
  block.angularDrag = 0.5f;
  block.constraints.FreezePosition = {false, true, false};
  block.constraints.FreezeRotation = {true, false, true};
  block.interpolation = false;
  block.collisionMode = CollisionMode::Continuous;
  block.BuildModel(Block(IVec3{3}), 0);
  const Object& model = block.MeshFiler()->Owner();
  const auto& collider = model.Require<MeshCollider>();
  EXPECT_TRUE(collider.Convex && collider.FastCooking);
  EXPECT_EQ(model.Require<VoxelCollider>().collisionScale, 0.3f);
  const auto& body = model.Require<RigidBody>();
  EXPECT_EQ(body.Mass, 7);
  EXPECT_EQ(std::pair(body.Drag, body.AngularDrag), std::pair(0.25f, 0.5f));
  EXPECT_EQ(body.FreezePosition, glm::bvec3(false, true, false));
  EXPECT_EQ(body.FreezeRotation, glm::bvec3(true, false, true));
  EXPECT_FALSE(body.Interpolate);
  EXPECT_TRUE(body.ContinuousCollision);

  VoxelObject& plain = Unbuilt("Plain");
  plain.BuildModel(Block(IVec3{3}), 0);
  // With the defaults the model gets a collider that is not convex, and neither a body nor a
  // VoxelCollider.
  EXPECT_FALSE(plain.MeshFiler()->Owner().Get<RigidBody>());
  EXPECT_FALSE(plain.MeshFiler()->Owner().Get<VoxelCollider>());
  EXPECT_FALSE(plain.MeshFiler()->Owner().Require<MeshCollider>().Convex);
}

TEST_F(VoxelObjects, AFreshObjectHoldsItsDefaults) {
  const VoxelObject& fresh = Object::Create("Fresh").Add<VoxelObject>();
  EXPECT_TRUE(fresh.buildObject && fresh.createCollider && fresh.buildEntire && fresh.delayRecalculation &&
              fresh.interpolation);
  EXPECT_FALSE(fresh.startWithPhysics || fresh.useConvexCollider || fresh.addVoxelCollider || fresh.isResetable ||
               fresh.use32BitInt || fresh.scheduleParallel || fresh.destructible || fresh.relativeSize || fresh.debug);
  EXPECT_EQ(std::tuple(fresh.buildModel, fresh.loadingTime, fresh.collisionScale, fresh.objectScale),
            std::tuple(0, 1, 1, 1));
  EXPECT_EQ(std::tuple(fresh.totalMass, fresh.drag, fresh.angularDrag), std::tuple(10, 0, 0.05f));
  EXPECT_EQ(fresh.generationType, GenerationType::Safe);
  EXPECT_EQ(fresh.collisionMode, CollisionMode::Discrete);
  EXPECT_EQ(fresh.destructionType, PreCalculatedFragments);
  EXPECT_FALSE(glm::any(fresh.constraints.FreezePosition) || glm::any(fresh.constraints.FreezeRotation));

  const DestructionGeneralSettings& general = *fresh.destructionGS;
  EXPECT_EQ(std::tuple(general.minCollisionMag, general.collisionStrength, general.collisionForce,
                       general.physicsOnCollision, general.maxVoxelDistance),
            std::tuple(0.35f, 30, 0.1f, false, 10));
  EXPECT_EQ(fresh.destructionSS->collisionClip, std::vector<std::string>{"Destruction1"});
  EXPECT_EQ(fresh.destructionSS->soundVolumeScale, 100);
  EXPECT_EQ(std::pair(fresh.destructionFNRS->minFragmentSize, fresh.destructionFNRS->maxFragmentSize),
            std::pair(2, 10));
  EXPECT_EQ(fresh.destructionFRS->relativeFragmentScale, 0.5f);
  const DestructionPreFragmentSettings& prepared = *fresh.destructionPFS;
  EXPECT_EQ(std::tuple(prepared.useJobFragmentation, prepared.fragSphereRadiusMin, prepared.fragSphereRadiusMax),
            std::tuple(true, 2, 5));
}

TEST_F(VoxelObjects, AResetEndsTheDamageUnderWaySoThatLaterHitsRebuildAgain) {
  VoxelObject& block = Built(PassiveVoxelRemoval);
  Hit(block, 1);
  // The reset comes in the same frame as the hit, while its rebuild is still pending. If the
  // pending state outlived the reset, the second hit would change the grid without starting a
  // rebuild, and the mesh comparison at the end would fail.
  block.ResetModel(false);
  RunFrames(3);
  EXPECT_EQ(block.Data().ActiveCount(), 216);
  Hit(block, 1);
  RunFrames(4);
  EXPECT_EQ(block.Data().ActiveCount(), 216 - 30);
  // The expected mesh is built afresh from the damaged grid, so the check does not depend on the
  // number of vertices that a hit leaves.
  MeshBuilderSafe fresh;
  fresh.StartMeshDrawing(block.Data());
  EXPECT_EQ(block.MeshFiler()->SharedMesh->Vertices, fresh.GetVoxelObject(false)->Vertices);
}

TEST_F(VoxelObjects, AResetWithoutFragmentsLeavesReleasedOnesWhereTheyAre) {
  VoxelObject& bar = Built(PreCalculatedFragments, {10, 1, 1}, "0,1;2,3;4,5;6,7;8,9");
  bar.destructionPFS->useJobFragmentation = false;
  bar.destructionGS->collisionStrength = 2;
  Hit(bar, 1);
  RunFrames(3);
  const Object& released = bar.Fragments()[0]->Owner();
  const Vec3 at = released.Position();
  // With false the grid gets its ten cells back, but a fragment already released stays active,
  // without a parent and in motion. Calling with true would take the fragments back as well.
  bar.ResetModel(false);
  RunFrames(1);
  EXPECT_EQ(bar.Data().ActiveCount(), 10);
  EXPECT_TRUE(released.IsActive());
  EXPECT_FALSE(released.Parent());
  EXPECT_THAT(released.Position(), testing::Not(IsNear(bar.Fragments()[0]->startPosition, 1e-6f)));
  EXPECT_THAT(released.Position(), testing::Not(IsNear(at, 1e-6f))) << "it still falls";
}

TEST_F(VoxelObjects, AHitWithTheDefaultsReachesTenCells) {
  VoxelObject& bar = Built(PassiveVoxelRemoval, {40, 1, 1});
  Hit(bar, 1);
  // The strength allows 30 voxels, but the default maxVoxelDistance of 10 stops the search first:
  // in a row one cell wide, the struck cell and the ten after it make 11.
  EXPECT_EQ(bar.Data().ActiveCount(), 40 - 11);
}

}  // namespace
}  // namespace wd::Krumbel
