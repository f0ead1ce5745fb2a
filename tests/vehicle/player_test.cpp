/*
 * Checks how a player gets, leaves and changes cars, and the small maths and object helpers around
 * that. PlayerController ties the player to one car, while GameController keeps the list of cars,
 * the current one and the time scale. Both are reached through a static Instance(), so the tests
 * also cover which object holds that place when several exist or a scene is replaced. The
 * proving-ground tests load a whole scene and drive the car that its GameController chose. Changes
 * that take effect on start or destruction need a frame or two before they can be checked.
 */
#include "content/proving_ground/proving_ground.h"
#include "engine/audio/audio_source.h"
#include "vehicle/base/extensions.h"
#include "vehicle/base/game_controller.h"
#include "vehicle/base/settings.h"
#include "vehicle/driving_test.h"

namespace wd::Vantor {
namespace {

using Player = DrivingTest;

TEST(VehicleMath, RoundsHalvesToEvenAndWraps) {
  for (const auto& [value, rounded] : {std::pair{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-2.5f, -2}, {2.51f, 3}}) {
    EXPECT_EQ(MathExtentions::ToInt(value), rounded);
  }
  // For whole numbers both ends belong to the range, so 0 to 4 has a period of 5: 5 becomes 0, and
  // -11 + 15 gives 4. A maximum below the minimum, like the last index of an empty list, gives the
  // minimum.
  for (const auto& [value, max, wrapped] : {std::array{5, 4, 0}, {-1, 4, 4}, {-11, 4, 4}, {3, -1, 0}}) {
    EXPECT_EQ(MathExtentions::Repeat(value, 0, max), wrapped);
  }
  // A range of no width gives its only value instead of dividing by zero.
  EXPECT_EQ(MathExtentions::Repeat(7.0f, 2.0f, 2.0f), 2);
}

TEST_F(Player, EntersAndLeavesACar) {
  Spawn();
  EXPECT_TRUE(Car->IsPlayerVehicle);
  EXPECT_TRUE(Car->Owner().Get<AudioListener>());
  PlayerController& player = *PlayerController::Instance();
  std::vector<CarController*> left;
  player.OnExitAction.Add(*Car, [&](CarController* car) { left.push_back(car); });

  Type(Key::F);
  EXPECT_THAT(left, testing::ElementsAre(Car.Get()));
  // Leaving also stops the engine and takes the controls and the listener off the car.
  EXPECT_FALSE(Car->IsPlayerVehicle || Car->EngineIsOn() || Car->CarControl || Car->Owner().Get<AudioListener>());
  EXPECT_FALSE(player.Owner().IsActive());

  // Entering no car logs an error, and a frame later there is no player instance left.
  player.EnterInCar(nullptr);
  RunFrames(1);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("Error initialize player: Car is null"));
  EXPECT_EQ(PlayerController::Instance(), nullptr);
}

TEST_F(Player, IsGivenACarInAnEmptyScene) {
  // This start comes first in the scene but is inactive, so it must be passed over for the one at
  // (7, 0, 9).
  Object& hidden = Object::Create("Hidden start");
  hidden.Tag = "Respawn";
  hidden.SetPosition({-50, 0, 0});
  hidden.SetActive(false);
  Object& start = Object::Create("Start");
  start.Tag = "Respawn";
  start.SetPosition({7, 0, 9});
  auto& game = Object::Create("Game").Add<GameController>();
  game.AllCars.emplace_back();  // a car of the list that is gone
  const Ref second = Object::Create("Second").Add<GameController>();
  RunFrames(2);
  // A second controller in the same scene does not survive.
  EXPECT_FALSE(second);
  ASSERT_TRUE(game.PlayerCar1);
  // The dead entry is gone from the list and the new car is in it.
  EXPECT_THAT(game.AllCars, testing::ElementsAre(game.PlayerCar1));
  EXPECT_THAT(game.PlayerCar1->Owner().Position(), IsNear(Vec3(7, 0, 9), 0.05f));
  EXPECT_EQ(game.Player1->Owner().Name, "PlayerController_hatchback");
  EXPECT_THAT(Logged.Infos, testing::Contains("Player for hatchback is initialized"));

  // The argument is added to the scale, which is kept from 0.1 to 2: 1 - 5 ends at 0.1, and 0.1 +
  // 5 at 2.
  game.ChangeTimeScale(-5);
  EXPECT_EQ(Time::Scale(), 0.1f);
  game.ChangeTimeScale(5);
  EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(Player, TheTimeScaleLabelShowsOnlyAwayFromNormalSpeed) {
  auto& game = Object::Create("Game").Add<GameController>();
  Label& label = Object::Create("Time scale").Add<Label>();
  game.TimeScaleText = label;
  RunFrames(2);
  EXPECT_FALSE(label.Owner().IsActiveSelf()) << "hidden at the start";
  game.ChangeTimeScale(-0.5f);
  EXPECT_TRUE(label.Owner().IsActiveSelf());
  EXPECT_EQ(label.Text, "Time scale: 0.5");
  // Halves are exact in floating point, so the scale returns to precisely 1 and the label hides
  // again.
  game.ChangeTimeScale(0.5f);
  EXPECT_FALSE(label.Owner().IsActiveSelf());
}

TEST_F(Player, AncestorsAndTheTopmostComponentAboveAnObjectAreFound) {
  Object& root = Object::Create("Root");
  Object& middle = root.AddChild("Middle");
  Object& leaf = middle.AddChild("Leaf");
  // Every level has a label, so a search that stopped at the nearest one would return Middle's for
  // the leaf.
  for (Object* object : {&root, &middle, &leaf}) object->Add<Label>();
  EXPECT_EQ(TransformExtensions::GetTopmostParentComponent<Label>(leaf), root.Get<Label>());
  EXPECT_EQ(TransformExtensions::GetTopmostParentComponent<Label>(middle), root.Get<Label>());
  EXPECT_EQ(TransformExtensions::GetTopmostParentComponent<Label>(root), nullptr) << "an object is not its own parent";
  const struct {
    Object *Child, *Parent;
    bool IsWithin;
  } cases[]{{&leaf, &root, true}, {&leaf, &middle, true}, {&leaf, &leaf, false}, {&root, &leaf, false}};
  for (const auto& pair : cases) {
    EXPECT_EQ(TransformExtensions::CheckParent(*pair.Child, *pair.Parent), pair.IsWithin)
        << pair.Child->Name << " in " << pair.Parent->Name;
  }
}

TEST_F(Player, LeavesOnlyACarThatItEntered) {
  Spawn();
  PlayerController& player = PlayerController::Create();
  ASSERT_TRUE(player.Initialize(Car.Get()));
  int exits = 0;
  player.OnExitAction.Add(*Car, [&](CarController*) { ++exits; });
  // Initialize alone does not count as entering: the exit is ignored and the player keeps the car.
  // Only after EnterInCar does it go through.
  player.ExitFromCar();
  EXPECT_EQ(exits, 0);
  EXPECT_TRUE(player.IsInitialized());
  player.EnterInCar(Car.Get());
  player.ExitFromCar();
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(player.CanExitFromCar()) << "it stays set";
}

class OnTheProvingGround : public DrivingTest {
 protected:
  void SetUp() override {
    ProvingGround::Register();
    Scene::Load("ProvingGround");
    RunFrames(3);
    // PlayerCar1 is chosen by the scene's controller, so it can be read only after the frames
    // above have run.
    Car = GameController::Instance()->PlayerCar1;
    Damage = Car->Owner().Get<VehicleDamageController>();
    // The callback's count replaces Contacts rather than adding to it; the tests need only know
    // whether it is still zero.
    Damage->RepairCarCallback.Add(*Car, [this](int count) { Contacts = count; });
  }
};

TEST_F(OnTheProvingGround, StraightIsClearUpToTheWall) {
  EXPECT_THAT(Position(), IsNear(Vec3{}, 0.05f));
  Press(Key::Up);
  ASSERT_TRUE(RunUntil([&] { return Contacts > 0; }, 20));
  // The front of the car, not its origin, meets the wall at 400: with a nose 2 m ahead of the
  // origin, the car stands at 398.
  EXPECT_NEAR(Position().z + Car->Bounds().Max.z, 400, 1);
}

TEST_F(OnTheProvingGround, JumpsAreFlownLevelAndLandedUntouched) {
  for (const auto& [runUp, speed] : {std::pair{Vec3{-32, 0, 40}, Kmh(90)}, {Vec3{34, 0, 100}, Kmh(110)}}) {
    // The same car is set before each ramp and given its run-up speed at once, with no need to
    // accelerate to it.
    Car->Owner().SetWorldPose({runUp});
    Car->RB().Velocity = Axis::Forward * speed;
    Press(Key::Up);
    // Height alone could be the ramp itself, so the wheels must be off the ground as well.
    ASSERT_TRUE(RunUntil([&] { return Position().y > 1 && !Car->VehicleIsGrounded(); }, 4));
    EXPECT_LT(Most(3, [&] { return Tilt(); }), 25);
    EXPECT_GT(Speed(), speed);
    EXPECT_NEAR(Position().x, runUp.x, 0.5f);
    EXPECT_EQ(Contacts, 0);
  }
}

TEST_F(OnTheProvingGround, NextCarTakesTheControlsAndWraps) {
  const GameController& game = *GameController::Instance();
  Type(Key::N);
  Press(Key::Up);
  RunSeconds(2);
  EXPECT_GT(game.PlayerCar1->CurrentSpeed(), 4);
  // Car still refers to the vehicle left behind, so this shows that the key no longer drives it.
  EXPECT_LT(Speed(), 0.01f);
  // With the first press this makes as many as there are cars: for three cars 1 + 2 presses lead
  // back to the start.
  for (std::size_t i = 1; i < game.AllCars.size(); ++i) Type(Key::N);
  EXPECT_EQ(game.PlayerCar1, Car);
}

TEST_F(OnTheProvingGround, TheNextCarAfterNoneIsTheSecond) {
  GameController& game = *GameController::Instance();
  ASSERT_GT(game.AllCars.size(), 2U);
  // No car counts as being at the first place, so the next is index 1. A car that is not in the
  // list counts as being before the first, so the next is index 0.
  game.PlayerCar1 = nullptr;
  game.SetNextCar();
  EXPECT_EQ(game.PlayerCar1, game.AllCars[1]);
  game.PlayerCar1 = Instantiate(CarTemplate("van"), Pose{{0, 0, -30}}).Require<CarController>();
  game.SetNextCar();
  EXPECT_EQ(game.PlayerCar1, game.AllCars[0]) << "from a car outside the list";
}

TEST_F(OnTheProvingGround, EqualsAndMinusSpeedUpAndSlowDownTheGameByATenth) {
  Type(Key::Equals);
  EXPECT_NEAR(Time::Scale(), 1.1f, 1e-5f);
  Type(Key::Minus);
  Type(Key::Minus);
  EXPECT_NEAR(Time::Scale(), 0.9f, 1e-5f);
  Time::SetScale(1);
}

TEST_F(Player, APartStartsOnTheScenesFirstVehicleWhicheverItWasGivenOrHidesWithoutOne) {
  auto& waiting = Object::Create("Waiting").Add<InitializePlayer>();
  RunFrames(1);
  EXPECT_FALSE(waiting.Owner().IsActiveSelf()) << "no vehicle yet";
  Spawn();
  CarController& other = Instantiate(CarTemplate("van"), Pose{{20, 0, 0}}).Require<CarController>();
  auto& part = Object::Create("Part").Add<InitializePlayer>();
  // The target set here is overruled at the start by the scene's first vehicle, which is the one
  // spawned.
  part.TargetVehicle = other;
  RunFrames(1);
  EXPECT_EQ(part.TargetVehicle.Get(), Car.Get());
  EXPECT_EQ(part.Vehicle(), Car.Get());
  EXPECT_TRUE(part.Owner().IsActiveSelf());
}

TEST_F(Player, TheLastRootMadeIsThePlayerAndOneMayLeaveTheListenerWhereItIs) {
  Spawn();
  PlayerController& first = *PlayerController::Instance();
  PlayerController& second = Instantiate(B::ResourcesSettings().PlayerControllerPrefab).Require<PlayerController>();
  EXPECT_EQ(PlayerController::Instance(), &second);
  EXPECT_NE(&first, &second);
  // The first player gives up the car, and its listener goes with it; any listener found later
  // would be the second player's doing.
  first.Uninitialize();
  ASSERT_FALSE(Car->Owner().Get<AudioListener>());
  // Has to be set before Initialize, which otherwise puts a listener on the car.
  second.NeedAddAudiolistinerToCar = false;
  ASSERT_TRUE(second.Initialize(Car.Get()));
  EXPECT_FALSE(Car->Owner().Get<AudioListener>());
  EXPECT_TRUE(Car->IsPlayerVehicle);
}

TEST_F(Player, AControllerKeptAcrossScenesOutlivesALoad) {
  // The scene builds nothing, so a controller found after the load can only be the one that was
  // kept.
  Scene::Register("Empty", [] {});
  Ref<GameController> kept;
  BuildInert([&] {
    kept = Object::Create("Kept").Add<GameController>();
    kept->dontDestroyOnLoad = true;
  });
  RunFrames(2);
  Scene::Load("Empty");
  RunFrames(2);
  ASSERT_TRUE(kept);
  EXPECT_EQ(GameController::Instance(), kept.Get());
}

TEST(VehicleMath, ClampsWrapsAndPacksByTheirOwnRules) {
  // For floats the period is max - min, without the extra one of whole numbers: 7.5 - 3 = 4.5, and
  // -1 in 0 to 4 becomes 3 where the integer version gives 4.
  EXPECT_FLOAT_EQ(MathExtentions::Repeat(7.5f, 2.0f, 5.0f), 4.5f);
  EXPECT_FLOAT_EQ(MathExtentions::Repeat(-1.0f, 0.0f, 4.0f), 3);
  EXPECT_EQ(MathExtentions::Clamp(1.5f), 1);
  EXPECT_EQ(MathExtentions::Clamp(-2.0f, -1.0f, 3.0f), -1);
  EXPECT_EQ(MathExtentions::AbsClamp(-0.25f), 0.25f);
  // The sign is dropped before clamping: -3 becomes 3, then the upper limit of 1.
  EXPECT_EQ(MathExtentions::AbsClamp(-3.0f), 1);
  EXPECT_EQ(MathExtentions::AbsClamp(-3.0f, 0.5f, 2.0f), 2);
  EXPECT_EQ(MathExtentions::AbsClamp(0.1f, 0.5f, 2.0f), 0.5f);
  EXPECT_EQ(MathExtentions::Abs(-3), 3);
  // The byte is 128 + 128 * value, so 0.5 gives 192 and -0.25 gives 96. Multiples of 1/128 come
  // back exactly, which is why the way back is compared without tolerance.
  for (const auto& [value, packed] : {std::pair{0.0f, 128}, {-1.0f, 0}, {0.5f, 192}, {-0.25f, 96}}) {
    EXPECT_EQ(MathExtentions::ToByte01(value), packed) << value;
    EXPECT_EQ(MathExtentions::ToFloat01(std::uint8_t(packed)), value) << value;
  }
  EXPECT_EQ(VectorExtentions::ZeroHeight({1, 2, 3}), Vec3(1, 0, 3));
  // Follows a target that itself moves from the second point to the third. Time times speed is 1
  // in both cases, so the steady lag equals the target's whole move and cancels it. What is left
  // is the starting offset plus that move, times e^-1: 0 + 1 here, 2 + 1 below.
  EXPECT_THAT(VectorExtentions::SuperSmoothLerp({}, {}, {1, 0, 0}, 1, 1), IsNear(Vec3{std::exp(-1.0f), 0, 0}, 1e-6f));
  EXPECT_THAT(VectorExtentions::SuperSmoothLerp({2, 0, 0}, {}, {1, 0, 0}, 2, 0.5f),
              IsNear(Vec3{3 * std::exp(-1.0f), 0, 0}, 1e-6f));
  EXPECT_THAT(ArrayExtentions::Add(std::vector{1, 2}, 3), testing::ElementsAre(1, 2, 3));
  EXPECT_TRUE(MaskExtentions::LayerInMask(LayerMask::Of({3, 9}), 9));
  EXPECT_FALSE(MaskExtentions::LayerInMask(LayerMask::Of({3, 9}), 8));
}

TEST_F(Player, ALayerGoesDownTheWholeTreeAndOneCoordinateIsReplaced) {
  Object& root = Object::Create("Root");
  Object& leaf = root.AddChild("Middle").AddChild("Leaf");
  OtherExtentions::SetLayerRecursively(root, 7);
  EXPECT_EQ(root.Layer, 7);
  EXPECT_EQ(leaf.Layer, 7);
  root.SetPosition({1, 2, 3});
  TransformExtensions::SetGlobalY(root, 5);
  EXPECT_EQ(root.Position(), Vec3(1, 5, 3));
  leaf.SetLocalPosition({4, 5, 6});
  // The leaf's local coordinates do not depend on the root having been moved above.
  TransformExtensions::SetLocalZ(leaf, -1);
  EXPECT_EQ(leaf.LocalPosition(), Vec3(4, 5, -1));
}

TEST_F(Player, ARootThatIsDestroyedLeavesItsCarToNobody) {
  Spawn();
  ASSERT_TRUE(Car->IsPlayerVehicle);
  PlayerController::Instance()->Owner().Destroy();
  // The destruction needs this frame before the car is released.
  RunFrames(1);
  EXPECT_FALSE(Car->IsPlayerVehicle);
}

}  // namespace
}  // namespace wd::Vantor
