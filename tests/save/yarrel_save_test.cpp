/*
 * Follows the saved record through a first start, a restart, damaged text and a kill in the middle
 * of saving. The record is kept as JSON under one settings key; Init loads, mends or replaces it,
 * and later changes write it back. Most tests plant a text with StartWith and compare what is
 * stored afterwards. The last one lets real processes save into a shared folder and kills them.
 */
#include "save/yarrel_save.h"

#include <sys/wait.h>
#include <unistd.h>

#include <thread>
#include <tuple>

#include "engine/core/random.h"
#include "engine/io/stored_settings.h"
#include "framework/utils/json_utils.h"
#include "save/car_models.h"
#include "save/game_context.h"
#include "save/game_models.h"
#include "save/level_models.h"
#include "save/trail_models.h"
#include "support/stored_test.h"

namespace wd {
namespace {

using namespace testing;
using enum GameEnum::LevelType;

// Compared as text, so the order of the fields, the spacing and the empty lists all count. The
// same text is expected after an unreadable record has been replaced.
constexpr const char* FirstRunText =
    R"({"GameData":{"Gold":0,"Diamond":0,"MaxLevelCrash":0,"MaxLevelDummy":0,"MaxLevelDemolition":0,)"
    R"("SettingControlIndex":0},"CarData":{"EquipId":0,"Owners":[0],"CarWatchAds":[]},)"
    R"("LevelData":{"MaxLevelCrash":1,"MaxLevelDummy":1,"MaxLevelDemolition":1},)"
    R"("TrailData":{"EquipId":0,"Owners":[],"TrailWatchAds":[]},"DailyRewardData":{"DayIndex":0,"Owners":[]},)"
    R"("IsRemoveAds":false,"IsFirst":true})";

class SaveTest : public StoredTest {
 protected:
  static std::string StoredText() { return StoredSettings::GetString("yarrelConfig"); }
  // Init loads whatever is stored at that moment, so the text has to be written first.
  static void StartWith(std::string_view text) {
    StoredSettings::SetString("yarrelConfig", text);
    YarrelSave::Init();
  }
};

TEST_F(SaveTest, AFirstRunAndAPurchaseOutlastARestart) {
  YarrelSave::Init();
  EXPECT_EQ(StoredText(), FirstRunText);
  EXPECT_EQ(StoredSettings::GetInt("music") + StoredSettings::GetInt("sound"), 2);
  // The side settings are written next to the record on a first run, but this one is left absent
  // until something sets it.
  EXPECT_FALSE(StoredSettings::Has("vibration"));
  EXPECT_EQ(StoredSettings::GetFloat("camera_setting_distance"), 6);
  EXPECT_EQ(StoredSettings::GetFloat("camera_setting_height"), 3.6f);
  EXPECT_EQ(StoredSettings::GetFloat("camera_setting_look_at_height"), 1.25f);

  GameModels::SetGold(2500);
  CarModels::Buy(1);
  // Buy records the ownership only; the price is taken here. Car 1 costs 2000, which leaves the
  // 500 expected after the restart.
  GameModels::SetGold(-CarModels::GetConfig(1)->Gold);
  CarModels::Equip(1);
  GameContext::SetCurrentLevel(3, Dummy);
  StoredSettings::SetInt("music", 0);
  Relaunch();
  // Between a restart and Init there is no record, and asking for one throws instead of returning
  // defaults.
  EXPECT_THROW(GameModels::GetData(), std::logic_error);
  YarrelSave::Init();

  EXPECT_EQ(GameModels::GetData().Gold, 500);
  EXPECT_THAT(CarModels::GetData(), FieldsAre(1, ElementsAre(0, 1), IsEmpty()));
  // A 0 here shows that loading an existing record does not write the first-run settings again.
  EXPECT_EQ(StoredSettings::GetInt("music"), 0);
  EXPECT_EQ(StoredSettings::GetInt("current_level_1"), 3);
  // The level chosen for Dummy was stored, but the choice of mode was not, so it falls back to
  // Crash.
  EXPECT_EQ(GameContext::CurrentLevelType(), Crash);
}

TEST_F(SaveTest, EveryFieldSurvivesALoadAndASave) {
  // The numbers are mostly different from each other, so two fields that got mixed up would show.
  // Those in LevelData lie within their tables, since Init would otherwise change them.
  const std::string text =
      R"({"GameData":{"Gold":11,"Diamond":12,"MaxLevelCrash":13,"MaxLevelDummy":14,"MaxLevelDemolition":-15,)"
      R"("SettingControlIndex":2},"CarData":{"EquipId":7,"Owners":[0,7],"CarWatchAds":[{"Id":7,"NumberWatchAds":1}]},)"
      R"("LevelData":{"MaxLevelCrash":16,"MaxLevelDummy":4,"MaxLevelDemolition":3},)"
      R"("TrailData":{"EquipId":3,"Owners":[3],"TrailWatchAds":[{"Id":3,"NumberWatchAds":2}]},)"
      R"("DailyRewardData":{"DayIndex":5,"Owners":[{"Day":1,"IsClaim":true}]},"IsRemoveAds":true,"IsFirst":true})";
  // Dropping the opening brace of `text` joins the extra field and the known ones into a single
  // object.
  StartWith(R"({"FromALaterVersion": {"a": [1]}, )" + text.substr(1));
  EXPECT_THAT(StoredText(), HasSubstr("FromALaterVersion")) << "a record that needs no mending is left as stored";
  // Saving writes the known fields only, so the extra one disappears and the text matches exactly.
  YarrelSave::SaveYarrelConfig();
  EXPECT_EQ(StoredText(), text);
}

TEST_F(SaveTest, GapsAndUnknownChoicesLoadAsDefaults) {
  // -1 and 8 lie just outside the car and trail ids, while the control scheme gets -1 and then 3.
  // All of them have to fall back to 0.
  for (const int index : {-1, 8}) {
    StartWith(fmt::format(R"({{"IsFirst": true, "DailyRewardData": null, "CarData": {{"Owners": null, "EquipId": {0}}},
        "TrailData": {{"EquipId": {0}, "Owners": [2]}}, "GameData": {{"Gold": 5, "SettingControlIndex": {1}}}}})",
                          index, std::min(index, 3)));
    EXPECT_THAT(GameModels::GetData(), FieldsAre(5, 0, 0, 0, 0, 0));
    EXPECT_THAT(CarModels::GetData(), FieldsAre(0, ElementsAre(0), IsEmpty()));
    // Only the unknown choice is reset; the trail that is owned in the same section stays.
    EXPECT_THAT(TrailModels::GetData(), FieldsAre(0, ElementsAre(2), IsEmpty()));
    EXPECT_THAT(LevelModels::GetData(), FieldsAre(1, 1, 1));
    EXPECT_TRUE(YarrelSave::YarrelConfig().DailyRewardData);
    EXPECT_FALSE(StoredSettings::Has("music")) << "a record that was set up before is not set up again";
    EXPECT_EQ(StoredText(), JsonUtils::ExportDataString(YarrelSave::YarrelConfig())) << "the mended record is saved";
  }
}

TEST_F(SaveTest, StoredCountersOutsideTheTablesAreHeldAtTheirEnds) {
  struct Case {
    int Crash, Dummy, Demolition, Day;
    std::tuple<int, int, int, int> Held;
  };
  // Also in a record whose first run was cut short, which is set up once more.
  for (const bool isFirst : {true, false}) {
    // Levels are held between 1 and one past the last, the day between 0 and 7. For example 99,
    // 11, 7 and 8 become 16, 11, 6 and 7, where the 11 is already at its end and passes unchanged.
    for (const Case& c :
         {Case{99, 11, 7, 8, {16, 11, 6, 7}}, Case{-4, 0, 12, -1, {1, 1, 6, 0}}, Case{16, 12, 6, 7, {16, 11, 6, 7}}}) {
      StartWith(fmt::format(R"({{"IsFirst": {}, "LevelData": {{"MaxLevelCrash": {}, "MaxLevelDummy": {},
        "MaxLevelDemolition": {}}}, "DailyRewardData": {{"DayIndex": {}}}}})",
                            isFirst, c.Crash, c.Dummy, c.Demolition, c.Day));
      const LevelData& levels = LevelModels::GetData();
      EXPECT_EQ(std::tuple(levels.MaxLevelCrash, levels.MaxLevelDummy, levels.MaxLevelDemolition,
                           YarrelSave::YarrelConfig().DailyRewardData->DayIndex),
                c.Held);
      EXPECT_EQ(StoredText(), JsonUtils::ExportDataString(YarrelSave::YarrelConfig()));
    }
  }
}

TEST_F(SaveTest, AnUnreadableRecordIsSetAsideAndTheGameStartsAnew) {
  // Covers text that is cut off, valid JSON that is not an object, a byte that is not UTF-8, and
  // values of the wrong type. 4294967297 is 2^32 + 1 and would turn into 1 if it were simply cut
  // down to 32 bits.
  for (const char* text : {"{\"GameData\":{\"Go", "null", "[]", "\xff", R"({"GameData": {"Gold": "9"}})",
                           R"({"GameData": {"Gold": 4294967297}})", R"({"CarData": {"Owners": 1}})",
                           R"({"CarData": {"CarWatchAds": [null]}})", R"({"LevelData": 3})"}) {
    StartWith(text);
    EXPECT_EQ(StoredText(), FirstRunText) << text;
    // The rejected text is kept unchanged under a key of its own, so the fresh record does not
    // destroy it.
    EXPECT_EQ(StoredSettings::GetString(YarrelSave::UnreadableRecordKey), text);
    EXPECT_THAT(TakeErrors(), SizeIs(1)) << text;
  }
}

TEST_F(SaveTest, SideSettingsKeepToKeysOfTheirOwn) {
  using namespace YarrelSave;
  const auto read = [] {
    return std::tuple(GetCameraDistanceValue(), GetCameraHeightValue(), GetCameraLookAtHeightValue(),
                      GetCameraViewIndex(), IsRate());
  };
  // Looks at the settings keys directly, while `read` goes through the getters. Together they
  // catch a getter and a setter that agree on a wrong key.
  const auto stored = [] {
    return std::tuple(StoredSettings::GetFloat("camera_setting_distance"),
                      StoredSettings::GetFloat("camera_setting_height"),
                      StoredSettings::GetFloat("camera_setting_look_at_height"),
                      StoredSettings::GetInt("camera_view_index"), StoredSettings::GetInt("rate_game"));
  };
  EXPECT_EQ(read(), std::tuple(0.f, 0.f, 0.f, 0, false)) << "all missing";
  SaveCameraDistance(7.5f);
  SaveCameraHeight(2.5f);
  SaveCameraLookAtHeight(0.75f);
  SaveMotoCrossCameraView(3);
  Rate();
  EXPECT_EQ(stored(), std::tuple(7.5f, 2.5f, 0.75f, 3, 1));
  EXPECT_EQ(read(), std::tuple(7.5f, 2.5f, 0.75f, 3, true));
  StoredSettings::SetInt("rate_game", 2);
  EXPECT_FALSE(IsRate()) << "rated only when the flag is 1";
  // Holds only because Init is not called in this test; it would have created the record.
  EXPECT_FALSE(StoredSettings::Has("yarrelConfig")) << "none of them is part of the record";
}

/// Earns one gold after another for ever, and writes a byte to `progress` after each save.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& folder, int progress) {
  const Engine engine{{.DataFolder = folder}};
  YarrelSave::Init();
  // The byte is sent after SetGold has returned, so each byte in the pipe stands for a save that
  // was finished.
  do {
    GameModels::SetGold(1);
  } while (write(progress, "+", 1) == 1);
  // Leaves without running the exit handlers and destructors that the child inherited from the
  // test process.
  _exit(1);
}

/// How many saves a process had finished when it was killed, `delay` after its first.
int SavesBeforeKill(const std::filesystem::path& folder, std::chrono::microseconds delay) {
  int progress[2];
  if (pipe(progress) != 0) throw std::runtime_error("no pipe");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("no process");
  // Does not return, so the code below runs in the parent only.
  if (child == 0) SaveUntilKilled(folder, progress[1]);
  // The parent has to give up its copy of the writing end, or the counting loop below would never
  // see the end of the pipe.
  close(progress[1]);

  char mark = 0;
  // Blocks until the first save is done, so the delay does not include the child's start-up. If
  // the child dies before that, the result is 0 and the caller's assertion fails.
  int saves = int(read(progress[0], &mark, 1));
  std::this_thread::sleep_for(delay);
  kill(child, SIGKILL);
  // Bytes already written stay in the pipe after the child is gone, and the loop below counts
  // them.
  waitpid(child, nullptr, 0);
  while (read(progress[0], &mark, 1) == 1) ++saves;
  close(progress[0]);
  return saves;
}

TEST(KilledSave, LeavesARecordWithEveryFinishedSave) {
  const TemporaryFolder folder;
  RandomStream random;
  int gold = 0;
  // The folder is kept between rounds, so each child goes on from the gold of the one before. The
  // random delays let the kill hit different points of a save.
  for (int round = 0; round < 25; ++round) {
    const int saves = SavesBeforeKill(folder.Path(), std::chrono::microseconds{random.Range(0, 10'000)});
    ASSERT_GT(saves, 0);

    // Opened after the child has died and closed at the end of the round, so two engines never
    // work on the folder together.
    const Engine engine{{.DataFolder = folder.Path()}};
    YarrelSave::LoadYarrelConfig();
    // The kill can fall between a finished save and its byte. With 7 bytes counted, the gold may
    // have grown by 7 or by 8, but a loss or a larger gain is an error.
    ASSERT_THAT(GameModels::GetData().Gold - gold, AnyOf(saves, saves + 1)) << "in round " << round;
    gold = GameModels::GetData().Gold;
  }
}

}  // namespace
}  // namespace wd
