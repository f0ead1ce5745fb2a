/*
 * Builds small levels from JSON text and plays them, to check what the loader rejects and how the
 * things it builds behave. LevelOf joins the shared road with a test's own keys and wraps the
 * result in a template. Play stores that template under the name of the mode's first level, so
 * opening the level takes the usual way through the game. From there the tests throw the car and
 * read its position or the popups.
 */
#include "content/levels/level_loader.h"

#include <fmt/format.h>

#include "content/level_play.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "game/flow/constants.h"
#include "game/flow/game_manager.h"

namespace wd {
namespace {

using GameEnum::LevelType;
using testing::HasSubstr;

// The road runs straight along z from 0 to 60 at a height of 30, and positions in the tests below
// are worked out from that.
constexpr const char* Road = R"("tracks": [{"name": "main", "start": [0, 30, 0], "curves": [{"length": 60}]}])";
constexpr const char* FarFinish = R"("finish": {"at": [0, 40, 300]})";

class LevelLoaderTest : public LevelPlay {
 protected:
  /// A level of a straight road at y = 30, and these further keys.
  static Template LevelOf(LevelType mode, const std::string& keys) {
    // Doubled braces come out of the format as single ones, so this gives an object holding the
    // road, a comma and the keys. The keys must therefore be a list of members without outer
    // braces, and must not be empty.
    const DataNode file = DataNode::Parse(fmt::format("{{{}, {}}}", Road, keys), "test.json");
    // The parsed file is captured by value, since the template is built after this function has
    // returned.
    return {"Level", [=](Object& root) { Levels::Build(root, mode, file); }};
  }

  void Play(LevelType mode, const std::string& keys) {
    // Storing must come before OpenLevel, which looks the level up by this name.
    Resources::Store(GameManager::LevelName(mode, 1), LevelOf(mode, keys));
    Game.OpenLevel(mode, 1, 0);
    Game.SkipIntro();
  }
};

TEST_F(LevelLoaderTest, AFaultNamesTheFileAndTheKey) {
  using enum LevelType;
  // Mode, keys and the start of the expected fault. The fault is matched as a part of the message,
  // so some texts stop before a list or a limit that may grow. A fault names the full path of the
  // key, with indices counted from 0.
  const std::tuple<LevelType, const char*, const char*> cases[]{
      {Crash, R"("about": "no goal")", "finish: is missing"},
      {Crash, R"("dummy": {})", "dummy: is not a known key"},
      {Crash, R"("finish": {"on": "main"}, "route": ["main"])", "route: is not a known key"},
      {Crash, R"("finish": {"on": "mian"})", "finish.on: no track or curve"},
      {Crash, R"("finish": {"at": [0, 10, 90]})", "finish: must be at least 4 m above the sea"},
      {Crash, R"("finish": {"on": "main"}, "views": [{"on": "main"}])", "views[0].from: is missing"},
      {Crash, R"("props": [{"kind": "tree"}])", "props[0].kind: expected one of: platform, "},
      {Crash, R"("props": [{"kind": "cone", "on": "main", "size": 2}])", "props[0].size: is not a known key"},
      {Crash, R"("props": [{"kind": "ramp", "on": "main", "size": [4, 0, 4]}])",
       "props[0].size: expected numbers above"},
      {Crash, R"("props": [{"kind": "cone", "on": "main", "name": "main"}])", "props[0].name: this name is taken"},
      {Dummy, R"("dummy": {"path": [[0, 30, 9]]})", "dummy.path: expected at least two"},
      {Dummy, R"("dummy": {"path": [[0, 30, 9], [0, 1, 9]]})", "dummy.path[1]: must be at least 4 m"},
      {Demolition, R"("structure": {"on": "main", "blocks": []})", "structure.blocks: expected 1 to"},
      {Demolition, R"("structure": {"on": "main", "blocks": [{"size": [1, 1, 1], "color": "#ffffff",
                      "repeat": [{"count": 100}, {"count": 100}]}]})",
       "structure.blocks[0].repeat[1].count: expected a number from 1 to 4"},
  };
  for (const auto& [mode, keys, fault] : cases) {
    EXPECT_THAT([&] { Instantiate(LevelOf(mode, keys)); },
                testing::ThrowsMessage<DataError>(HasSubstr(std::string("test.json: ") + fault)));
  }
}

TEST_F(LevelLoaderTest, AMissingOrBadFileLeadsBackToTheMenu) {
  // The file is loaded inside the template, so the failure comes while the level is being built
  // and not here.
  const Template missing{
      "Level", [](Object& root) { Levels::Build(root, LevelType::Crash, DataNode::Load("levels/none.json")); }};
  int errors = 0;
  for (const Template& level : {missing, LevelOf(LevelType::Crash, R"("finish": 3)")}) {
    Resources::Store("Level_1", level);
    // The game reports the failure to the caller and still has to recover by itself: a second
    // later the menu is open and the error count has risen by exactly one per bad level.
    EXPECT_THROW(Game.OpenLevel(LevelType::Crash, 1, 0), std::runtime_error);
    Game.Wait(1);
    EXPECT_EQ(Scene::Name(), Constants::MenuScene);
    EXPECT_EQ(Game.ErrorCount(), ++errors);
  }
}

TEST_F(LevelLoaderTest, PropsStandAlongRoadsAndOnEachOther) {
  Play(LevelType::Crash, std::string(FarFinish) + R"(, "props": [
      {"kind": "platform", "name": "yard", "on": "main", "at": "end", "ahead": 20, "turn": 90},
      {"kind": "post", "on": "yard", "at": [0, 0, 5], "count": 2, "step": [3, 0, 0]},
      {"kind": "boat", "on": "main", "at": 10, "x": -4, "speed": 0, "count": 2, "every": 15}])");
  // The yard stands 20 past the road's end, at z = 80. Its turn of 90 degrees points its own
  // forward along +x and its right along -z, so the first post is at x = 5 and the step of 3 takes
  // the second to z = 77. The boats take x and z from the road, at 10 and 10 + 15, but float at
  // height 0.
  const std::vector<Vec3> expected{{0, 30, 80}, {5, 30, 80}, {5, 30, 77}, {-4, 0, 10}, {-4, 0, 25}};
  const auto& props = Scene::FindByName("Props")->Children();
  ASSERT_EQ(props.size(), expected.size());
  for (std::size_t i = 0; i < props.size(); ++i)
    EXPECT_LT(glm::distance(props[i]->Position(), expected[i]), 0.01f) << i;
}

TEST_F(LevelLoaderTest, ObstaclesStopACarAndClutterDoesNot) {
  // The flag tells whether the prop stops the car. Turbine and sweeper get speed 0, so the outcome
  // does not depend on where a blade happens to be.
  const std::pair<const char*, bool> cases[]{
      {R"("kind": "shuttle", "travel": [1, 0, 0])", true},
      {R"("kind": "turbine", "blades": 2, "speed": 0)", true},
      {R"("kind": "sweeper", "turn": 90, "speed": 0)", true},
      {R"("kind": "post")", true},
      {R"("kind": "crate", "stack": 3)", false},
      {R"("kind": "arch", "width": 1)", false},
  };
  for (const auto& [prop, stops] : cases) {
    Play(LevelType::Crash, fmt::format(R"({}, "props": [{{"on": "main", "at": 30, {}}}])", FarFinish, prop));
    // Unhindered, 15 m/s for 2 s would carry the car about 30 m, from z = 20 well past the prop at
    // 30.
    Game.Throw({0, 30.1f, 20}, {0, 0, 15});
    Game.Wait(2);
    EXPECT_EQ(CarPosition().z < 30, stops) << prop;
  }
}

TEST_F(LevelLoaderTest, NothingKeepsAWreckFromTheSea) {
  // The platform spans z from 0 to 200 below the finish, right where the car comes down after the
  // hoop. It must not hold the car up, or the water is not reached.
  Play(LevelType::Crash, R"("finish": {"at": [0, 40, 80]},
                            "props": [{"kind": "platform", "at": [0, 20, 100], "size": [200, 200]}])");
  Game.Throw({0, 40, 70}, {0, 0, 15});
  ASSERT_TRUE(ReachesTheWater());
  EXPECT_EQ(ResultsInTenSeconds(), "win");
}

TEST_F(LevelLoaderTest, ACarSinksToTheSeaBedAndTheCameraStaysDry) {
  // After the hit the water opens no view of its own, and for a second the camera still follows the car.
  Play(LevelType::Demolition,
       R"("structure": {"at": [40, 4, 0], "chunks": 9, "blocks": [{"size": [4, 1, 4], "color": "#ffffff"}]})");
  Game.Throw({40, 12, 0}, {0, -70, 0});
  // The wait is expected to run out: in 20 s the camera does not come lower than 0.5 above the
  // water.
  EXPECT_FALSE(Game.WaitUntil([] { return Camera::Main()->Owner().Position().y < 0.5f; }, 20));
  EXPECT_NEAR(CarPosition().y, -6, 2);
  // Loose chunks have to come to rest on the bed as well. A body that fell through it would be far
  // below -9 by now.
  for (const RigidBody* body : Scene::FindAll<RigidBody>()) EXPECT_GT(body->Position().y, -9) << body->Owner().Name;
  EXPECT_EQ(ResultsInTenSeconds(), "win");
}

TEST_F(LevelLoaderTest, AResetOnTheWayDownStillEndsTheLevel) {
  Play(LevelType::Crash, FarFinish);
  Game.Throw({30, 10, 0}, {});
  // The reset is tapped just above the water, while the fall is still going on and before the
  // level has been decided.
  ASSERT_TRUE(Game.WaitUntil([this] { return CarPosition().y < 1; }, 5));
  Game.Tap("Reset");
  EXPECT_EQ(ResultsInTenSeconds(), "lose");
}

TEST_F(LevelLoaderTest, AStruckDummyAlwaysWins) {
  const std::tuple<const char*, Vec3, float> cases[]{
      {"nudged over on the road", {0, 30, 30}, 3},
      {"flung into the sea, with the car after it", {0, 30, 58}, 40},
      {"left lying on what is not ground", {200, 30, 0}, 6},
  };
  for (const auto& [fate, spot, speed] : cases) {
    // At a speed of 0.1 the dummy moves at most 0.3 in the 3 s allowed, so it is still near its
    // spot when the car, thrown from 4 behind, arrives. The slider is there to carry the third
    // spot, far away from the road.
    Play(LevelType::Dummy, fmt::format(R"("dummy": {{"speed": 0.1, "path": [[{0}, 30, {1}], [{0}, 30, 0.5]]}},
        "props": [{{"kind": "slider", "at": [200, 30, 0], "size": [90, 90], "speed": 0.01}}])",
                                       spot.x, spot.z));
    Game.Throw(spot + Vec3{0, 0.1f, -4}, {0, 0, speed});
    ASSERT_TRUE(Game.WaitUntil([] { return GameManager::Instance().IsEndGame; }, 3)) << fate;
    // The result is the names of both popups joined, so an exact "win" also rules out that the
    // losing one opened.
    EXPECT_EQ(ResultsInTenSeconds(), "win") << fate;
  }
}

}  // namespace
}  // namespace wd
