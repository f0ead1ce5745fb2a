/*
 * Feeds level JSON to the track loader and checks the outcome by poses, by rays cast at the road
 * and by a body sliding over it. Loading only lays out the curves, which can be located at once;
 * the tests that cast rays or collide with a loaded level call Trackloom::Rebuild first. The
 * proving circuit is used just as AddProvingCircuit returns it. Refused levels must name both the
 * file and the key.
 */
#include "content/tracks/proving_circuit.h"
#include "content/tracks/track_loader.h"
#include "track/track_test.h"

namespace wd {
namespace {

using testing::HasSubstr;

class TrackLoaderTest : public TrackTest {
 protected:
  // The file name is a mere label for error messages; the text itself is what gets parsed.
  static DataNode Json(std::string_view text) { return DataNode::Parse(text, "level.json"); }
  TrackSet Load(std::string_view text, const RoadLook& look = {}) { return LoadTracks(Json(text), Level, look); }

  Object& Level = Object::Create("Level");
};

TEST_F(TrackLoaderTest, PlacesCanBeFoundBeforeTheMeshesAreBuilt) {
  Level.SetPosition({0, 100, 0});
  const TrackSet set =
      Load(R"([{"name": "main", "start": [0, 10, 0], "heading": 90, "slope": -30, "width": 8, "curves": [
    {"length": 20}, {"gap": 10, "drop": 5, "shift": 2, "slope": 0, "bank": 30}, {"name": "last", "length": 10}]}])");
  EXPECT_EQ(Level.GetInChildren<MeshRenderer>(), nullptr);
  // Level lies at height 100 and the track starts 10 above it, heading along +X. After 20 at 30
  // degrees downhill it is 17.32 further on and 10 lower.
  EXPECT_THAT(set.Locate(Json(R"({"on": "main", "at": 20})")).Position, IsNear(Vec3(17.32f, 100, 0), 0.01f));
  // The gap leads to (27.32, 95, -2). A negative place counts back from the curve's end, so -4 on
  // a length of 10 is 6 in, at x = 33.32. On a bank of 30 degrees, 2 to the right is 1.732 across
  // and 1 down.
  EXPECT_THAT(set.Locate(Json(R"({"on": "last", "at": -4, "x": 2})")).Position,
              IsNear(Vec3(33.32f, 94, -3.732f), 0.01f));
  EXPECT_THAT(set.Locate(Json(R"({"on": "main", "at": "end", "ahead": 5})")).Position,
              IsNear(PoseOnCurve(*set.FindCurve("last"), 10).Position + Vec3(5, 0, 0), 0.01f));
  EXPECT_EQ(RoadWidthAt(*set.Tracks[0], 40), 8);
}

TEST_F(TrackLoaderTest, EveryStyleIsAsWideAsAskedAndCarriesTheCallersMark) {
  const TrackSet set = Load(R"([{"width": 7, "curves": [{"length": 21}, {"length": 21, "style": "barriers"},
    {"length": 21, "style": "pipe"}, {"length": 21, "style": "plank"}], "junction": "end.stem"}])",
                            {.PrepareSurface = [](Object& surface) { surface.Tag = "Ground"; }});
  Trackloom::Rebuild(*set.Tracks[0]);
  // One place on each curve of 21, and one just past their end at 84, on the junction.
  for (const float z : {10.0f, 30.0f, 50.0f, 70.0f, 84.1f}) {
    SCOPED_TRACE(z);
    // Half the width of 7 is 3.5, so one ray falls just inside the edge and the other just
    // outside.
    const auto inside = Physics::Raycast({3.45f, 9, z}, -Axis::Up, 20);
    const auto outside = Physics::Raycast({3.65f, 9, z}, -Axis::Up, 20);
    ASSERT_TRUE(inside);
    EXPECT_NEAR(inside->Point.y, 0, 1e-3f);
    EXPECT_EQ(inside->Other->Owner().Tag, "Ground");
    // Beyond the edge there may be a wall, so a hit there is fine as long as it is higher than the
    // road.
    EXPECT_TRUE(!outside || outside->Point.y > 0.01f);
  }
}

TEST_F(TrackLoaderTest, TheCircuitHasNoHolesOrStepsAndCanBeBatched) {
  const TrackSet circuit = AddProvingCircuit(Level);
  for (const auto& track : circuit.Tracks) {
    // The step does not divide the 0.25 of a segment, so the rays strike the segments at varying
    // places.
    for (float z = 0; z < track->RoadLength() + 0.1f; z += 0.0937f) {
      const auto isJump = [&](float offset) { return track->Path().GetSegmentAtZ(z + offset).Curve->IsJump; };
      // Within 0.1 of a jump there may be no road below.
      if (isJump(-0.1f) || isJump(0.1f)) continue;
      // The ray starts 1 above the surface and 3 to the side, and goes down along the road's own
      // up, so the distance must be 1 on banks and slopes too.
      const Pose pose = track->PoseAt(z + 0.05f, {3, 1});
      const auto hit = Physics::Raycast(pose.Position, pose.Rotation * -Axis::Up, 2);
      ASSERT_TRUE(hit) << z;
      ASSERT_NEAR(hit->Distance, 1, 0.03f) << z;
    }
  }
  for (const auto* renderer : Level.GetAllInChildren<MeshRenderer>()) ASSERT_TRUE(renderer->IsStatic);
}

TEST_F(TrackLoaderTest, ABodySlidesOverTheSeamsAndAlongABarrierWithoutSnagging) {
  // Without friction on either side, a loss of speed or an upward kick can only come from catching
  // on an edge.
  const TrackSet set = Load(R"([{"style": "barriers", "curves": [{"length": 150}], "junction": "fork.stem"}])",
                            {.PrepareSurface = [](Object& surface) { surface.Require<Collider>().Friction = 0; }});
  Trackloom::Rebuild(*set.Tracks[0]);
  Object& wreck = Level.AddChild("Wreck", {3.9f, 0.4f, 3});
  auto& hull = wreck.Add<BoxCollider>();
  hull.Size = {1.8f, 0.8f, 4};
  hull.Friction = 0;
  auto& body = wreck.Add<RigidBody>();
  body.Mass = 1200;
  body.ContinuousCollision = true;
  body.Velocity = {1, 0, 50};
  float kick = 0;
  EXPECT_TRUE(RunUntil(
      [&] {
        kick = std::max(kick, body.Velocity.y);
        // Keeps pressing the hull sideways against the barrier for the whole ride.
        body.AddForce({2, 0, 0}, ForceMode::Acceleration);
        // From 3 to 160 at a speed of 50 takes 3.14 of the 4 seconds. The curve ends at 150, so
        // the body also crosses the seam to the junction.
        return body.Position().z > 160;
      },
      4));
  EXPECT_LT(kick, 0.3f);
  EXPECT_GT(body.Velocity.z, 49);
}

TEST_F(TrackLoaderTest, ABadFileIsRefusedWithFileAndKey) {
  // Each level is paired with a part of the message it must cause. Places count from 0, so
  // curves[1] is the second curve. A misspelt key such as "trun" is refused, not ignored, and a
  // curve that follows a return to the start is itself the fault.
  const std::pair<const char*, const char*> cases[]{
      {R"([{"curves": []}])", "[0].curves"},
      {R"([{"curves": [{"turn": 5}]}])", "length"},
      {R"([{"curves": [{"length": 5, "trun": 5}]}])", "trun"},
      {R"([{"curves": [{"length": 5}, {"length": -5}]}])", "curves[1].length"},
      {R"([{"curves": [{"radius": 5}]}])", "radius"},
      {R"([{"curves": [{"length": 5, "style": "ice"}]}])", "style"},
      {R"([{"curves": [{"length": 5, "width": 1}]}])", "width"},
      {R"([{"decor": ["trees"], "curves": [{"length": 5}]}])", "decor[0]"},
      {R"([{"name": "a", "curves": [{"name": "a", "length": 5}]}])", "curves[0].name"},
      {R"([{"start": "fork.left", "curves": [{"length": 5}]}])", "start"},
      {R"([{"curves": [{"length": 5}], "junction": "fork.top"}])", "junction"},
      {R"([{"curves": [{"length": 5}], "junction": "f.stem"}, {"curves": [{"to": "f.stem"}]}])", "[1].curves[0].to"},
      {R"([{"curves": [{"length": 5}, {"to": "start"}, {"length": 5}]}])", "curves[2]"},
  };
  for (const auto& test : cases) {
    EXPECT_THAT([&] { Load(test.first); },
                testing::ThrowsMessage<DataError>(AllOf(HasSubstr("level.json"), HasSubstr(test.second))));
  }
}

}  // namespace
}  // namespace wd
