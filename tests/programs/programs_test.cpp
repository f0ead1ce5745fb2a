/*
 * Runs the built executables through a shell and judges them by exit status, captured output and
 * the files they leave behind. Each test owns a temporary folder: Run writes the script there and
 * executes it with that folder as working directory, and Read fetches results from the same place.
 * Relative paths in the commands therefore stay inside the folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/io/assets.h"
#include "engine/io/temporary_folder.h"
#include "engine/render/texture.h"
#include "playtest/playtest.h"

namespace wd {
namespace {

using testing::HasSubstr;

/// Runs the built programs from a shell, in an empty folder and without a display.
class ProgramsTest : public testing::Test {
 protected:
  // True only when the script exits with 0, the status of its last command. Each call overwrites
  // `out` and `err`, so they must be read before the next one.
  bool Run(const std::string& script) {
    WriteFile(_folder.Path() / "script", script);
    // The display variables are removed so that the machine's own screen cannot change the
    // outcome; a script may still set SDL_VIDEODRIVER itself. The programs' folder goes first in
    // PATH, ahead of anything installed under the same name.
    const std::string command = fmt::format(
        "cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER PATH='{}':\"$PATH\" sh script >out 2>err",
        _folder.Path().string(), Assets::Folder().parent_path().string());
    return std::system(command.c_str()) == 0;
  }
  std::string Read(const char* file) const { return ReadFile(_folder.Path() / file).value_or(""); }

 private:
  TemporaryFolder _folder;
};

TEST_F(ProgramsTest, WhatCannotStartSaysWhyInOneLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"wreckdive --data .", "No display"},
      {"SDL_VIDEODRIVER=dummy wreckdive --data .", "OpenGL ES 3"},
      {"SDL_VIDEODRIVER=offscreen wreckdive --data . --size 1280", "1280x720"},
      {"playtest --scene Nowhere </dev/null", "Nowhere"},
      {"playtest --now 2026-02-30T10:00:00 </dev/null", "is not a time"},
  };
  for (const auto& [command, reason] : cases) {
    EXPECT_FALSE(Run(command)) << command;
    EXPECT_THAT(Read("err"), HasSubstr(reason));
    // Exactly one newline means that the reason is a finished line with nothing printed before or
    // after it.
    EXPECT_EQ(std::ranges::count(Read("err"), '\n'), 1) << Read("err");
  }
}

TEST_F(ProgramsTest, UnknownFlagsGetTheUsage) {
  for (const char* command : {"wreckdive --fast", "playtest --fast"}) {
    EXPECT_FALSE(Run(command));
    EXPECT_THAT(Read("err"), testing::AllOf(HasSubstr("Usage:"), HasSubstr("--size")));
  }
}

TEST_F(ProgramsTest, PlaytestAnswersEachLineAndShootsTheSplash) {
  // The status of a pipe is that of its last command, so this checks playtest and not printf.
  ASSERT_TRUE(Run("printf 'state\\nnonsense\\nshot splash.png\\n' | playtest --size 320x180")) << Read("err");
  // The pattern has to match the whole output, so there is one reply per line, in order, and the
  // refused second command does not end the session.
  EXPECT_THAT(Read("out"), testing::MatchesRegex(R"(\{"ok":true,"scene":"SplashScene".*"errors":0.*\}
\{"ok":false,"error":.*nonsense.*\}
\{"ok":true\}
)"));
  EXPECT_EQ(Texture::Decode(Read("splash.png")).value().Size, IVec2(320, 180));
}

/// Shell commands that click the buttons from the home screen to the first level, in a window of that size.
std::string ClicksIntoALevel(IVec2 size) {
  const Log::Capture quiet;
  // The rehearsal lays out the same menus at the same size inside this process, so the click
  // points follow the real layout. Each button is also tapped here, because the next one can only
  // be located once its screen is open.
  Playtest rehearsal({.Host = {.ScreenSize = size}, .Scene = "MenuScene"});
  std::string clicks;
  for (const char* button : {"CrashMap", "Level1", "Play"}) {
    const IVec2 point = rehearsal.PointOn(button);
    // `$window` is left for the shell, which sets it in the script that receives these lines.
    clicks += fmt::format("xdotool mousemove --window $window {} {} click 1 sleep 0.4\n", point.x, point.y);
    rehearsal.Tap(button);
    rehearsal.Wait(0.2f);
  }
  return clicks;
}

// The script sits inside single quotes, so the inserted click lines must not contain any. `wait`
// returns the game's own exit status after the kill, and the final `test` fails if no round
// reached the level.
TEST_F(ProgramsTest, TheGameIsClickedFromTheSplashIntoALevelAndQuitsCleanly) {
  // The clicks are repeated until they have all counted, however slow the machine is.
  EXPECT_TRUE(Run(fmt::format(R"(xvfb-run -a sh -c '
    wreckdive --data data --size 480x270 & game=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name Wreckdive)
    for try in $(seq 30); do
      {}
      grep -qs Crash_1 data/analytics.jsonl && playing=yes && break
    done
    sleep 0.5 && kill $game && wait $game && test "$playing"')",
                              ClicksIntoALevel({480, 270}))))
      << Read("out") << Read("err");
  EXPECT_THAT(Read("err"), testing::Not(HasSubstr("\nerror: ")));
  EXPECT_NE(Read("data/settings.db"), "");
}

}  // namespace
}  // namespace wd
