/*
 * Runs the demo's content as a whole: its registered sounds, the playable scene and cars driven
 * into voxel barriers. The fixture registers the content first, since scenes and templates are
 * then fetched by name. The walker test plays through input alone and depends on its order, as
 * each step starts from where the last one left the player. RunUntil gives an action a time limit,
 * so a step that never happens fails instead of hanging.
 */
#include "content/cars/car_rig.h"
#include "content/content.h"
#include "content/voxels/voxel_barrier.h"
#include "content/voxels/voxel_model.h"
#include "engine/scene/application.h"
#include "framework/sound/sound_manager.h"
#include "support/physics_test.h"
#include "vehicle/damage/vehicle_damage_controller.h"
#include "voxel/demo/demo_items.h"
#include "voxel/demo/walker.h"
#include "voxel/destruction/sound_manager.h"

namespace wd::Krumbel {
namespace {

class VoxelDemo : public PhysicsTest {
 protected:
  VoxelDemo() { RegisterContent(); }
  void Open() {
    Scene::Load("VoxelDemo");
    RunSeconds(0.5f);
  }
  void Scroll(float amount) {
    InputSystem::Get().SetAnalog(Analog::MouseWheel, amount);
    RunFrames(2);
  }
  // The named object must be in the scene and carry a VoxelObject; the result of the search is
  // used unchecked.
  static int VoxelsOf(const char* name) { return Scene::FindByName(name)->Require<VoxelObject>().Data().ActiveCount(); }
};

TEST_F(VoxelDemo, SoundsOverlapOnlyWhenAskedAndStopOnlyForTheirOwner) {
  BuildInert(AddVoxelSounds);
  SoundManager& player = *SoundManager::instance;
  // The first call plays, the second is ignored because the name is still playing, and the third
  // overlaps: two sources. Stopping for another owner leaves both.
  for (bool overlaps : {false, false, true}) player.Play("Bomb", "Game", overlaps);
  player.Stop("Bomb", "Other");
  EXPECT_EQ(player.Owner().Children().size(), 2);
  EXPECT_TRUE(player.IsPlayingArray({"Destruction1", "Bomb"}));
  // One playing name is enough for true, but an unknown name ends the search with false and a
  // warning, even though the bomb is playing.
  EXPECT_FALSE(player.IsPlayingArray({"None", "Bomb"}));
  EXPECT_THAT(Logged.Warnings, testing::ElementsAre("Sound whit name None not found!"));
  player.Stop("Bomb", "Game");
  EXPECT_FALSE(player.IsPlaying("Bomb"));

  player.Play("Destruction1", "Game");
  RunSeconds(player.sounds[0].clip->Length() + 0.2f);
  EXPECT_FALSE(player.IsPlaying("Destruction1"));
}

TEST_F(VoxelDemo, ABombPushesByDistanceAndSparesWhatIsAtItsOwnPosition) {
  const RigidBody &beside = AddCrate({2, 0, 0}, Vec3{1}, 1), &on = AddCrate({});
  auto& bomb = Object::Create("Bomb").Add<Demo_Bomb>();
  bomb.radius = 3;
  bomb.force = 10;
  bomb.Explode();
  // The push is the force divided by the distance, 10 / 2 = 5. At distance zero there is no
  // direction to push in, so the other crate stays at rest.
  EXPECT_EQ(beside.Velocity, Vec3(5, 0, 0));
  EXPECT_EQ(on.Velocity, Vec3{});
}

TEST_F(VoxelDemo, TheWalkerJumpsDrillsThrowsAndGivesTheCursorBack) {
  Open();
  EXPECT_TRUE(Application::Get().IsCursorLocked);
  const Object& walker = Movement::instance->Owner();
  InputSystem::Get().SetKey(Key::Space, true);
  EXPECT_TRUE(RunUntil([&] { return walker.Position().y > 1.6f; }, 1));
  InputSystem::Get().SetKey(Key::Space, false);

  const int whole = VoxelsOf("statue");
  InputSystem::Get().SetAnalog(Analog::MouseX, -13);
  InputSystem::Get().SetKey(Key::W, true);
  EXPECT_TRUE(RunUntil([&] { return VoxelsOf("statue") < whole; }, 4));

  // With two items a step past either end wraps, and 0.3 is too little for a step. The round must
  // end on item 1, because the right mouse button then throws the bomb.
  for (auto [amount, item] : {std::pair{0.3f, 0}, {-1, 1}, {-1, 0}, {1, 1}}) {
    Scroll(amount);
    EXPECT_EQ(Scene::Find<Demo_SimpleInventory>()->currentItem, item);
  }
  InputSystem::Get().SetKey(Key::MouseRight, true);
  RunFrames(2);
  EXPECT_TRUE(Scene::Find<Demo_Bomb>());
  EXPECT_TRUE(RunUntil([&] { return SoundManager::instance->IsPlaying("Bomb"); }, 2));

  Scene::Load("ProvingGround");
  RunFrames(2);
  EXPECT_FALSE(Application::Get().IsCursorLocked);
}

TEST_F(VoxelDemo, ACarSmashesThroughEachBarrierAndDrivesOn) {
  for (auto [shape, speed] : {std::pair{VoxelShape::Wall, 60.0f}, {VoxelShape::Tower, 30}, {VoxelShape::Statue, 15}}) {
    Restart();
    // Each round starts over, so the content that the constructor registered is registered again.
    RegisterContent();
    const bool isSoundOn = shape != VoxelShape::Tower;
    if (isSoundOn) Varnok::SoundManager::SoundOn();
    AddSheet();
    BuildInert([shape = shape] { AddVoxelBarrier(Object::Create("Barrier"), shape, 12); });
    Object& car = Instantiate(CarTemplate("hatchback"), Pose{{0, 0, -9}});
    RunSeconds(0.5f);
    const Ref<VoxelObject> voxels = Scene::Find<VoxelObject>();
    const int whole = voxels->Data().ActiveCount();
    car.Require<RigidBody>().Velocity = {0, 0, speed};
    // The car has 14 units to go from z = -9, about 0.93 s at the lowest speed of 15, so two
    // seconds leave room for it to be slowed.
    ASSERT_TRUE(RunUntil([&] { return car.Position().z > 5; }, 2));

    EXPECT_GT(car.Require<RigidBody>().Velocity.z, 0.72f * speed);
    EXPECT_THAT(car.Require<Vantor::VehicleDamageController>().DeepestDent(), testing::Lt(0.2f));
    // The wall stays but loses more than a quarter of its voxels. The tower and the statue are
    // destroyed altogether, which empties the Ref.
    EXPECT_TRUE(shape == VoxelShape::Wall ? voxels->Data().ActiveCount() < whole * 3 / 4 : !voxels);
    const Sound& hit = SoundManager::instance->sounds[0];
    // However many voxels break, the hit sound has a single source. Only the tower's round leaves
    // the sound off, and its group must be silent.
    EXPECT_EQ(hit.source.size(), 1);
    EXPECT_EQ(hit.group->Volume > 0, isSoundOn);
  }
}

}  // namespace
}  // namespace wd::Krumbel
