/*
 * Follows voxel objects through their life in a scene: loading, hits, rebuilds, debris, resets and
 * destruction. A hit takes voxels out of the grid at once, and the mesh, the debris and the
 * fragments follow while frames run, which is why the tests count frames between a hit and its
 * checks. Most blocks are cubes of 6, so 216 cells are the starting point of the sums. An
 * undamaged block in one colour merges into 6 quads with 24 vertices, and more vertices mean that
 * damage is in view.
 */
#include "engine/physics/cooked_mesh.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "voxel/demo/demo_items.h"
#include "voxel/destruction/sound_manager.h"
#include "voxel/destruction/voxel_collider.h"
#include "voxel/voxel_objects.h"

namespace wd::Krumbel {
namespace {

using enum DestructionType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(VoxelObjects, EachModelOfAFileGetsAnObject) {
  VoxelObject& first = FromFile("Tower", "models/toadstools.vox");
  // The collider is switched off on the first object alone; the object of the third model must
  // still have one.
  first.createCollider = false;
  first.objectScale = 0.5f;
  RunFrames(3);
  ASSERT_EQ(Scene::Roots().size(), 3);
  // Objects are numbered from 1 and models from 0, so the third object holds model 2.
  const Object* tower = Scene::FindByName("Tower 3");
  ASSERT_TRUE(tower);
  const Object* third = tower->FindChild("VoxelModel 2");
  EXPECT_THAT(third->TransformPoint({0, 2, 4}), IsNear(Vec3{-0.25f, 2.25f, -0.75f}, 1e-5f));
  EXPECT_TRUE(third->Require<MeshCollider>().SharedMesh);
  EXPECT_FALSE(first.Owner().GetInChildren<MeshCollider>());
}

TEST_F(VoxelObjects, BuildNothingOfABadFileOrModelNumber) {
  FromFile("Missing", "none.vox");
  FromFile("NoModel", "services.json");
  // The file holds three models, numbered 0 to 2, so these are the nearest numbers on either side.
  for (int number : {-1, 3}) {
    VoxelObject& object = FromFile("OutOfRange", "models/toadstools.vox");
    object.buildEntire = false;
    object.buildModel = number;
  }
  RunFrames(3);
  EXPECT_FALSE(Scene::Find<MeshRenderer>());
  // The missing file is the only case that warns; a file without models and a number out of range
  // pass silently.
  EXPECT_THAT(Logged.Warnings, ElementsAre("File with path none.vox not found! \n Checked path: none.vox"));
}

TEST_F(VoxelObjects, HitsRemoveVoxelsWithinReachAndShareOneRebuild) {
  VoxelObject& block = Built(PassiveVoxelRemoval);
  // Set after the first build, so the log counts only the rebuild that the hits cause.
  block.debug = true;
  Hit(block, 0.35f);
  Hit(block, 1, 0);
  Hit(block, 1);
  RunFrames(5);
  // The first hit only equals the default threshold of 0.35 and removes nothing, the second takes
  // the one voxel at its point, and the third takes the 30 that its strength allows.
  EXPECT_EQ(block.Data().ActiveCount(), 216 - 31);
  EXPECT_THAT(Logged.Infos, testing::Contains(HasSubstr("Finished Building Mesh")).Times(1));
  EXPECT_GT(Vertices(block), 24);
}

TEST_F(VoxelObjects, AHitThatRemovesVoxelsShowsItsEffectInTheirColourForASecond) {
  VoxelObject& block = Built(PassiveVoxelRemoval);
  block.particle = Template{"Dust", [](Object& root) { root.Add<ParticleSystem>(); }};
  block.destructionGS->collisionStrength = 0.5f;
  Hit(block, 1);
  RunFrames(2);
  EXPECT_FALSE(Scene::FindByName("Dust")) << "a budget below one voxel removes nothing";
  block.destructionGS->collisionStrength = 30;
  Hit(block, 1);
  RunFrames(2);
  const Ref<ParticleSystem> dust = Scene::Find<ParticleSystem>();
  ASSERT_TRUE(dust);
  // The effect stands at the struck cell. Its green of 0.50196 is 0x80 out of 255, from the
  // block's colour 0xff8000.
  EXPECT_THAT(dust->Owner().Position(), IsNear(CellAt(block, {}), 1e-4f));
  EXPECT_THAT(dust->Settings.StartColor.Evaluate(0.5f), IsNear(Color{1, 0.50196f, 0, 1}, 1e-5f));
  RunSeconds(1.1f);
  // The reference turns empty when the effect is destroyed after its second.
  EXPECT_FALSE(dust);
}

TEST_F(VoxelObjects, AWeaponStrikesOncePerFireCycleBeforeItsCamera) {
  VoxelObject& block = Built(PassiveVoxelRemoval);
  block.debug = true;
  Object& eye = Object::Create("Eye");
  eye.SetPosition(CellAt(block, {-4, 0, 0}));
  // The eye stands four cells in front of the block and is turned towards the struck cell, since
  // the weapon strikes ahead of its camera.
  eye.SetRotation(FromToRotation(Axis::Forward, CellAt(block, {}) - eye.Position()));
  auto& weapon = eye.Add<Demo_Weapon>();
  weapon.mainCamera = eye.Add<Camera>();
  weapon.isHitable = true;
  weapon.fireCycle = 0.5f;
  weapon.hitStrength = 1;
  weapon.hitOffset = 4;
  weapon.hitRadius = 3;
  weapon.hitLayer = LayerMask::All();
  // This time holds one cycle of 0.5 seconds but not two, so a second strike would show both in
  // the log and in the voxel count.
  RunSeconds(0.7f);
  EXPECT_THAT(Logged.Infos, Contains(HasSubstr("Destruction entering with strength: 1")).Times(1));
  EXPECT_EQ(block.Data().ActiveCount(), 216 - 30);
}

TEST_F(VoxelObjects, HitsSoundLouderTheHarderTheyAreWithinBounds) {
  auto& player = Object::Create("Sounds").Add<SoundManager>();
  player.sounds.push_back({.name = "Destruction1", .volume = 0.8f, .pitch = 1, .pitchRandomize = 0.5f});
  VoxelObject& block = Built(PassiveVoxelRemoval);
  block.destructionSS->soundVolumeScale = 100;
  // The volume is scaled by strength / 100, kept between 0.1 and 2: 0.5 and 1 are raised to 0.1,
  // 150 gives 1.5, and 500 is cut from 5 to 2.
  for (auto [strength, scale] : {std::pair{0.5f, 0.1f}, {1, 0.1f}, {150, 1.5f}, {500, 2}}) {
    Hit(block, strength, 0);
    EXPECT_FLOAT_EQ(player.Owner().Children().back()->Require<AudioSource>().Volume, 0.8f * scale) << strength;
  }
  EXPECT_EQ(player.Owner().Children().size(), 4);
  std::vector<float> pitches;
  for (int hit = 0; hit < 20; ++hit) {
    Hit(block, 1, 0);
    pitches.push_back(player.Owner().Children().back()->Require<AudioSource>().Pitch);
  }
  EXPECT_LT(std::ranges::min(pitches), 1) << "the pitch spreads to both sides";
  EXPECT_GT(std::ranges::max(pitches), 1);
  // A pitch of 1 with a spread of 0.5 stays between 0.5 and 1.5.
  EXPECT_THAT(pitches, testing::Each(testing::AllOf(testing::Ge(0.5f), testing::Le(1.5f))));
  player.Stop("Destruction1", "Player");
  EXPECT_TRUE(player.IsPlaying("Destruction1")) << "only the owner of the hits stops them";
  player.Stop("Destruction1", "Game");
  EXPECT_FALSE(player.IsPlaying("Destruction1"));
}

TEST_F(VoxelObjects, ThreeHitsInOneFrameRebuildTwiceAndTheSecondShowsThemAll) {
  VoxelObject& block = Built(PassiveVoxelRemoval);
  // Without the delay the first hit starts a rebuild at once. The other two arrive while it is
  // under way and share a second one, which must start from the grid with all three hits in it.
  block.delayRecalculation = false;
  block.debug = true;
  for (Vec3 cell : {Vec3{0, 0, 0}, Vec3{5, 5, 5}, Vec3{0, 5, 0}}) {
    block.AddDestruction(1, CellAt(block, cell), Axis::Up, 1);
  }
  RunFrames(6);
  EXPECT_THAT(Logged.Infos, Contains(HasSubstr("Finished Building Mesh")).Times(2));
  MeshBuilderSafe fresh;
  fresh.StartMeshDrawing(block.Data());
  EXPECT_EQ(block.MeshFiler()->SharedMesh->Vertices, fresh.GetVoxelObject(false)->Vertices);
  // A reach of 1 from a corner takes the corner and its three neighbours, well within the 30
  // voxels that the strength allows.
  EXPECT_EQ(block.Data().ActiveCount(), 216 - 3 * 4);
}

TEST_F(VoxelObjects, EachRebuildWritesIntoTheMemoryOfTheMeshBeforeTheLast) {
  VoxelObject& block = FromFile("Block", "");
  block.buildObject = false;
  block.destructible = true;
  block.destructionType = PassiveVoxelRemoval;
  block.generationType = GenerationType::Fast;
  // In two colours that alternate, so that taking a corner leaves as many quads as before.
  block.BuildModel(ModelOf(IVec3{8}, [](IVec3 cell) { return (cell.x + cell.y + cell.z) % 2 + 1; }), 0);
  RunFrames(2);
  // The addresses of the vertex arrays show which memory a mesh uses; they are collected after the
  // first build and after each rebuild.
  std::vector<const Vec3*> vertices{block.MeshFiler()->SharedMesh->Vertices.data()};
  for (Vec3 corner : {Vec3{0}, Vec3{7}, Vec3{0, 7, 0}}) {
    // A reach of 0 removes just the corner voxel.
    block.AddDestruction(1, CellAt(block, corner), Axis::Up, 0);
    RunFrames(4);
    const Mesh& shown = *block.MeshFiler()->SharedMesh;
    MeshBuilderSafe fresh;
    fresh.StartMeshDrawing(block.Data());
    const MeshPtr expected = fresh.GetVoxelObject(false);
    EXPECT_TRUE(shown.Vertices == expected->Vertices && shown.Colors == expected->Colors &&
                shown.SubMeshes == expected->SubMeshes);
    vertices.push_back(shown.Vertices.data());
  }
  EXPECT_EQ(block.Data().ActiveCount(), 512 - 3);
  // Two meshes take turns: the first rebuild needs new memory, as nothing has been retired yet,
  // the second writes into the original mesh and the third into that of the first rebuild.
  EXPECT_THAT(vertices, ElementsAre(vertices[0], vertices[1], vertices[0], vertices[1]));

  // A mesh that is still held elsewhere, as a renderer might, is left as it is.
  const MeshPtr held = block.MeshFiler()->SharedMesh;
  const std::vector<Vec3> heldVertices = held->Vertices;
  // Two rebuilds are needed: the first retires the held mesh, and the second is the one that would
  // write into it.
  for (Vec3 corner : {Vec3{7, 0, 0}, Vec3{0, 0, 7}}) {
    block.AddDestruction(1, CellAt(block, corner), Axis::Up, 0);
    RunFrames(4);
  }
  EXPECT_EQ(held->Vertices, heldVertices);
}

TEST_F(VoxelObjects, TheirMeshJobsMakeAStillColliderShapeButLeaveAConvexOneToTheStep) {
  for (bool convex : {false, true}) {
    VoxelObject& block = FromFile("Block", "");
    block.buildObject = false;
    block.useConvexCollider = convex;
    block.BuildModel(Block(IVec3{4}), 0);
    RunFrames(2);
    const auto& collider = block.MeshFiler()->Owner().Require<MeshCollider>();
    const Vec3 scale = collider.Owner().WorldScale();
    // The shape must be ready here for the still collider and absent for the convex one. The first
    // operand guards against a collider with nothing cooked at all.
    EXPECT_EQ(collider.Cooked && collider.Cooked->ShapeFor(*collider.SharedMesh, scale, false), !convex);
    // Either way a ray must hit the block, so the convex shape is there by the time it is needed.
    EXPECT_TRUE(Physics::Raycast(CellAt(block, {1, 1, 8}), -collider.Owner().Forward(), 20)) << convex;
  }
}

TEST_F(VoxelObjects, ARebuildWaitsItsLoadingTimeForASlowJobAndThenFinishesIt) {
  // Solid at random in four colours, which merge hardly at all: tens of milliseconds of meshing on any machine.
  RandomStream random(11);
  const VoxModel noise = ModelOf(IVec3{128}, [&](IVec3) { return random.Chance(0.3f) ? random.Range(1, 5) : 0; });
  for (int loadingTime : {0, 1, 3}) {
    VoxelObject& object = FromFile("Ball", "");
    object.buildObject = false;
    object.createCollider = false;
    object.use32BitInt = true;
    object.loadingTime = loadingTime;
    object.BuildModel(noise, 0);
    int frames = 0;
    // Counts the frames until a mesh appears. With a loading time of 0 it is there as soon as
    // BuildModel returns, so the loop does not run; the limit of 10 keeps a failure from looping
    // for ever.
    for (; !object.MeshFiler()->SharedMesh && frames < 10; ++frames) RunFrames(1);
    EXPECT_EQ(frames, loadingTime);
    object.Owner().Destroy();
  }
}

TEST_F(VoxelObjects, AnObjectThatCannotBeResetSaysSoAndKeepsItsDamage) {
  VoxelObject& block = Built(PassiveVoxelRemoval);
  // Other tests reset objects made by Built, so the permission is withdrawn here.
  block.isResetable = false;
  Hit(block, 1);
  RunFrames(3);
  const MeshPtr damaged = block.MeshFiler()->SharedMesh;
  block.ResetModel(true);
  RunFrames(3);
  EXPECT_THAT(Logged.Warnings, ElementsAre("You can not reset a Voxel Object that is not set to be resetable. Make "
                                           "sure to check the resetable bool!"));
  EXPECT_EQ(block.Data().ActiveCount(), 216 - 30);
  // The same mesh, not merely an equal one: a refused reset must not start a rebuild.
  EXPECT_EQ(block.MeshFiler()->SharedMesh, damaged);
}

TEST_F(VoxelObjects, ARebuildWithNothingLeftDestroysTheObjectAndShowsTheClumpsThatWaited) {
  // A Ref turns false when its object is destroyed, which a plain reference could not show.
  const Ref<VoxelObject> pair = Built(FragmentationRemoval, {2, 1, 1});
  // These sizes let one clump take both cells, so that the rebuild finds an empty grid.
  pair->destructionFNRS->minFragmentSize = 2;
  pair->destructionFNRS->maxFragmentSize = 3;
  Hit(*pair, 1);
  RunFrames(1);
  Ref<Object> clump;
  for (Object* root : Scene::Roots()) clump = root->Name == "Block Fragment" ? *root : clump;
  ASSERT_TRUE(clump && pair);
  // The clump exists but stays hidden until the rebuild ends. That rebuild has no mesh to show and
  // destroys the block, yet it must still bring the clump into view.
  EXPECT_FALSE(clump->IsActive());
  RunFrames(4);
  EXPECT_FALSE(pair);
  EXPECT_TRUE(clump && clump->IsActive());
}

TEST_F(VoxelObjects, DebrisShowsWithTheRebuiltMeshAndOutlivesTheLastVoxel) {
  const Ref<VoxelObject> block = Built(ActiveVoxelRemoval, IVec3{4});
  Hit(*block, 1);
  // Vertices above 24 mean that the damaged mesh is shown. In the same frame, and not before, all
  // 30 cubes must be visible.
  for (int frame = 0; frame < 5; ++frame, RunFrames(1)) EXPECT_EQ(Pieces().size(), Vertices(*block) > 24 ? 30 : 0);
  // So great a strength must take all that is left instead of overflowing: 34 voxels join the 30
  // before, which makes the 64 of a cube of 4.
  Hit(*block, 1e30f);
  RunFrames(3);
  EXPECT_FALSE(block);
  EXPECT_EQ(Pieces().size(), 64);
}

TEST_F(VoxelObjects, ClumpsCarryTheMassThatWasCutOutUntilAReset) {
  // With a loading time of 0 the rebuild finishes at once, with 1 it waits a frame; clumps must
  // behave alike in both cases.
  for (int loadingTime : {0, 1}) {
    VoxelObject& block = Built(FragmentationRemoval);
    block.loadingTime = loadingTime;
    block.relativeSize = true;
    Hit(block, 1);  // clumps of half a voxel round to none
    RunFrames(35);
    EXPECT_EQ(block.Data().ActiveCount(), 216);
    block.relativeSize = false;
    Hit(block, 1);
    RunFrames(20);
    float mass = 0;
    // Only pieces that have a collider count towards the sum.
    for (const RigidBody* clump : Pieces()) mass += clump->Owner().GetInChildren<MeshCollider>() ? clump->Mass : 0;
    // The block's mass of 10 is spread evenly over its 216 voxels, so clumps carry 10 / 216 for
    // each voxel missing from the grid. The lower bound below makes sure that more than 15 voxels
    // were cut out, so that the sum is not trivially right.
    EXPECT_NEAR(mass, 10.0f * float(216 - block.Data().ActiveCount()) / 216, 1e-4f);
    EXPECT_GT(mass, 0.7f);

    block.ResetModel(true);
    RunFrames(3);
    EXPECT_TRUE(Pieces().empty());
    EXPECT_EQ(Vertices(block), 24);
  }
}

TEST_F(VoxelObjects, ReleaseTheNearestFragmentsPassOverDestroyedOnesAndTakeThemBack) {
  for (bool useJob : {true, false}) {
    // The empty entry and the line break at the end make no fragments, so the list holds cells
    // 6-7, 0-1, 4-5, 2-3 and 8-9 in that order.
    VoxelObject& bar = Built(PreCalculatedFragments, {10, 1, 1}, "6,7;0,1;;4,5;2,3;8,9;\n");
    bar.destructionPFS->useJobFragmentation = useJob;
    bar.destructionGS->collisionStrength = useJob ? 7 : 3;  // two fragments either way
    // This is the fragment at cells 0 and 1, which would otherwise be the nearest to the hit.
    bar.Fragments()[1]->Owner().Destroy();
    RunFrames(1);
    Hit(bar, 1);
    RunFrames(20);
    std::set<std::string> names;
    for (const RigidBody* piece : Pieces()) names.insert(piece->Owner().Name);
    // Names count from 1, so these are the entries at indices 2 and 3, the cells 4-5 and 2-3.
    // Releasing them takes four cells from the grid, while the cells of the destroyed fragment
    // stay in it.
    EXPECT_THAT(names, ElementsAre("Block Fragment 3", "Block Fragment 4"));
    EXPECT_EQ(bar.Data().ActiveCount(), 6);

    bar.ResetModel(true);
    EXPECT_TRUE(Pieces().empty());
    // The reset puts a released fragment back where it started, here at cell 4.
    EXPECT_THAT(bar.Fragments()[2]->Owner().Position(), IsNear(CellAt(bar, {4, 0, 0}), 1e-4f));
  }
}

TEST_F(VoxelObjects, SpheresOfOneCellMakeNoFragments) {
  // Without fragment text the fragments are worked out from spheres, and a single cell yields
  // none. This must end with an error and an empty list instead of going on for ever.
  EXPECT_TRUE(Built(PreCalculatedFragments, {1, 1, 1}).Fragments().empty());
  EXPECT_THAT(TakeErrors(), ElementsAre("Calculating fragments caused Stackoverflow, make sure values are correct!"));
  EXPECT_THAT(Logged.Warnings, ElementsAre("No Fragment File found, consider precaulculating Fragments in the Editor"));
}

TEST_F(VoxelObjects, SurviveResetsAndDestructionWhileTheirJobsRun) {
  VoxelObject& block = Built(PreCalculatedFragments, IVec3{20});
  block.generationType = GenerationType::Fast;
  block.scheduleParallel = true;
  // The reset falls into a different stage of the hit's work each time: before any frame, after
  // one and after two.
  for (int frames : {0, 1, 2}) {
    Hit(block, 1);
    RunFrames(frames);
    block.ResetModel(true);
  }
  Hit(block, 1);
  RunFrames(4);
  EXPECT_FALSE(Pieces().empty());
  EXPECT_GT(Vertices(block), 24);

  block.ResetModel(false);
  // Dropping the rebuild of the reset leaves the damaged mesh in view, although the grid is whole
  // again.
  block.ForceJobDispose();
  RunFrames(2);
  EXPECT_GT(Vertices(block), 24);
  block.ResetModel(false);
  // The object goes while the rebuild of its reset may still be running; the frames after it must
  // pass without touching the object.
  block.Owner().Destroy();
  RunFrames(2);
}

TEST_F(VoxelObjects, AVoxelColliderDamagesWhatItHitsAndMayKnockItLoose) {
  VoxelObject& block = Built(PassiveVoxelRemoval);
  block.destructionGS->physicsOnCollision = true;
  Object& ball = Object::Create("Ball");
  // Cell z = 7 lies above the block, since the model's z axis points up in the world, so the ball
  // falls onto its top layer.
  ball.SetPosition(CellAt(block, {2, 2, 7}));
  ball.Add<SphereCollider>();
  ball.Add<RigidBody>().Velocity = {0, -10, 0};
  ball.Add<VoxelCollider>().collisionScale = 0.1f;
  ASSERT_TRUE(RunUntil([&] { return block.MeshFiler()->Owner().Get<RigidBody>(); }, 1));
  // A speed of 10, scaled by 0.1 and by the default strength of 30, comes to about 30 voxels. The
  // fall adds a little speed before the impact, hence the tolerance.
  EXPECT_NEAR(216 - block.Data().ActiveCount(), 32, 3);
  const Object& model = block.MeshFiler()->Owner();
  // The body takes the full totalMass, not reduced by the voxels lost.
  EXPECT_EQ(model.Require<RigidBody>().Mass, 10);
  EXPECT_TRUE(model.Require<MeshCollider>().Convex) << "a body needs a hull";
}

}  // namespace
}  // namespace wd::Krumbel
