/*
 * Checks the loading bar, the names of levels, the sounds and music of each mode and the place
 * where the car starts. The splash test launches the game for itself and the naming test needs
 * none. The tests on InSceneTest find it already launched by the constructor of YardTest.
 */
#include "framework/sound/sound_manager.h"
#include "game/flow/sound_utils.h"
#include "game/yard_test.h"

// How the game starts, and what each of its scenes opens with.
namespace wd {
namespace {

using Varnok::SoundManager;

class StartUpTest : public GameTest {};

TEST_F(StartUpTest, TheLoadingBarIsFullWhenTheMenuOpens) {
  StartOnSplash();
  const Image& bar = *SplashManager::Instance().Bar;
  // Waits for an age of the scene, not for a span, so later calls must ask for greater ages. The
  // extra second only bounds the wait.
  const auto fillAt = [&](float seconds) {
    Game->WaitUntil([&] { return Time::SinceSceneLoad() >= seconds; }, seconds + 1);
    EXPECT_EQ(Scene::Name(), Constants::SplashScene);
    return bar.FillAmount;
  };
  // A quadratic ease-out, 1 - (1 - t)², gives 0.75 at t = 0.5. Reading that at 1.1 s puts the
  // start of the two seconds about 0.1 s after the scene load, so at 2.08 s the bar is almost full
  // and the splash is still open.
  EXPECT_NEAR(fillAt(1.1f), 0.75f, 0.03f) << "halfway through its two seconds, eased out";
  EXPECT_GT(fillAt(2.08f), 0.99f);
}

TEST_F(StartUpTest, EachLevelIsLoadedByItsModesName) {
  const struct {
    Mode Type;
    int Level;
    std::string_view Name;
  } cases[]{
      {Mode::Crash, 3, "Level_3"},
      {Mode::Dummy, 10, "Level_dummy_10"},
      {Mode::Demolition, 1, "Level_demolition_1"},
      {Mode(3), 1, ""},
  };
  for (const auto& each : cases) EXPECT_EQ(GameManager::LevelName(each.Type, each.Level), each.Name);
}

class InSceneTest : public YardTest {};

TEST_F(InSceneTest, EachCuePlaysItsOwnClip) {
  EXPECT_TRUE(SoundManager::Instance()->IsMusicPlay("mfx_menu")) << "the menu opens with its music";
  Open(Mode::Dummy);
  // Each clip, and the cue that should play it.
  const std::pair<std::string_view, void (*)()> sounds[]{
      {"sfx_car_explosion", SoundUtils::CarExplosion},
      {"sfx_car_falling_water", SoundUtils::CarFallingWater},
      {"sfx_car_crash", SoundUtils::CarCrash},
      {"sfx_body_fall", SoundUtils::BodyFall},
      {"sfx_demolition", SoundUtils::Demolition},
      {"sfx_victory", SoundUtils::Victory},
      {"sfx_lose", SoundUtils::Lose},
  };
  // No time is waited between a cue and its check, so the clip has to be playing as soon as the
  // cue returns.
  for (const auto& [clip, cue] : sounds) {
    cue();
    EXPECT_TRUE(PlaysNow(clip)) << clip;
  }
}

TEST_F(InSceneTest, EachModePlaysItsOwnMusic) {
  const std::pair<Mode, std::string_view> musics[]{{Mode::Crash, "mfx_gameplay_crash"},
                                                   {Mode::Dummy, "mfx_gameplay_dummy"},
                                                   {Mode::Demolition, "mfx_gameplay_demolition"}};
  for (const auto& [mode, music] : musics) {
    Open(mode);
    EXPECT_TRUE(SoundManager::Instance()->IsMusicPlay(music)) << music;
    SoundUtils::MusicGamePlay(Mode(3));
    EXPECT_TRUE(SoundManager::Instance()->IsMusicPlay(music)) << "an unknown mode has no music to play instead";
  }
}

TEST_F(InSceneTest, TheCarStartsWhereTheLevelSaysOrAboveTheMiddle) {
  const struct {
    // A plain function pointer, so the lambdas below can't capture anything.
    void (*Build)(Object&);
    Vec3 Position, Forward;
  } cases[]{
      {[](Object& level) {
         BuildYard(level);
         // Without a start marker the car is expected half a unit above the origin, facing along
         // z.
         level.Get<LevelGame>()->CarPosition = {};
       },
       {0, 0.5f, 0},
       {0, 0, 1}},
      {[](Object& level) {
         BuildYard(level);
         // A quarter turn about y takes the forward direction from (0, 0, 1) to (1, 0, 0), which
         // shows that the marker's rotation is used as well as its position.
         level.Get<LevelGame>()->CarPosition->SetRotation(Euler(0, 90, 0));
       },
       Start,
       {1, 0, 0}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    Resources::Store(GameManager::LevelName(Mode::Crash, 1), Template{"Yard", each.Build});
    GameContext::SetCurrentLevel(1, Mode::Crash);
    Game->OpenScene(Constants::GameScene);
    // A single frame leaves the car almost no time to fall or roll before it is measured. The
    // facing may be off by about 2.6 degrees, as the cosine of that is 0.999.
    Game->RunFrames(1);
    const Object& car = Game->Car()->Owner();
    EXPECT_LT(glm::distance(car.Position(), each.Position), 0.02f);
    EXPECT_GT(glm::dot(car.Forward(), each.Forward), 0.999f);
  }
}

}  // namespace
}  // namespace wd
