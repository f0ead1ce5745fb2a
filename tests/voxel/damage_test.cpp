/*
 * Tests how voxel models come apart: which cells a hit removes, how heavy the pieces are, where
 * they start and how fast they leave. A test usually sets up a block, runs a few frames, strikes
 * it at a cell's world position and then compares two sides of the result, the inactive cells in
 * the model's data and the bodies in the scene. The last test sends a collision through
 * VoxelCollider instead. Tests that loop over settings clear the scene between rounds, because
 * pieces are looked up across the whole scene and older ones would be found again.
 */
#include <numeric>

#include "engine/render/particle_system.h"
#include "voxel/destruction/voxel_collider.h"
#include "voxel/destruction/voxel_struct.h"
#include "voxel/voxel_objects.h"

namespace wd::Krumbel {
namespace {

using enum DestructionType;
using testing::ElementsAre;

class VoxelDamage : public VoxelObjects {
 protected:
  /// A cube away from the origin, whose pieces fly off at once and slow down as none does by default.
  static VoxelObject& Undelayed(DestructionType type, float objectScale = 1, IVec3 size = IVec3{6}) {
    VoxelObject& block = Unbuilt();
    block.delayRecalculation = false;
    block.destructible = true;
    block.destructionType = type;
    block.objectScale = objectScale;
    block.destructionPFS->useJobFragmentation = false;
    block.drag = 0.5f;
    block.angularDrag = 0.75f;
    block.Owner().SetPosition({3, 1, -2});
    // Built last, once the settings and the position are in place, and filled completely: the
    // default size gives 6 * 6 * 6 = 216 active cells.
    block.BuildModel(Block(size), 0);
    return block;
  }
  // Turns the index of each inactive cell back into coordinates, in index order. For a model that
  // was built full, these are the cells that hits have taken out.
  static std::vector<IVec3> RemovedCells(const VoxelObject& object) {
    std::vector<IVec3> cells;
    for (int i = 0; i < CellCount(object.Data().Size()); ++i) {
      if (!object.Data().Blocks()[i].active) cells.push_back(To3D(i, object.Data().Size()));
    }
    return cells;
  }
  static std::vector<Object*> RootsNamed(const std::string& name) {
    std::vector<Object*> found;
    for (Object* root : Scene::Roots()) {
      if (root->Name == name) found.push_back(root);
    }
    return found;
  }
  /// From their masses.
  static std::vector<int> ClumpSizes(const VoxelObject& object) {
    // Relies on totalMass still being that of the whole model: a cube of mass 10 has 10 / 216 =
    // 0.0463 per cell, so a clump of 0.0926 counts as two. Rounding takes up the float error,
    // where a plain cast could give one.
    const float cellMass = object.totalMass / float(CellCount(object.Data().Size()));
    std::vector<int> sizes;
    for (const Object* clump : RootsNamed(object.Owner().Name + " Fragment")) {
      sizes.push_back(int(std::lround(clump->Require<RigidBody>().Mass / cellMass)));
    }
    return sizes;
  }
  // A set, so a fragment let go twice under one name counts once and the names come out sorted.
  static std::set<std::string> Released() {
    std::set<std::string> names;
    for (const RigidBody* piece : Pieces()) names.insert(piece->Owner().Name);
    return names;
  }
};

TEST_F(VoxelDamage, PiecesLeaveFromTheirCellsAlongTheNormalWithTheirShareOfTheMass) {
  const Vec3 normal = glm::normalize(Vec3{1, 2, -2});
  for (DestructionType type : {ActiveVoxelRemoval, FragmentationRemoval, PreCalculatedFragments}) {
    Restart();
    VoxelObject& block = Undelayed(type, 0.5f);
    RunFrames(2);
    Logged.Warnings.clear();
    block.destructionGS->collisionStrength = 3;  // three cubes, one clump, one fragment
    block.destructionFNRS->minFragmentSize = 9;  // a walk that long leaves the cell it starts from behind
    block.destructionFNRS->maxFragmentSize = 10;
    block.AddDestruction(1, CellAt(block, {2, 3, 4}), normal);

    const std::vector<IVec3> removed = RemovedCells(block);
    std::vector<Vec3> expected;
    if (type == ActiveVoxelRemoval) {
      for (IVec3 cell : removed) expected.push_back(CellAt(block, cell));
    } else {
      IVec3 lowest = removed.front();
      // The minimum is taken on each axis by itself: cells (1, 3, 2) and (2, 1, 4) give (1, 1, 2),
      // the corner of the piece's bounds, which need not be a removed cell.
      for (IVec3 cell : removed) lowest = glm::min(lowest, cell);
      expected.push_back(CellAt(block, lowest));
    }
    const std::vector<RigidBody*> pieces = Pieces();
    ASSERT_EQ(pieces.size(), expected.size()) << int(type);
    // Three cubes from three cells weigh one cell each, while a single clump or fragment carries
    // all the removed cells.
    const float mass = 10.0f / 216 * float(removed.size() / pieces.size());
    for (const RigidBody* piece : pieces) {
      EXPECT_THAT(piece->Owner().WorldScale(), IsNear(Vec3{0.5f}, 1e-5f));
      EXPECT_NEAR(piece->Mass, mass, 1e-6f);
      const bool isCube = type == ActiveVoxelRemoval;
      // Clumps and fragments take over the drag set on the block, cubes do not.
      EXPECT_EQ(std::pair(piece->Drag, piece->AngularDrag), isCube ? std::pair(0.0f, 0.05f) : std::pair(0.5f, 0.75f));
      // Each piece gets the same impulse of 0.1, so speed falls with mass: a cube of 0.0463 leaves
      // at 2.16, a clump of nine cells at 0.24.
      EXPECT_THAT(piece->Velocity, IsNear(normal * 0.1f / mass, 1e-4f));
      EXPECT_TRUE(std::ranges::any_of(expected, [&](Vec3 at) {
        return glm::distance(at, piece->Owner().Position()) < 1e-4f;
      })) << int(type);
    }
  }
}

TEST_F(VoxelDamage, ClumpsCostTheirSizeAndOneMoreOfTheBudget) {
  struct Case {
    bool relativeSize;
    float strength;
    int minSize, maxSize;
    int clumps, size;
  };
  // At strength 1 the budget is 30. A clump of two costs three, which makes 30 / 3 = 10 clumps;
  // one of four costs five, which makes six. Strengths 3 and 5 raise the budget to 90 and 150,
  // hence 30 and 50 clumps. The upper size is exclusive, so 2 to 3 draws only twos. With
  // relativeSize, strength 1 is to release nothing.
  for (const Case& c : {Case{true, 1, 2, 10, 0, 0},
                        {true, 3, 2, 10, 30, 2},
                        {true, 5, 2, 10, 50, 2},
                        {false, 1, 2, 3, 10, 2},
                        {false, 1, 4, 5, 6, 4}}) {
    Restart();
    VoxelObject& block = Undelayed(FragmentationRemoval);
    block.relativeSize = c.relativeSize;
    block.destructionFNRS->minFragmentSize = c.minSize;
    block.destructionFNRS->maxFragmentSize = c.maxSize;
    RunFrames(2);
    block.AddDestruction(c.strength, CellAt(block, {}), Axis::Up);
    EXPECT_EQ(RootsNamed("Block Fragment").size(), c.clumps) << c.strength;
    EXPECT_EQ(216 - block.Data().ActiveCount(), c.clumps * c.size) << c.strength;
  }
}

TEST_F(VoxelDamage, ClumpsOfTheDefaultSizesSpendTheWholeBudget) {
  VoxelObject& block = Undelayed(FragmentationRemoval);
  RunFrames(2);
  block.AddDestruction(1, CellAt(block, {}), Axis::Up);
  std::vector<int> sizes = ClumpSizes(block);
  ASSERT_FALSE(sizes.empty());
  // Clumps are drawn while budget is left, so the last one may overshoot: with 27 spent, a clump
  // of nine still comes off and ends at 37. Without it the sum must lie below 30, which takes the
  // last root found for the last clump drawn.
  const int spent = std::accumulate(sizes.begin(), sizes.end(), 0) + int(sizes.size());
  EXPECT_GE(spent, 30);
  EXPECT_LT(spent - sizes.back() - 1, 30);
}

TEST_F(VoxelDamage, ClumpsAreDrawnFromTwoToNineVoxels) {
  VoxelObject& slab = Undelayed(FragmentationRemoval, 1, {60, 60, 2});
  slab.destructionGS->collisionStrength = 1;  // one clump a hit
  RunFrames(2);
  // Six by six hits, ten cells apart. A clump of nine cells that starts at x = 5 reaches 13 at the
  // furthest, short of the next hit at 15.
  for (int x = 5; x < 60; x += 10) {
    for (int y = 5; y < 60; y += 10) slab.AddDestruction(1, CellAt(slab, {float(x), float(y), 0}), Axis::Up);
  }
  const std::vector<int> sizes = ClumpSizes(slab);
  EXPECT_EQ(sizes.size(), 36);
  EXPECT_THAT(sizes, testing::Each(testing::AllOf(testing::Ge(2), testing::Le(9))));
  // Both ends of the range must turn up among 36 random sizes; fewer hits would make a miss more
  // likely.
  EXPECT_THAT(sizes, testing::IsSupersetOf({2, 9}));
}

TEST_F(VoxelDamage, AClumpKeepsItsOriginOnlyWhereAResetMustFindIt) {
  for (bool isResetable : {false, true}) {
    VoxelObject& block = Undelayed(FragmentationRemoval);
    block.isResetable = isResetable;
    RunFrames(2);
    block.AddDestruction(1, CellAt(block, {}), Axis::Up);
    for (const Object* clump : RootsNamed("Block Fragment")) {
      ASSERT_TRUE(clump->GetInChildren<MeshCollider>());
      const auto* origin = clump->Get<VoxelStruct>();
      EXPECT_EQ(origin && origin->voxOrigin.Get() == &block, isResetable);
      // An origin that points elsewhere would pass the line before in the first round, so its
      // absence is checked by itself.
      EXPECT_EQ(origin != nullptr, isResetable);
    }
    for (Object* root : Scene::Roots()) root->Destroy();
    // Lets the destruction take effect. The second round looks up the same name and would
    // otherwise meet clumps that have no origin.
    RunFrames(1);
  }
}

TEST_F(VoxelDamage, AHitWithoutVoxelsInReachShowsItsEffectInMagentaAlongTheNormal) {
  VoxelObject& block = Built(PassiveVoxelRemoval);
  block.particle = Template{"Dust", [](Object& root) { root.Add<ParticleSystem>(); }};
  // The model's cells start at x = 0, so a hit three cells off with a reach of 1 touches none and
  // all 216 stay.
  block.AddDestruction(1, CellAt(block, {-3, 0, 0}), Axis::Right, 1);
  RunFrames(2);
  const Ref<ParticleSystem> dust = Scene::Find<ParticleSystem>();
  ASSERT_TRUE(dust);
  EXPECT_THAT(dust->Settings.StartColor.Evaluate(0.5f), IsNear(Color{1, 0, 1, 1}, 1e-6f));
  EXPECT_THAT(dust->Owner().Up(), IsNear(Axis::Right, 1e-5f));
  EXPECT_EQ(block.Data().ActiveCount(), 216);
}

TEST_F(VoxelDamage, FragmentsWithinReachAreReleasedOnceByBudgetAndAgainByTheJob) {
  for (bool useJob : {true, false}) {
    Restart();
    VoxelObject& bar = Built(PreCalculatedFragments, {10, 1, 1}, "0;1;2;3;4;5;6;7;8;9");
    bar.destructionPFS->useJobFragmentation = useJob;
    bar.destructionGS->collisionStrength = useJob ? 7 : 2;  // two fragments a hit
    // The reach of 2.5 limits this hit to cells 0, 1 and 2, so both settings release the same
    // three single-cell fragments.
    Hit(bar, 4, 2.5f);
    RunFrames(3);
    EXPECT_THAT(Released(), ElementsAre("Block Fragment 0", "Block Fragment 1", "Block Fragment 2")) << useJob;
    Hit(bar, 1);
    RunFrames(3);
    // The job also picks fragments that are already out, so its second hit adds no name. The other
    // path passes over them and lets two more go, 3 + 2 = 5.
    EXPECT_EQ(Released().size(), useJob ? 3 : 5) << useJob;
    for (const VoxelFragment* fragment : {bar.Fragments()[0].Get(), bar.Fragments()[4].Get()}) {
      // Fragment 0 is out in both rounds, fragment 4 only without the job, so these lines cover
      // both states: a released fragment has no parent, is active and has its cell cleared.
      EXPECT_EQ(fragment->Owner().Parent() == nullptr, fragment->Owner().IsActive());
      EXPECT_EQ(bar.Data().Blocks()[fragment->fragment[0]].active, !fragment->Owner().IsActive());
      EXPECT_EQ(bar.Data().Blocks()[fragment->fragment[0]].color, 0xff8000) << "a release keeps the colour";
    }
    bar.ResetModel(true);
    for (const Ref<VoxelFragment>& fragment : bar.Fragments()) {
      EXPECT_EQ(fragment->Owner().Parent(), bar.Owner().FindChild("FragmentParent"));
      EXPECT_FALSE(fragment->Owner().IsActiveSelf());
    }
  }
}

TEST_F(VoxelDamage, HitsThatQueueForTheFragmentSearchGiveUpAfterTenFrames) {
  std::string text;
  // The last semicolon leaves a blank segment behind it, which adds no fragment.
  for (int i = 0; i < 16; ++i) text += std::to_string(i) + ";";
  VoxelObject& bar = Built(PreCalculatedFragments, {16, 1, 1}, text.c_str());
  bar.destructionGS->collisionStrength = 3.5f;  // one fragment a hit
  for (int cell = 0; cell < 16; ++cell) bar.AddDestruction(1, CellAt(bar, {float(cell), 0, 0}), Axis::Up, 0);
  RunFrames(20);
  // The first hit is served at once and one more in each of the ten frames the others wait, 1 + 10
  // = 11. The remaining five are dropped, and twenty frames are enough to show that none comes
  // late.
  EXPECT_EQ(Released().size(), 11);
}

TEST_F(VoxelDamage, AVoxelColliderFindsItsTarget) {
  enum class Other { MeshChild, MeshChildWithBody, ObjectWithBody, ParentOfObject };
  struct Case {
    bool onlyDetectRb;
    Other other;
    bool isHit;
  };
  // With onlyDetectRb a body counts only on the object that carries the mesh; a body on the voxel
  // object itself is ignored. Without it, a collider on the mesh or on a parent of the voxel
  // object will do.
  for (const Case& c : {Case{false, Other::MeshChild, true},
                        {false, Other::ParentOfObject, true},
                        {true, Other::MeshChild, false},
                        {true, Other::MeshChildWithBody, true},
                        {true, Other::ObjectWithBody, false},
                        {true, Other::ParentOfObject, false}}) {
    Restart();
    Object& holder = Object::Create("Holder");
    VoxelObject& block = Built(PassiveVoxelRemoval);
    block.Owner().SetParent(&holder);
    Object& mesh = block.MeshFiler()->Owner();
    Object& party = c.other == Other::ParentOfObject ? holder : c.other == Other::ObjectWithBody ? block.Owner() : mesh;
    auto& touched = party.GetOrAdd<MeshCollider>();
    Collision collision{.Other = touched, .Contacts = {{CellAt(block, {}), Axis::Up}}, .RelativeVelocity = {0, 3, 4}};
    if (c.other == Other::MeshChildWithBody || c.other == Other::ObjectWithBody) {
      collision.OtherBody = party.Add<RigidBody>();
    }
    auto& collider = Object::Create("Ball").Add<VoxelCollider>();
    collider.onlyDetectRb = c.onlyDetectRb;
    // The relative velocity (0, 3, 4) has length 5, and 5 * 0.2 gives strength 1, which is worth
    // 30 voxels.
    collider.collisionScale = 0.2f;
    collider.OnContactBegan(collision);
    EXPECT_EQ(216 - block.Data().ActiveCount(), c.isHit ? 30 : 0) << c.onlyDetectRb << int(c.other);
  }
}

}  // namespace
}  // namespace wd::Krumbel
