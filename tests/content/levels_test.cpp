/*
 * Plays the game's real levels from start to end. The parameterised tests run once for each level
 * of the three modes, with the autopilot for winning and with throws off the course for losing.
 * The remaining tests open chosen levels and look at the structure's chunks, a drive on the
 * throttle alone and the finish's confetti.
 */
#include <filesystem>
#include <glm/gtx/string_cast.hpp>

#include "content/level_play.h"
#include "content/levels/level_loader.h"
#include "engine/render/particle_system.h"
#include "game/flow/level_game.h"
#include "game/modes/demolition_object.h"
#include "game/modes/finish.h"
#include "save/car_models.h"
#include "save/level_models.h"

namespace wd {
namespace {

using GameEnum::LevelType;

std::vector<LevelConfig> AllLevels() {
  std::vector<LevelConfig> levels;
  for (const LevelType mode : {LevelType::Crash, LevelType::Dummy, LevelType::Demolition}) {
    std::ranges::copy(LevelModels::DataList(mode), std::back_inserter(levels));
  }
  return levels;
}

std::string NameOf(const testing::TestParamInfo<LevelConfig>& info) {
  // The test name is the level file's name without folder and extension. GoogleTest accepts just
  // letters, digits and underscores here, and no name twice, so level files have to keep to that.
  return std::filesystem::path(Levels::FileOf(info.param.Type, info.param.Level)).stem();
}

class EachLevel : public LevelPlay, public testing::WithParamInterface<LevelConfig> {
 protected:
  void Open(int car) {
    Game.OpenLevel(GetParam().Type, GetParam().Level, car);
    Game.SkipIntro();
  }
};

TEST_P(EachLevel, IsWonWithEveryCar) {
  for (const CarConfig& car : CarModels::DataList) {
    Open(car.Id);
    Game.RunAutopilot(60);
    EXPECT_EQ(Game.Result(), "win") << "car " << car.Id << " ended at " << glm::to_string(CarPosition());
  }
  // This looks at the popups of the last car's run, ten seconds after its result.
  EXPECT_EQ(ResultsInTenSeconds(), "win");
  EXPECT_EQ(Game.ErrorCount(), 0);
}

TEST_P(EachLevel, ACarThatLeavesTheCourseLoses) {
  struct Mishap {
    float Share;  // of the way along the roads
    Vec3 Velocity;
  };
  // Counts the throws that reached the water, and also picks the car, so the next car comes into
  // play after each dive.
  int dives = 0;
  for (const Mishap& mishap : {Mishap{0, {0, 8, -15}}, Mishap{0.4f, {-25, 10, 0}}, Mishap{0.9f, {70, 25, 0}}}) {
    Open(dives);
    Pose from = Game.Car()->RB().TruePose();
    if (const auto& roads = LevelGame::Instance().RaceTrackList; !roads.empty()) {
      // The share picks the road and then the place along it. With three roads, 0.9 gives index 2
      // (from 2.7) and a point 90% along that last road. A share must stay below 1, or the index
      // would run past the end.
      const Racetrack& road = *roads[std::size_t(mishap.Share * float(roads.size()))];
      from = road.PoseAt(road.RoadLength() * mishap.Share);
    }
    // The velocity is in the road's own axes: the first mishap goes backwards, the second to the
    // left and the third to the right, from 3 above the surface.
    Game.Throw(from.TransformPoint({0, 3, 0}), from.Rotation * mishap.Velocity);
    if (!ReachesTheWater()) continue;  // it came down on another part of the course
    ++dives;
    EXPECT_EQ(ResultsInTenSeconds(), "lose") << "from " << glm::to_string(from.Position);
  }
  // Without this the test would pass even if no throw had left the course.
  EXPECT_GT(dives, 0);
  EXPECT_EQ(Game.ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, EachLevel, testing::ValuesIn(AllLevels()), NameOf);

TEST_F(LevelPlay, EveryStructureBreaksIntoSixtyChunksBeforeTheWinShows) {
  for (const LevelConfig& level : LevelModels::DataList(LevelType::Demolition)) {
    Game.OpenLevel(level.Type, level.Level, 0);
    Game.RunAutopilot(60);
    // Chunks are counted by their rigid bodies under the structure.
    EXPECT_GE(DemolitionObject::Instance().Owner().GetAllInChildren<RigidBody>().size(), 60u) << level.Level;
  }
}

TEST_F(LevelPlay, TheFirstLevelOfEachModeIsWonByTheThrottleAlone) {
  for (const LevelType mode : {LevelType::Crash, LevelType::Dummy, LevelType::Demolition}) {
    Game.OpenLevel(mode, 1, 0);
    Game.SkipIntro();
    Game.Down(0, Game.PointOn("Throttle"));
    // A loss ends the wait as well, so the result is compared afterwards.
    Game.WaitUntil([this] { return !Game.Result().empty(); }, 25);
    Game.Up(0);
    EXPECT_EQ(Game.Result(), "win") << Levels::FileOf(mode, 1);
  }
}

// The car reaches the finish once for each of its colliders that enters the hoop's zone, and may come back.
TEST_F(LevelPlay, TheFinishCelebratesOnlyTheFirstTimeItIsReached) {
  Game.OpenLevel(LevelType::Crash, 1, 0);
  Game.SkipIntro();
  Finish* finish = Scene::Find<Finish>();
  ASSERT_NE(finish, nullptr);
  const auto confetti = [&] {
    int count = 0;
    for (const ParticleSystem* system : finish->Owner().GetAllInChildren<ParticleSystem>())
      count += system->ParticleCount();
    return count;
  };
  ASSERT_EQ(confetti(), 0);
  // Calling the callback directly leaves out the drive. The particles are counted straight after
  // it, with no frame in between.
  finish->FinishCallback();
  ASSERT_GT(confetti(), 0);
  Game.Wait(4);
  ASSERT_EQ(confetti(), 0) << "the burst has died down";
  finish->FinishCallback();
  EXPECT_EQ(confetti(), 0);
}

}  // namespace
}  // namespace wd
