/*
 * Tests what the player of the demo handles: sounds, a bomb, a weapon that can be thrown, and an
 * inventory. Blocks of 64 voxels serve as targets, and the velocity of the cubes that break off
 * tells which way a hit was directed. Key and wheel input is set on InputSystem and takes effect
 * in the frames run after it, while Play, Explode, Hit and SelectItem are called directly. Objects
 * that may vanish are held through Ref, which turns false once its object is gone. Lifetimes are
 * checked shortly before and shortly after they should end.
 */
#include "voxel/demo/demo_items.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "support/physics_test.h"
#include "voxel/destruction/sound_manager.h"
#include "voxel/grids.h"
#include "voxel/model/voxel_object.h"

namespace wd::Krumbel {
namespace {

using enum DestructionType;

class VoxelDemoItems : public PhysicsTest {
 protected:
  /// Breaks into cubes that fly at once, so that where they fly tells the hit's normal.
  static VoxelObject& Crumbling(Vec3 position) {
    auto& block = Object::Create("Block").Add<VoxelObject>();
    block.buildObject = false;
    block.delayRecalculation = false;
    block.destructible = true;
    block.destructionType = ActiveVoxelRemoval;
    block.Owner().SetPosition(position);
    // The settings above come first, so the model is built with them already in force.
    block.BuildModel(Block(IVec3{4}), 0);
    return block;
  }
  static Vec3 CellAt(const VoxelObject& object, Vec3 cell) { return object.MeshFiler()->Owner().TransformPoint(cell); }
  static std::vector<RigidBody*> Cubes() {
    std::vector<RigidBody*> cubes;
    for (Object* root : Scene::Roots()) {
      if (root->Name == "Cube") cubes.push_back(&root->Require<RigidBody>());
    }
    return cubes;
  }
  // The block's mass of 10 shared among its 4 * 4 * 4 cells, 0.156 each.
  static float CubeMass() { return 10.0f / 64; }
};

TEST_F(VoxelDemoItems, APlayerTakesItsSoundsSettingsAndLivesAsLongAsItsClip) {
  auto& player = Object::Create("Sounds").Add<SoundManager>();
  // Half a second of samples, which the waiting times below count on.
  const auto clip = std::make_shared<AudioClip>(AudioClip{.Name = "Tick", .Samples = std::vector<std::int16_t>(22050)});
  const auto group = std::make_shared<MixerGroup>();
  player.sounds = {{.name = "Flat",
                    .clip = clip,
                    .volume = 0.8f,
                    .pitch = 1.2f,
                    .maxDis = 40,
                    .pitchRandomize = 0.3f,
                    .group = group},
                   {.name = "Round", .clip = clip, .use3Daudio = true},
                   {.name = "Hum", .clip = clip, .loop = true}};
  std::vector<float> pitches;
  for (int i = 0; i < 20; ++i) {
    // The third argument lets sounds overlap. Without it, a call for a name that is still playing
    // adds no source, and the newest child would not be this call's.
    player.Play("Flat", "Game", true, {1, 2, 3}, true, 0.5f);
    const Object& source = *player.Owner().Children().back();
    const auto& audio = source.Require<AudioSource>();
    EXPECT_EQ(source.Name, "Flat source");
    EXPECT_EQ(source.Position(), Vec3(1, 2, 3));
    // The sound's own volume times that of the call, 0.8 * 0.5.
    EXPECT_FLOAT_EQ(audio.Volume, 0.4f);
    EXPECT_EQ(std::tuple(audio.SpatialBlend, audio.MaxDistance, audio.Group), std::tuple(0, 40, group));
    pitches.push_back(audio.Pitch);
  }
  // A pitch of 1.2 randomized by 0.3 either way gives 0.9 to 1.5. The next two lines want draws
  // from the lower and the upper third of that range, so a constant pitch fails.
  EXPECT_THAT(pitches, testing::Each(testing::AllOf(testing::Ge(0.9f), testing::Le(1.5f))));
  EXPECT_LT(std::ranges::min(pitches), 1.1f);
  EXPECT_GT(std::ranges::max(pitches), 1.3f);
  player.Play("Round", "Game", true, {}, false, 1);
  EXPECT_EQ(player.Owner().Children().back()->Require<AudioSource>().SpatialBlend, 1);
  // This call does not ask for a random pitch, so the value is exact.
  EXPECT_EQ(player.Owner().Children().back()->Require<AudioSource>().Pitch, 1);
  player.Play("Hum", "Game");

  // A source outlasts its clip by a little: at 0.55 s both names still play, at 0.65 s neither
  // does. The looping one goes on until it is stopped.
  RunSeconds(0.5f + 0.05f);
  EXPECT_TRUE(player.IsPlaying("Flat") && player.IsPlaying("Round"));
  RunSeconds(0.1f);
  EXPECT_FALSE(player.IsPlaying("Flat") || player.IsPlaying("Round"));
  RunSeconds(2);
  EXPECT_TRUE(player.IsPlaying("Hum"));
  player.Stop("Hum");
  EXPECT_FALSE(player.IsPlaying("Hum"));
}

TEST_F(VoxelDemoItems, OnlyTheFirstSoundPlayerStaysAndItOutlivesItsScene) {
  // An empty scene, so a player found after the load must have come over from the scene before.
  Scene::Register("Elsewhere", [] {});
  const Ref<SoundManager> first = Object::Create("First").Add<SoundManager>();
  Object& second = Object::Create("Second");
  second.Add<SoundManager>();
  RunFrames(1);
  // The whole object of the second player goes, not just its component.
  EXPECT_FALSE(Scene::FindByName("Second"));
  Scene::Load("Elsewhere");
  RunFrames(2);
  EXPECT_TRUE(first);
  EXPECT_EQ(SoundManager::instance, first);
}

TEST_F(VoxelDemoItems, ABombHitsWhatIsInReachOfItsCentreAndGoesWithItsBlast) {
  VoxelObject& block = Crumbling({});
  RunFrames(2);
  Object& bomb = Object::Create("Bomb");
  bomb.SetPosition(CellAt(block, {1, 0, 0}));
  auto& fuse = bomb.Add<Demo_Bomb>();
  fuse.radius = 3;
  fuse.force = 2;
  fuse.overrideMax = 0;
  fuse.particle = bomb.AddChild("Blast").Add<ParticleSystem>();
  // Taken before the explosion, since the fuse is destroyed with the bomb and cannot be asked
  // afterwards.
  const Ref<Object> blast = fuse.particle->Owner();
  fuse.Explode();
  RunFrames(1);

  // With overrideMax at 0 only the cell at the bomb's centre breaks, although the radius is 3. The
  // index runs along x first, so cell (1, 0, 0) is block 1.
  EXPECT_EQ(block.Data().ActiveCount(), 63);
  EXPECT_FALSE(block.Data().Blocks()[1].active);
  const std::vector<RigidBody*> cubes = Cubes();
  ASSERT_EQ(cubes.size(), 1);
  const Vec3 away = glm::normalize(CellAt(block, {}) - CellAt(block, {1, 0, 0}));
  // A lower bound of 0.05 / 0.156 = 0.32, as a frame has passed since the blast and the exact
  // speed is not the point.
  EXPECT_GT(glm::dot(cubes[0]->Velocity, away), 0.05f / CubeMass());
  EXPECT_FALSE(Scene::FindByName("Bomb"));
  ASSERT_TRUE(blast);
  // The blast must leave its parent before the bomb goes, or it would be destroyed along with it
  // instead of lasting its two seconds.
  EXPECT_FALSE(blast->Parent());
  RunSeconds(1.9f);
  EXPECT_TRUE(blast);
  RunSeconds(0.2f);
  EXPECT_FALSE(blast);
}

TEST_F(VoxelDemoItems, AWeaponHitsOnItsLayersAlongItsViewAndAThrowHidesItForThreeSeconds) {
  VoxelObject& near = Crumbling({});
  VoxelObject& other = Crumbling({0, 0, 10});
  other.Owner().Layer = 5;
  // The object and its mesh child both get the layer, so whichever of them the weapon looks at
  // lies outside its mask.
  other.MeshFiler()->Owner().Layer = 5;
  RunFrames(2);

  Object& eye = Object::Create("Eye");
  eye.SetPosition(CellAt(near, {1.5f, 1.5f, 1.5f}) + Vec3{0, 0, -4});
  auto& weapon = eye.AddChild("Weapon").Add<Demo_Weapon>();
  weapon.Owner().Add<MeshRenderer>(nullptr);
  weapon.mainCamera = eye.Add<Camera>();
  weapon.hitStrength = 1;
  near.destructionGS->collisionStrength = 3;
  // The eye stands four units in front of the near block's middle, so this offset puts the hit at
  // its centre. The radius of 20 also covers the other block ten units further on; only the layer
  // spares that one.
  weapon.hitOffset = 4;
  weapon.hitRadius = 20;
  weapon.hitLayer = LayerMask::Of({0});
  weapon.Hit();
  EXPECT_EQ(other.Data().ActiveCount(), 64);
  ASSERT_EQ(near.Data().ActiveCount(), 61);
  // Three cubes come off, 64 - 3 = 61, and fly back against the view at 0.1 / 0.156 = 0.64.
  for (const RigidBody* cube : Cubes()) EXPECT_THAT(cube->Velocity, IsNear(Vec3{0, 0, -0.1f / CubeMass()}, 1e-3f));

  weapon.isThrowable = true;
  weapon.throwingForce = 13;
  weapon.throwingPrefab = Template{"Stone", [](Object& root) {
                                     root.Add<SphereCollider>();
                                     root.Add<RigidBody>();
                                   }};
  InputSystem::Get().SetKey(Key::MouseRight, true);
  RunFrames(1);
  InputSystem::Get().SetKey(Key::MouseRight, false);
  const Object* stone = Scene::FindByName("Stone");
  ASSERT_TRUE(stone);
  // Measured along the view only, which leaves out the fall that gravity adds in the frame since
  // the throw.
  EXPECT_NEAR(glm::dot(stone->Require<RigidBody>().Velocity, Axis::Forward), 13, 0.5f);
  const auto& shown = weapon.Owner().Require<MeshRenderer>();
  RunSeconds(2.9f);
  EXPECT_FALSE(shown.IsEnabled());
  RunSeconds(0.2f);
  EXPECT_TRUE(shown.IsEnabled());
}

TEST_F(VoxelDemoItems, TheInventoryWrapsRoundItsItemsAndShowsOnlyTheChosenOne) {
  auto& inventory = Object::Create("Inventory").Add<Demo_SimpleInventory>();
  std::vector<Ref<Object>> tools, spares;
  for (int i = 0; i < 3; ++i) {
    Object& slot = Object::Create("Slot " + std::to_string(i));
    tools.emplace_back(Object::Create("Tool " + std::to_string(i)));
    // Tools start hidden and spares shown, so the first choice has to change both.
    tools.back()->SetActive(false);
    spares.emplace_back(Object::Create("Spare " + std::to_string(i)));
    inventory.items.push_back({.overlay = slot.Add<Image>(), .activateObj = {tools[i]}, .deactivateObj = {spares[i]}});
  }
  RunFrames(1);
  struct Case {
    int from;
    float scroll;
    int to;
  };
  // The wheel is rounded to whole steps with halves going to the even number, then subtracted: 1.5
  // counts as two steps, so 1 - 2 = -1 wraps to 2, while 0.5 counts as none. A scroll of -2.5
  // moves two steps on, not three, which would wrap to 0.
  for (const Case& c : {Case{0, 0.3f, 0},
                        {0, -1, 1},
                        {2, -1, 0},
                        {0, 1, 2},
                        {1, 1.5f, 2},
                        {1, 0.5f, 1},
                        {0, -1.5f, 2},
                        {0, -2.5f, 2}}) {
    inventory.SelectItem(c.from);
    InputSystem::Get().SetAnalog(Analog::MouseWheel, c.scroll);
    RunFrames(1);
    InputSystem::Get().SetAnalog(Analog::MouseWheel, 0);
    // A frame with the wheel at rest must leave the choice alone.
    RunFrames(1);
    EXPECT_EQ(inventory.currentItem, c.to) << c.from << " " << c.scroll;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(inventory.items[i].overlay->Owner().IsActiveSelf(), i == c.to);
      EXPECT_EQ(tools[i]->IsActiveSelf(), i == c.to);
      EXPECT_EQ(spares[i]->IsActiveSelf(), i != c.to);
    }
  }
}

}  // namespace
}  // namespace wd::Krumbel
