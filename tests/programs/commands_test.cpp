/*
 * Sends text commands to a running game and checks the JSON that comes back. The fixture registers
 * and opens a scene with a single button. Tests then use Ask to get an answer, or Do where the
 * command has to succeed. One game serves a whole test, so each command meets the state that the
 * earlier ones left.
 */
#include "playtest/commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/io/assets.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout.h"

namespace wd {
namespace {

using testing::HasSubstr;

class CommandsTest : public testing::Test {
 protected:
  CommandsTest() {
    // The builder keeps a pointer to this fixture, so each test registers the scene anew before
    // opening it.
    Scene::Register("Desk", [this] {
      Button& play =
          Ui::AddButton(Ui::AddCanvas("Canvas"), "Play", Place::At(Anchor::TopLeft, {100, -50}, {200, 100}), {});
      Ui::AddLabel(play.Owner(), "Caption", Place::Fill(), "PLAY");
      play.OnClick.Add(play, [this] { ++Clicks; });
    });
    Do("scene Desk");
  }

  std::string Ask(const std::string& line) { return RunCommand(_game, line); }
  void Do(const std::string& line) { EXPECT_THAT(Ask(line), testing::StartsWith(R"({"ok":true)")) << line; }

  int Clicks = 0;

 private:
  // Declared after Clicks and so destroyed before it, which keeps the counter alive as long as the
  // button that adds to it.
  Playtest _game{{.Ads = AdStock::None}};
};

TEST_F(CommandsTest, VoxMeshesAModelFileAndRefusesAnyOther) {
  EXPECT_THAT(Ask("vox " + (Assets::Folder() / "models/wall.vox").string()), HasSubstr(R"([{"size":[56,4,16],)"));
  // The file is a real one of another kind, so it is refused for its type and not for being
  // absent.
  EXPECT_THAT(Ask("vox " + (Assets::Folder() / "services.json").string()), HasSubstr("is not a .vox file"));
}

TEST_F(CommandsTest, TouchesAndKeysGoThroughThePlayersInput) {
  // The position told is the button's centre: x is 100 + 200 / 2 = 200, and y, counted downwards,
  // is 50 + 100 / 2 = 100.
  EXPECT_THAT(Ask("state"),
              HasSubstr(R"("buttons":[{"name":"Play","x":200,"y":100,"w":200,"h":100}],"texts":["PLAY"])"));
  // Only the first two lines click. The third taps below the button, and the finger put down on it
  // afterwards slides to x = 600, past its right edge at 300, before it lifts.
  for (const char* line : {"tap Play", "tap 200 100", "tap 200 620", "down 1 200 100", "move 1 600 100", "up 1",
                           "key Left Shift down", "tilt -0.5"}) {
    Do(line);
  }
  EXPECT_EQ(Clicks, 2);
  EXPECT_TRUE(Input::IsHeld(Key::LeftShift));
  EXPECT_EQ(Input::Acceleration().x, -0.5f);
}

TEST_F(CommandsTest, ThrowsTheCarAndTellsWhatBecameOfIt) {
  EXPECT_THAT(Ask("state"), HasSubstr(R"("car":null)"));
  EXPECT_THAT(Ask("throw 0 1 0 0 0 0"), HasSubstr("there is no car"));
  Do("scene ProvingGround");
  Do("throw 0 0.5 390 0 0 35");
  // No time passes between the throw and this question, so the numbers come back exactly as given.
  EXPECT_THAT(Ask("state"), HasSubstr(R"("position":[0.0,0.5,390.0],"velocity":[0.0,0.0,35.0],"up":[0.0,1.0,0.0])"));
  Do("wait 3");
  // The pattern wants a dent of at least 0.1 and below 1, and at least one detached part.
  EXPECT_THAT(Ask("state"), testing::ContainsRegex(R"("grounded":true,"dent":0.[1-9][0-9]*,"detached":[1-9])"));
}

TEST_F(CommandsTest, OpensALockedLevelAndPlaysIt) {
  EXPECT_THAT(Ask("autopilot 1"), HasSubstr("no level is open"));
  EXPECT_THAT(Ask("level crash 16 0"), HasSubstr("no level 16"));
  EXPECT_THAT(Ask("level crash 2 8"), HasSubstr("no car 8"));
  EXPECT_THAT(Ask("level crash 2 7"), HasSubstr("load_ms"));
  // Five seconds are too few to finish, so the result is still null. The next call plays on from
  // there.
  EXPECT_THAT(Ask("autopilot 5"), HasSubstr(R"("result":null,"seconds":5.0)"));
  EXPECT_THAT(Ask("autopilot 60"), HasSubstr(R"("result":"win")"));
  EXPECT_THAT(Ask("state"), HasSubstr(R"("water":0.0)"));
}

TEST_F(CommandsTest, TimeStandsStillInTheBackground) {
  const float start = Time::Now();
  Do("wait 2");
  Do("background");
  Do("wait 5");
  EXPECT_THAT(Ask("tap Play"), HasSubstr("no finger can reach"));
  Do("foreground");
  // Seven seconds were waited, but only the two before the game went to the background count.
  EXPECT_NEAR(Time::Now() - start, 2, 0.05f);
}

TEST_F(CommandsTest, ABadLineIsAnsweredWithItsFault) {
  // Each line is paired with a part of its error. Common number parsers accept "nan", so it has a
  // row of its own, and the byte \xff never occurs in valid UTF-8.
  const std::pair<const char*, const char*> cases[] = {
      {"", "unknown command"},       {"wait", "usage: wait S"},     {"wait soon", "not a number"},
      {"wait nan", "not a number"},  {"wait -1", "not a time"},     {"tap Stop", "no finger can reach"},
      {"move 3 1 1", "is not down"}, {"key Up held", "down or up"}, {"key Hyper down", "no key"},
      {"scene Nowhere", "no scene"}, {"frames 0", "at least one"},  {"tap \xff", "no finger"},
  };
  for (const auto& [line, fault] : cases) {
    EXPECT_THAT(Ask(line), testing::AllOf(testing::StartsWith(R"({"ok":false,"error":)"), HasSubstr(fault)));
  }
}

}  // namespace
}  // namespace wd
