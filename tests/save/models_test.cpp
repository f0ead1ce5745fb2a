/*
 * Checks the rules for cars, trails, levels, balances and daily rewards. The model functions all
 * work on one shared record, which the fixture sets up before each test. Within a test the calls
 * build on each other, so their order is part of what is checked.
 */
#include "engine/io/stored_settings.h"
#include "framework/utils/json_utils.h"
#include "save/car_models.h"
#include "save/daily_reward_models.h"
#include "save/game_context.h"
#include "save/game_models.h"
#include "save/level_models.h"
#include "save/trail_models.h"
#include "save/yarrel_save.h"
#include "support/engine_test.h"

namespace wd {
namespace {

using namespace testing;
using enum GameEnum::LevelType;

// Outside the three modes that have tables: passing a level in it changes nothing, and lookups in
// it find no row.
constexpr GameEnum::LevelType UnknownMode{3};

class ModelsTest : public EngineTest {
 protected:
  ModelsTest() { YarrelSave::Init(); }
};

TEST_F(ModelsTest, EveryChangeIsStoredAtOnce) {
  // The order matters, because each change has to alter the record that the ones before it left.
  // Equipping car 1 follows buying it, and claiming day 1 follows reaching it.
  const std::function<void()> changes[]{
      [] { CarModels::Buy(1); },
      [] { CarModels::Equip(1); },
      [] { CarModels::WatchAds(4); },
      [] { TrailModels::Buy(5); },
      [] { TrailModels::Equip(5); },
      [] { TrailModels::WatchAds(1); },
      [] { LevelModels::PassLevel(1, Dummy); },
      LevelModels::FullLevel,
      DailyRewardModels::NextDay,
      [] { DailyRewardModels::Claim(1); },
      [] { GameModels::SetGold(1); },
      [] { GameModels::SetDiamond(1); },
      [] { GameModels::SetSettingCarIndex(1); },
      YarrelSave::RemoveAds,
  };
  for (const auto& change : changes) {
    const std::string before = StoredSettings::GetString("yarrelConfig");
    change();
    // The stored text must differ from before and equal the current record in full, without a
    // separate call to save.
    EXPECT_THAT(StoredSettings::GetString("yarrelConfig"),
                AllOf(Ne(before), Eq(JsonUtils::ExportDataString(YarrelSave::YarrelConfig()))))
        << "change " << &change - changes;
  }
}

TEST_F(ModelsTest, VideosUnlockCarsAndTrailsApart) {
  // There is no counter for a car until its first video has been watched.
  EXPECT_EQ(CarModels::GetWatchAds(4), nullptr);
  CarModels::WatchAds(4);
  CarModels::WatchAds(4);
  TrailModels::WatchAds(3);
  EXPECT_THAT(CarModels::GetData().CarWatchAds, ElementsAre(FieldsAre(4, 2)));
  EXPECT_THAT(CarModels::GetData().Owners, ElementsAre(0, 4, 4)) << "each video that reaches the count gives the car";
  EXPECT_THAT(TrailModels::GetWatchAds(3), Pointee(FieldsAre(3, 1)));
  EXPECT_TRUE(CarModels::IsBuy(4) && TrailModels::IsBuy(3));
  EXPECT_FALSE(CarModels::IsBuy(3) || TrailModels::IsBuy(4));
  // Trail ids start at 1, so 0 has no row to take the required count from.
  EXPECT_THROW(TrailModels::WatchAds(0), std::out_of_range);
}

TEST_F(ModelsTest, OnlyTheHighestLevelUnlocksTheNextUpToOnePastTheLast) {
  // Passing 1 unlocks 2; the second 1 is no longer the highest, and 3 is still locked; passing 2
  // unlocks 3, and 5 is out of reach. Dummy ends at 3.
  for (const int level : {1, 1, 3, 2, 5}) LevelModels::PassLevel(level, Dummy);
  LevelModels::PassLevel(1, UnknownMode);
  EXPECT_THAT(LevelModels::GetData(), FieldsAre(1, 3, 1));
  for (int level = 1; level < 20; ++level) {
    for (const auto mode : {Crash, Dummy, Demolition}) LevelModels::PassLevel(level, mode);
  }
  // Each counter stops one past its table: 15, 10 and 5 levels give 16, 11 and 6, which tells a
  // finished mode from one whose last level is merely unlocked.
  EXPECT_THAT(LevelModels::GetData(), FieldsAre(16, 11, 6));
  EXPECT_EQ(LevelModels::HighestUnlocked(Dummy), 11);
  LevelModels::FullLevel();
  // FullLevel sets the counters to the last level itself, so here it lowers each of them by one.
  EXPECT_THAT(LevelModels::GetData(), FieldsAre(15, 10, 5));
}

TEST_F(ModelsTest, EachModeHasItsOwnCurrentLevelAndTheLastRepeats) {
  GameContext::SetCurrentLevel(14, Crash);
  // Crash goes from 14 to 15 and stays there, as 15 is its last level. The mode without a table
  // stops at 1, and Dummy is never touched and stays at 0. The mode of the last call becomes the
  // current one.
  for (const auto mode : {Crash, Crash, UnknownMode, UnknownMode, Demolition}) GameContext::NextLevel(mode);
  EXPECT_EQ(GameContext::CurrentLevelType(), Demolition);
  for (const auto& [mode, level] : {std::pair{Crash, 15}, {Dummy, 0}, {Demolition, 1}, {UnknownMode, 1}}) {
    EXPECT_EQ(GameContext::GetCurrentLevel(mode), level);
  }
}

TEST_F(ModelsTest, TablesHoldThePricesUnlocksAndRewardsOfTheGame) {
  // FieldsAre goes by position, so a field added to one of these row types stops the test from
  // compiling until the expectations are extended.
  EXPECT_THAT(CarModels::DataList,
              ElementsAre(FieldsAre(0, "", 0, 0, 100, 95, 98, 100), FieldsAre(1, "", 2000, 0, 105, 100, 106, 110),
                          FieldsAre(2, "", 4000, 0, 115, 108, 116, 103), FieldsAre(3, "", 6000, 0, 110, 125, 115, 112),
                          FieldsAre(4, "", 0, 1, 120, 120, 110, 110), FieldsAre(5, "", 10000, 0, 130, 125, 115, 95),
                          FieldsAre(6, "", 20000, 0, 125, 130, 120, 100), FieldsAre(7, "", 0, 1, 135, 120, 120, 120)));
  EXPECT_THAT(TrailModels::DataList,
              ElementsAre(FieldsAre(1, 0, 1, false), FieldsAre(2, 0, 0, true), FieldsAre(3, 0, 1, false),
                          FieldsAre(4, 0, 0, true), FieldsAre(5, 20000, 0, false), FieldsAre(6, 0, 0, true),
                          FieldsAre(7, 0, 0, true)));
  EXPECT_THAT(DailyRewardModels::DataList,
              ElementsAre(FieldsAre(1, 1000, 0), FieldsAre(2, 0, 2), FieldsAre(3, 4000, 0), FieldsAre(4, 0, 4),
                          FieldsAre(5, 8000, 0), FieldsAre(6, 0, 6), FieldsAre(7, 10000, 7)));
  for (const auto& [mode, count] : {std::pair{Crash, 15}, {Dummy, 10}, {Demolition, 5}}) {
    const auto levels = LevelModels::DataList(mode);
    // Has to stop the test on a mismatch, because the loop below indexes up to `count`.
    ASSERT_EQ(levels.size(), count) << int(mode);
    for (int level = 1; level <= count; ++level) {
      EXPECT_THAT(levels[level - 1], FieldsAre(level, 500 * level, mode));
    }
  }
}

TEST_F(ModelsTest, LookupsFindRowsOfTheTablesOnly) {
  EXPECT_THAT(LevelModels::GetConfig(7, Dummy), Pointee(FieldsAre(7, 3500, Dummy)));
  // Level 7 exists among the ten levels of Dummy but not among the five of Demolition.
  EXPECT_FALSE(LevelModels::GetConfig(7, Demolition) || LevelModels::GetConfig(1, UnknownMode));
  EXPECT_THAT(DailyRewardModels::GetConfig(7), Pointee(FieldsAre(7, 10000, 7)));
  using namespace CarModels;
  // Each maximum is taken over the whole table on its own: the top speed of 135 belongs to car 7,
  // the power of 130 to car 6.
  EXPECT_THAT((std::array{GetMaxTopSpeed(), GetMaxPower(), GetMaxBrakes(), GetMaxDrift()}),
              ElementsAre(135, 130, 120, 120));
}

TEST_F(ModelsTest, TheChosenControlSchemeIsKeptApartFromTheBalances) {
  GameModels::SetGold(40);
  GameModels::SetSettingCarIndex(2);
  EXPECT_THAT(GameModels::GetData(), FieldsAre(40, 0, 0, 0, 0, 2));
}

TEST_F(ModelsTest, BalancesStopAtBothEnds) {
  constexpr int Most = std::numeric_limits<int>::max();
  // The amounts are added one after another: 1500 less 2000 is held at 0, one more than the
  // largest int stays at the largest, and the smallest int brings that back to 0 without wrapping
  // round.
  for (const auto& [amount, balance] : {std::pair{1500, 1500}, {-2000, 0}, {Most, Most}, {1, Most}, {-Most - 1, 0}}) {
    GameModels::SetGold(amount);
    GameModels::SetDiamond(amount);
    EXPECT_THAT(GameModels::GetData(), FieldsAre(balance, balance, _, _, _, _)) << amount;
  }
}

TEST_F(ModelsTest, UnclaimedDaysPileUpAndTheWeekEnds) {
  using namespace DailyRewardModels;
  for (int day = 1; day <= 3; ++day) NextDay();
  Claim(1);
  EXPECT_TRUE(CheckCanClaim());
  Claim(3);
  // Days 1 and 3 are claimed and day 4 is not reached, so only day 2 is left open. CheckCanClaim
  // nevertheless turns false once day 3, the day reached, has been claimed.
  EXPECT_THAT((std::array{IsCanClaim(1), IsCanClaim(2), IsCanClaim(3), IsCanClaim(4)}),
              ElementsAre(false, true, false, false));
  EXPECT_FALSE(CheckCanClaim() || IsEndDailyReward());
  YarrelSave::YarrelConfig().DailyRewardData->Owners.push_back({4, false});
  // Six more days after the third would make nine, but the index is held at 7.
  for (int day = 4; day <= 9; ++day) NextDay();
  EXPECT_TRUE(IsCanClaim(4)) << "a day marked unclaimed is still to be claimed";
  EXPECT_EQ(GetData().DayIndex, 7);
  EXPECT_TRUE(IsEndDailyReward());
}

TEST_F(ModelsTest, TheWeekEndsOnItsSeventhDay) {
  using namespace DailyRewardModels;
  for (int day = 0; day <= 7; ++day) {
    EXPECT_EQ(GetData().DayIndex, day);
    EXPECT_EQ(IsEndDailyReward(), day == 7) << day;
    // The last call, made on day 7, must leave the index where it is.
    NextDay();
  }
  EXPECT_EQ(GetData().DayIndex, 7);
}

}  // namespace
}  // namespace wd
