/*
 * Plays the real levels from the menu on, with the autopilot or a held button at the wheel, and
 * checks gold, unlocked levels and the words on the screen. StartLevel opens the first level of a
 * map, Win or Lose takes it to its result popup, and the tests tap on from there. A second Launch
 * within a test has to find what the first session saved.
 */
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "game/game_test.h"
#include "playtest/commands.h"
#include "save/car_models.h"
#include "save/game_context.h"
#include "save/level_models.h"
#include "vehicle/damage/vehicle_damage_controller.h"

namespace wd {
namespace {

/// From the menu through the real levels.
class PlayTest : public GameTest {
 protected:
  /// The first crash level stands in for the second, which these tests only open.
  void StartLevel(std::string_view map) {
    Resources::Store("Level_2", *Resources::Find<Template>("Level_1"));
    Tap(map, "Level1", "Play");
  }

  void Win() {
    RunCommand(*Game, "autopilot 120");
    ASSERT_EQ(Game->Result(), "win");
  }

  /// Reverses off the start, into the sea.
  void Lose() {
    Tap("Skip");
    // Brake held from a standstill drives the car backwards. The finger is lifted before the
    // check, so that nothing stays pressed whatever the result.
    Game->Down(0, Game->PointOn("Brake"));
    Game->WaitUntil([&] { return !Game->Result().empty(); }, 40);
    Game->Up(0);
    ASSERT_EQ(Game->Result(), "lose");
  }
};

TEST_F(PlayTest, AFirstSessionIsStillThereAfterARestart) {
  Launch();
  Tap("DailyGift", "Claim", "Close");
  StartLevel("CrashMap");
  Win();
  EXPECT_EQ(Gold(), 1500);
  // Waits for the highest multiplier, 4 times the level's 500, so that the video adds 2000 to the
  // 1500.
  Game->WaitUntil([&] { return std::ranges::count(Texts(), "2000") > 0; }, 2);
  WatchVideo("WatchAds");
  EXPECT_EQ(Gold(), 3500);
  Tap("Continue");
  CloseAd();
  Tap("Skip");
  EXPECT_THAT(Texts(), Contains("LEVEL 2"));
  Tap("Pause", "Home", "Garage", "Next", "Buy", "Equip");

  Launch();
  // The 3500 less the 2000 paid for the car in the garage.
  EXPECT_THAT(Texts(), IsSupersetOf({"1,500", "LEVEL 2/15", "COMPLETED GAME 3%"}));
  StartLevel("CrashMap");
  EXPECT_EQ(Game->Car()->VehicleName, "saloon");
}

TEST_F(PlayTest, EachModeIsLostRetriedAndWonWithNoAdsToBeHad) {
  Launch(0, AdStock::None);
  for (const auto& [map, mode] :
       {std::pair{"CrashMap", Mode::Crash}, {"DummyMap", Mode::Dummy}, {"DemolitionMap", Mode::Demolition}}) {
    SCOPED_TRACE(map);
    StartLevel(map);
    Lose();
    // With no video to be had the tap changes nothing: the next level stays locked and the popup
    // still offers Retry.
    Tap("SkipLevel");
    EXPECT_EQ(LevelModels::HighestUnlocked(mode), 1);
    Tap("Retry");
    Win();
    Tap("WatchAds", "Claim", "Home");
    EXPECT_EQ(LevelModels::HighestUnlocked(mode), 2);
  }
  // Three wins at 500 each; the taps on WatchAds added nothing.
  EXPECT_EQ(Gold(), 1500);
}

TEST_F(PlayTest, AVideoSkipsALostLevelWithoutItsGold) {
  Launch();
  StartLevel("CrashMap");
  Lose();
  WatchVideo("SkipLevel");
  EXPECT_THAT(PaidReasons(), testing::ElementsAre(AdsRewardID::SkipLevel));
  EXPECT_THAT(Texts(), Contains("LEVEL 2"));
  EXPECT_EQ(std::pair(LevelModels::HighestUnlocked(Mode::Crash), Gold()), std::pair(2, 0));
}

TEST_F(PlayTest, ABatteredCarIsRestoredForAVideo) {
  Launch();
  StartLevel("CrashMap");
  Tap("Skip");
  Object& car = Game->Car()->Owner();
  const Vec3 start = car.Position();
  // Thrown down from 4 above its start and turned onto its roof, the car takes enough contacts to
  // bring up the repair warning.
  Game->Throw(start + Vec3{0, 4, 0}, {0, -18, 0});
  car.SetRotation(Euler(0, 0, 180));
  ASSERT_TRUE(Game->WaitUntil([&] { return std::ranges::count(Texts(), "REPAIR YOUR CAR!") > 0; }, 6));
  const auto& damage = car.Require<Vantor::VehicleDamageController>();
  EXPECT_GT(damage.DeepestDent(), 0.02f);
  WatchVideo("Restore");
  EXPECT_THAT(PaidReasons(), testing::ElementsAre(AdsRewardID::RestoreCar));
  // The video mends this same car without loading a scene, so car and damage can still be read
  // after the wait.
  Game->Wait(3);
  EXPECT_LT(damage.DeepestDent(), 0.001f);
  EXPECT_GT(car.Up().y, 0.9f);
}

}  // namespace

}  // namespace wd
