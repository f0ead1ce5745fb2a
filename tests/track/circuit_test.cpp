/*
 * Drives the proving ground's car with key presses to check lap counting, speed, flight and the
 * return to the road after a fall. The constructor samples the centre lines of the tracks, one
 * pose per metre, into one list. Drive picks a sample ahead and sets the keys to reach it, so it
 * has to be called again and again, which the conditions given to RunUntil do. Past the last
 * sample it goes on from LapStart, so whatever lies before that is driven once.
 */
#include "content/content.h"
#include "content/tracks/proving_circuit.h"
#include "support/engine_test.h"
#include "vehicle/damage/vehicle_damage_controller.h"

namespace wd {
namespace {

/// The proving ground's own car, driven on the keys toward a point ahead on the centre line.
class CircuitTest : public EngineTest {
 protected:
  static constexpr float Pace = 27;  // m/s

  CircuitTest() {
    RegisterContent();
    Scene::Load("ProvingGround");
    RunFrames(3);
    Scene::FindByName("Traffic")->SetActive(false);
    Tracker = Scene::Find<RacetrackCarTracker>();
    Body = Tracker->Owner().Get<RigidBody>();
    // The samples are joined in the order of AllRacetracks, so that must also be the order of
    // driving. The lap starts with the first sample after the ramp.
    for (const auto* track : Racetrack::AllRacetracks()) {
      for (float z = 0; z < track->RoadLength(); ++z) Line.push_back(track->PoseAt(z));
      if (track->Owner().Name == "ramp") LapStart = Line.size();
    }
    Body->Owner().SetWorldPose({Line[0].TransformPoint({0, 0.1f, -10}), Line[0].Rotation});
  }

  void Drive() {
    // Looks 6 m ahead plus 0.4 seconds of travel: at 27 m/s, 6 + 10.8 = 16.8 m.
    while (glm::distance(Line[Aim].Position, Body->Position()) < 6 + Speed() * 0.4f) {
      Aim = Aim + 1 < Line.size() ? Aim + 1 : LapStart;
    }
    const Vec3 ahead = Body->TruePose().InverseTransformPoint(Line[Aim].Position);
    // The first term is the tangent of the angle to the point. Taking off part of the turning rate
    // eases the steering before the car has come all the way round, which damps weaving.
    const float error = ahead.x / ahead.z - Body->AngularVelocity.y * 0.2f;
    InputSystem::Get().SetKey(Key::Up, Speed() < Pace);
    InputSystem::Get().SetKey(Key::Right, error > 0.01f);
    InputSystem::Get().SetKey(Key::Left, error < -0.01f);
  }
  float Speed() const { return glm::length(Body->Velocity); }

  Ref<RacetrackCarTracker> Tracker;
  Ref<RigidBody> Body;
  std::vector<Pose> Line;
  std::size_t LapStart = 0, Aim = 0;
};

TEST_F(CircuitTest, TheCarLapsAtSpeedUnscathedAndIsCounted) {
  int contacts = 0;
  auto& damage = Body->Owner().Require<Vantor::VehicleDamageController>();
  damage.RepairCarCallback.Add(damage, [&](int count) { contacts = count; });
  float slowest = Infinity, longestFlight = 0;
  const auto lapTwice = [&] {
    Drive();
    // Speeds count only after the first lap, so the standing start does not.
    if (Tracker->lapCount > 0) slowest = std::min(slowest, Speed());
    longestFlight = std::max(longestFlight, Tracker->offRoadTimer);
    return Tracker->lapCount == 2;
  };
  ASSERT_TRUE(RunUntil(lapTwice, 100)) << "on curve " << Tracker->currentCurve;
  EXPECT_GT(slowest, Pace - 4);
  EXPECT_NEAR(Tracker->BestLapTime, (Tracker->racetrack->RoadLength() + 32) / Pace, 2);
  // The lower bound shows that the car really took off, the upper one that it soon came down
  // again.
  EXPECT_THAT(longestFlight, testing::AllOf(testing::Gt(0.3f), testing::Lt(1)));
  EXPECT_EQ(contacts, 0);
}

TEST_F(CircuitTest, TheCarIsPutBackAfterFallingOffButLeftAloneOnThePlatform) {
  const Vec3 parked = Body->Position();
  // The car waits as long here as it does after the fall below, but must not be moved.
  RunSeconds(4);
  EXPECT_THAT(Body->Position(), IsNear(parked, 0.5f));

  constexpr int OpenStraight = 4;
  ASSERT_TRUE(RunUntil([&] { return Drive(), Tracker->currentCurve == OpenStraight; }, 60));
  // The last Drive may have left this key down, which would work against the steering to the
  // right.
  InputSystem::Get().SetKey(Key::Left, false);
  InputSystem::Get().SetKey(Key::Right, true);
  ASSERT_TRUE(RunUntil([&] { return Body->Position().y < 0; }, 6));
  // Otherwise the car would drive off again once it is put back.
  for (const Key key : {Key::Up, Key::Right}) InputSystem::Get().SetKey(key, false);

  RunSeconds(4);
  EXPECT_TRUE(Tracker->isAboveRoad);
  EXPECT_EQ(Tracker->currentCurve, OpenStraight);
  const Racetrack& lap = *Tracker->racetrack;
  EXPECT_THAT(Body->Position(), IsNear(lap.PoseAt(lap.CurveStart(OpenStraight) + 2).Position, 2));
  EXPECT_GT(Body->Owner().Up().y, 0.99f);
}

}  // namespace
}  // namespace wd
