/*
 * Runs one trailer through its whole use in a single scene: standing alone, being hitched, towed
 * through turns, braked and left behind. The stages depend on their order, since each starts from
 * the state that the one before left.
 */
#include "content/cars/trailer_rig.h"
#include "vehicle/drive/trailer_controller.h"
#include "vehicle/driving_test.h"

namespace wd::Vantor {
namespace {

using Towing = DrivingTest;

TEST_F(Towing, TheTrailerIsBackedUpToTowedThroughASlalomAndLeftStanding) {
  Spawn();
  auto& trailer = Instantiate(TrailerTemplate(), Pose{{0.3f, 0, -8}}).Require<TrailerController>();
  const auto shines = [&](CarLightType type) { return trailer.CarLighting->Lights(type).front()->LightIsOn(); };
  RunSeconds(2);
  EXPECT_THAT(trailer.RB().Position(), IsNear(Vec3{0.3f, 0, -8}, 0.1f)) << "it stands on its leg";
  // The car rolls backwards until the hitch is in reach and is then stopped dead, so that it does
  // not push on into the trailer.
  Car->RB().Velocity = {0, 0, -2.5f};
  ASSERT_TRUE(RunUntil([&] { return Car->CanConnectTrailer(); }, 4));
  Car->RB().Velocity = {};
  Type(Key::T);
  Type(Key::L);
  RunSeconds(3);
  EXPECT_TRUE(shines(CarLightType::Main));
  const CameraPreset& view = Follower->ActivePreset();
  const float length = Car->Size() + trailer.Size();
  // Makes sure that the longer rig really asks for another camera position; otherwise the next
  // check would pass without any change.
  ASSERT_GT(glm::distance(view.GetLocalPosition(length), view.GetLocalPosition(Car->Size())), 0.1f);
  EXPECT_THAT(Follower->CameraParentTransform->LocalPosition(), IsNear(view.GetLocalPosition(length), 0.05f))
      << "the camera makes room for the trailer";

  SpeedUpTo(Kmh(60));
  Release(Key::Up);
  for (const Key side : {Key::Left, Key::Right, Key::Left, Key::Right}) {
    Press(side);
    EXPECT_LT(Most(1, [&] { return Angle(trailer.Owner().Up(), Axis::Up); }), 15);
    EXPECT_LT(Angle(trailer.Owner().Forward(), Car->Owner().Forward()), 30);
    EXPECT_THAT(trailer.TrailerConnectorPosition->Position(), IsNear(Car->TrailerConnectorPosition->Position(), 0.06f));
    Release(side);
  }
  Press(Key::Down);
  RunSeconds(0.3f);
  EXPECT_TRUE(shines(CarLightType::Brake));
  EXPECT_GT(trailer.Wheels[0]->WheelCollider().BrakeTorque, trailer.Wheels[0]->MaxBrakeTorque / 2);
  ASSERT_TRUE(RunUntil([&] { return Speed() < 1; }, 5));
  Release(Key::Down);

  // The same key that hitched the trailer lets it go. Its lamps go out and it stays put while the
  // car drives off.
  Type(Key::T);
  SpeedUpTo(15);
  EXPECT_FALSE(shines(CarLightType::Main));
  EXPECT_LT(trailer.CurrentSpeed(), 0.2f);
  EXPECT_FALSE(Car->CanConnectTrailer());
}

}  // namespace
}  // namespace wd::Vantor
