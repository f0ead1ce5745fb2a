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

constexpr GameEnum::LevelType UnknownMode{3};

class ModelsTest : public EngineTest {
 protected:
  ModelsTest() { YarrelSave::Init(); }
};

TEST_F(ModelsTest, EveryChangeIsStoredAtOnce) {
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
    EXPECT_THAT(StoredSettings::GetString("yarrelConfig"),
                AllOf(Ne(before), Eq(JsonUtils::ExportDataString(YarrelSave::YarrelConfig()))))
        << "change " << &change - changes;
  }
}

TEST_F(ModelsTest, VideosUnlockCarsAndTrailsApart) {
  EXPECT_EQ(CarModels::GetWatchAds(4), nullptr);
  CarModels::WatchAds(4);
  CarModels::WatchAds(4);
  TrailModels::WatchAds(3);
  EXPECT_THAT(CarModels::GetData().CarWatchAds, ElementsAre(FieldsAre(4, 2)));
  EXPECT_THAT(TrailModels::GetWatchAds(3), Pointee(FieldsAre(3, 1)));
  EXPECT_TRUE(CarModels::IsBuy(4) && TrailModels::IsBuy(3));
  EXPECT_FALSE(CarModels::IsBuy(3) || TrailModels::IsBuy(4));
  EXPECT_THROW(TrailModels::WatchAds(0), std::out_of_range);
}

TEST_F(ModelsTest, OnlyTheHighestLevelUnlocksTheNextUpToOnePastTheLast) {
  for (const int level : {1, 1, 3, 2}) LevelModels::PassLevel(level, Dummy);
  LevelModels::PassLevel(1, UnknownMode);
  EXPECT_THAT(LevelModels::GetData(), FieldsAre(1, 3, 1));
  for (int level = 1; level < 20; ++level) {
    for (const auto mode : {Crash, Dummy, Demolition}) LevelModels::PassLevel(level, mode);
  }
  EXPECT_THAT(LevelModels::GetData(), FieldsAre(16, 11, 6));
  EXPECT_EQ(LevelModels::HighestUnlocked(Dummy), 11);
}

TEST_F(ModelsTest, EachModeHasItsOwnCurrentLevelAndTheLastRepeats) {
  GameContext::SetCurrentLevel(14, Crash);
  for (const auto mode : {Crash, Crash, UnknownMode, UnknownMode, Demolition}) GameContext::NextLevel(mode);
  EXPECT_EQ(GameContext::CurrentLevelType(), Demolition);
  for (const auto& [mode, level] : {std::pair{Crash, 15}, {Dummy, 0}, {Demolition, 1}, {UnknownMode, 1}}) {
    EXPECT_EQ(GameContext::GetCurrentLevel(mode), level);
  }
}

TEST_F(ModelsTest, LookupsFindRowsOfTheTablesOnly) {
  EXPECT_THAT(LevelModels::GetConfig(7, Dummy), Pointee(FieldsAre(7, 3500, Dummy)));
  EXPECT_FALSE(LevelModels::GetConfig(7, Demolition) || LevelModels::GetConfig(1, UnknownMode));
  EXPECT_THAT(DailyRewardModels::GetConfig(7), Pointee(FieldsAre(7, 10000, 7)));
  using namespace CarModels;
  EXPECT_THAT((std::array{GetMaxTopSpeed(), GetMaxPower(), GetMaxBrakes(), GetMaxDrift()}),
              ElementsAre(135, 130, 120, 120));
}

TEST_F(ModelsTest, BalancesStopAtBothEnds) {
  constexpr int Most = std::numeric_limits<int>::max();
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
  EXPECT_THAT((std::array{IsCanClaim(1), IsCanClaim(2), IsCanClaim(3), IsCanClaim(4)}),
              ElementsAre(false, true, false, false));
  EXPECT_FALSE(CheckCanClaim() || IsEndDailyReward());
  for (int day = 4; day <= 9; ++day) NextDay();
  EXPECT_EQ(GetData().DayIndex, 7);
  EXPECT_TRUE(IsEndDailyReward());
}

}  // namespace
}  // namespace wd
