/*
 * Wears the game down and checks that it logs no new errors, keeps no memory and loses no
 * progress. It is played at random, taken through hundreds of scene loads, killed in the middle of
 * play and started on absurd stored values. In the last two cases the runs share nothing but a
 * data folder, so what a new game finds there is what the earlier step wrote.
 */
#include <malloc.h>

#include <chrono>
#include <climits>
#include <limits>
#include <thread>

#include "engine/audio/audio_system.h"
#include "engine/io/assets.h"
#include "engine/io/stored_settings.h"
#include "engine/scene/world.h"
#include "playtest/random_player.h"
#include "save/yarrel_save.h"
#include "support/engine_test.h"

namespace wd {
namespace {

using enum GameEnum::LevelType;

class RandomPlay : public testing::TestWithParam<AdStock> {};

TEST_P(RandomPlay, LogsNoErrorAndAlwaysLeavesAWayOn) {
  // Capturing begins before the game is made, so errors during its launch count too.
  const Log::Capture logged;
  Playtest game({.Ads = GetParam()});
  // Each ad stock gets its own seed, the same on every run.
  RandomPlayer player(game, 1 + int(GetParam()));
  EXPECT_NO_THROW(player.Play(300));
  EXPECT_THAT(logged.Errors, testing::IsEmpty());
  EXPECT_GT(player.Tapped().size(), 12u);
}
INSTANTIATE_TEST_SUITE_P(Ads, RandomPlay, testing::Values(AdStock::Ready, AdStock::NoVideo, AdStock::None));

TEST(SceneLoads, LeaveNothingBehind) {
  Log::SetPrintLevel(Log::Level::Error);
  Playtest game({.Host{.ScreenSize{160, 90}}, .Scene = "MenuScene", .Ads = AdStock::None});
  // Every tenth load is the menu; those between vary the mode and the last argument, so load 7
  // uses 1 and 7, and load 8 uses 2 and 0. Counts should be multiples of ten, so that each reading
  // is taken in the menu and can be compared with the others.
  const auto loadScenes = [&](int count, bool draws) {
    for (int load = 1; load <= count; ++load) {
      load % 10 == 0 ? game.OpenScene("MenuScene")
                     : game.OpenLevel(GameEnum::LevelType(load % 10 % 3), 1, load % 10 % 8);
      // Frames run only after the ninth and tenth loads; the others are replaced straight away.
      // The cast gives both branches the type void.
      if (load % 10 == 0 || load % 10 == 9) draws ? (void)game.DrawFrames(2) : game.RunFrames(2);
    }
    return std::array<std::size_t, 3>{World::Get().ObjectCount(), std::size_t(Renderer::GlObjectCount()),
                                      AudioSystem::Get().PlaybackCount()};
  };
  // The lowest reading over half a second of frames, so that work still under way on a worker, which a busy machine
  // may hold up for a while, is not taken for a leak. Nothing is drawn meanwhile: the GL driver keeps memory of its
  // own, more or less by the megabyte with what it last drew.
  const auto heapInUse = [&] {
    using Clock = std::chrono::steady_clock;
    double lowest = std::numeric_limits<double>::infinity();
    for (const Clock::time_point end = Clock::now() + std::chrono::milliseconds(500); Clock::now() < end;) {
      // The first figure covers blocks in use in malloc's arenas, the second the large blocks that
      // it maps separately.
      lowest = std::min(lowest, double(mallinfo2().uordblks + mallinfo2().hblkhd));
      game.RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return lowest;
  };

  // The first twenty loads fill whatever is kept after first use, so that it is part of the
  // baseline and not taken for a leak.
  const auto counts = loadScenes(20, true);
  EXPECT_EQ(loadScenes(60, true), counts);
  // Ten loads without drawing come before the heap baseline, so that both heap readings follow the
  // same kind of work.
  loadScenes(10, false);
  const double heap = heapInUse();
  EXPECT_EQ(loadScenes(180, false), counts);
  // A megabyte over 180 loads allows about 5.5 kB for each.
  EXPECT_LE(heapInUse(), heap + 1e6);
  EXPECT_EQ(game.ErrorCount(), 0);
}

/// The progress that the last finished stretch of play reported; 0 when it was killed before that.
int PlayUntilKilled(const std::filesystem::path& folder, int seed, float seconds) {
  // The endless output of yes keeps the program playing until timeout sends KILL, which a process
  // can't catch, so it gets no chance to save on the way out.
  const std::string command =
      fmt::format("cd '{}' && (yes 'random 3' | timeout -s KILL {} '{}' --data . --seed {} >answers) 2>log",
                  folder.string(), seconds, (Assets::Folder().parent_path() / "playtest").string(), seed);
  // The status is that of timeout, the last command in the pipe. Zero would mean that the program
  // had ended by itself before the kill.
  EXPECT_NE(std::system(command.c_str()), 0);
  const std::string answers = ReadFile(folder / "answers").value();
  // When no error is found, find returns npos, which min turns into the length, and substr there
  // is empty. Otherwise the failure shows up to 200 characters from the error on.
  EXPECT_EQ(answers.substr(std::min(answers.find("\"error\""), answers.size()), 200), "") << "with seed " << seed;
  // The progress is read as the number after the last colon. If the output was cut right after a
  // colon, atoi meets the terminating null and gives 0.
  const std::size_t last = answers.rfind(':');
  return last == std::string::npos ? 0 : std::atoi(&answers[last + 1]);
}

TEST(KilledInPlay, TheGameStartsAgainWithItsProgress) {
  const TemporaryFolder folder;
  // The seed comes from the test flag, so the same flag gives the same series of seeds and time
  // limits.
  RandomStream random(GTEST_FLAG_GET(random_seed));
  int progress = 0;
  for (int kill = 0; kill < 10; ++kill) {
    // A run killed early reports 0, so max keeps the progress known before it. The folder stays
    // the same through all ten kills.
    progress = std::max(progress, PlayUntilKilled(folder.Path(), random.Range(0, INT_MAX), random.Range(0.05f, 1.5f)));
    const Log::Capture logged;
    const Playtest game({.Host{.DataFolder = folder.Path()}});
    ASSERT_GE(SavedProgress(), progress);
    ASSERT_THAT(logged.Errors, testing::IsEmpty());
    ASSERT_THAT(logged.Warnings, testing::IsEmpty());
    // What was saved becomes the least that the next round must find.
    progress = SavedProgress();
  }
}

/// From the splash into the first level, and on to a win.
void ExpectPlayable(const std::filesystem::path& folder) {
  const Log::Capture logged;
  Playtest game({.Host{.DataFolder = folder}, .Ads = AdStock::None});
  game.Wait(7);
  // Errors logged up to here are allowed, since bad values may be reported while loading; the play
  // that follows must add none.
  const int errorsAtStart = game.ErrorCount();
  for (const char* button : {"DailyGift", "Close", "Trails", "Home", "CrashMap", "Level1", "Play"}) {
    game.Tap(button);
    game.Wait(1);
  }
  game.RunAutopilot(60);
  EXPECT_EQ(game.Result(), "win");
  EXPECT_EQ(game.ErrorCount(), errorsAtStart) << logged.Errors.back();
}

TEST(StoredValues, NoneMakesTheGameUnplayable) {
  constexpr std::array Keys{"yarrelConfig", "current_level_0",  "music",        "sound",
                            "vibration",    "daily_reward_key", "open_session", "CameraIndex0"};
  // Each round puts one value under all the keys, whatever type belongs there. The text is neither
  // valid UTF-8 nor complete JSON.
  for (const StoredSettings::Value& value : std::vector<StoredSettings::Value>{INT_MAX, INT_MIN, 1e30f, "\xff{["}) {
    const TemporaryFolder folder;
    for (const char* key : Keys) {
      const StoredSettings settings(folder.Path());
      if (const auto* whole = std::get_if<int>(&value)) StoredSettings::SetInt(key, *whole);
      if (const auto* real = std::get_if<float>(&value)) StoredSettings::SetFloat(key, *real);
      if (const auto* text = std::get_if<std::string>(&value)) StoredSettings::SetString(key, *text);
    }
    ExpectPlayable(folder.Path());
  }
}

TEST(StoredValues, NorDoesARecordOfAbsurdNumbers) {
  // Doubled braces are how fmt writes a literal brace; {0} and {1} are the places filled in.
  constexpr std::string_view Record =
      R"({{"GameData":{{"Gold":{0},"SettingControlIndex":{0}}},"CarData":{{"EquipId":{0},"Owners":[{0}]}},)"
      R"("LevelData":{{"MaxLevelCrash":{1},"MaxLevelDummy":{0},"MaxLevelDemolition":{0}}},)"
      R"("TrailData":{{"EquipId":{0},"Owners":[{0}]}},"DailyRewardData":{{"DayIndex":{0}}},"IsFirst":true}})";
  for (const int number : {INT_MIN, 0, INT_MAX}) {
    SCOPED_TRACE(number);
    const TemporaryFolder folder;
    {
      // The setters are static and need this object alive. The block ends it before the game opens
      // the same folder.
      const StoredSettings settings(folder.Path());
      // The second number is capped at 1, so INT_MAX gives 1 while INT_MIN and 0 stay as they are.
      StoredSettings::SetString("yarrelConfig", fmt::format(Record, number, std::min(number, 1)));
    }
    ExpectPlayable(folder.Path());
  }
}

}  // namespace
}  // namespace wd
