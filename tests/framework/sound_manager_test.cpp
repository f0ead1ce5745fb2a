/*
 * Checks the sound manager: looping music, effects on pooled players, one-shots on a given source,
 * and the switches that allow or refuse them. Results are read from the sources in the scene, the
 * log and the stored settings. The clips of the fixture last one second, which is the measure
 * behind the waiting times here. The switches live in StoredSettings rather than in the manager,
 * so writing or clearing a stored value turns them on or off.
 */
#include <functional>

#include "engine/audio/audio_system.h"
#include "engine/io/stored_settings.h"
#include "engine/scene/application.h"
#include "framework/sound/ui_sounds.h"
#include "framework/sound_scene.h"

namespace wd {
namespace {

using namespace testing;
using SoundManagerTest = SoundSceneTest;

TEST_F(SoundManagerTest, OneMusicLoopsAtATimeOnASourceOfItsOwn) {
  Sounds.PlayMusic("mfx_a", 0.5f);
  Sounds.PlayMusic("mfx_a");
  EXPECT_EQ(Sounds.musicList.at(0)->Volume, 0.5f) << "the music that plays is left alone";
  Sounds.volumeMusic = 0.75f;
  Sounds.PlayMusic("mfx_b");
  // Two seconds are longer than the clip, so only a music that loops can still be playing.
  RunSeconds(2);
  EXPECT_THAT(Playing(), ElementsAre("mfx_b"));
  EXPECT_EQ(Sounds.musicList.at(1)->Volume, 0.75f) << "the manager's music volume";

  Sounds.PlayMusic("mfx_unknown");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("mfx_unknown")));
  // With isReload the music starts without stopping the other one, so both play. The unknown name
  // before it was reported as an error and added no source, which leaves the list at two.
  Sounds.PlayMusic("mfx_a", 1, /*isReload=*/true);
  EXPECT_THAT(Playing(), ElementsAre("mfx_a", "mfx_b"));
  EXPECT_EQ(Sounds.musicList.size(), 2u);
  EXPECT_EQ(Sounds.musicList.at(0)->Volume, 1) << "a source played again takes the new volume";
  Sounds.Owner().Destroy();
  RunFrames(1);
  EXPECT_THAT(Playing(), IsEmpty()) << "the music goes with its manager";
}

TEST_F(SoundManagerTest, EachSwitchGatesItsOwn) {
  Sounds.PlayMusic("mfx_a");
  // This also stops the music that is playing; switching music on again further down does not
  // bring it back.
  Sounds.MusicOff();
  Sounds.debugLevel = true;
  Sounds.PlayMusic("mfx_b");
  Sounds.ReplayMusic("mfx_a");
  Sounds.MusicOn();
  // Only a stored 1 means on, so 2 switches sound off.
  StoredSettings::SetInt("sound", 2);
  Sounds.PlaySound("sfx_a");
  Sounds.PlaySoundAtPosition("sfx_a", {}, 1);
  // Music is on again at this point, yet nothing starts: this call goes by the sound switch.
  Sounds.PlayContinue("mfx_a");
  Sounds.PlayVibration();
  EXPECT_THAT(Playing(), IsEmpty());
  EXPECT_FALSE(Application::Get().IsVibrationRequested);
  // Of the refused calls only PlayMusic and PlaySound leave a line; ReplayMusic,
  // PlaySoundAtPosition, PlayContinue and PlayVibration are silent.
  EXPECT_THAT(Logged.Infos, ElementsAre("[SoundManager.class] - Is Music Off : mfx_b",
                                        "[SoundManager.class] - Is Sound Off : sfx_a"));

  Sounds.ReplayMusic("mfx_a");
  Sounds.VibrationOn();
  Sounds.PlayVibration();
  EXPECT_THAT(Playing(), ElementsAre("mfx_a"));
  EXPECT_TRUE(Application::Get().IsVibrationRequested);
}

TEST_F(SoundManagerTest, ARefusalIsLoggedOnlyWhileDebugging) {
  Sounds.MusicOff();
  Sounds.SoundOff();
  Sounds.PlayMusic("mfx_a");
  Sounds.PlaySound("sfx_a");
  Sounds.PlaySoundDelay("sfx_a", 1);
  EXPECT_THAT(Logged.Infos, IsEmpty());
  Sounds.debugLevel = true;
  // A refusal at a position stays silent even while debugging, whereas a delayed sound reports its
  // refusal.
  Sounds.PlaySoundAtPosition("sfx_a", {}, 1);
  Sounds.PlaySoundDelay("sfx_popup_show", 1);
  EXPECT_THAT(Logged.Infos, ElementsAre("[SoundManager.class] - Is Sound Off : sfx_popup_show"));
}

TEST_F(SoundManagerTest, ARestartLeavesAMusicThatPlaysUndisturbed) {
  Varnok::SoundManager& sounds = Sounds;
  const std::function<void()> restarts[] = {[&sounds] { sounds.ReplayMusic("mfx_a"); },
                                            [&sounds] { sounds.PlayContinue("mfx_a"); }};
  for (const std::function<void()>& restart : restarts) {
    Sounds.PlayMusic("mfx_a");
    AudioSource& music = *Sounds.musicList.at(0);
    music.Loop = false;  // so that a restart from the beginning shows in how long it plays
    RunSeconds(0.6f);
    restart();
    // This makes 1.1 s since the start. Had the call above begun the clip anew, it would play
    // until 1.6 s.
    RunSeconds(0.5f);
    EXPECT_FALSE(music.IsPlaying()) << "the clip ends a second after it began";
    restart();
    EXPECT_TRUE(music.IsPlaying()) << "a stopped music starts again";
    // The next pass must begin with a stopped source, or its PlayMusic would leave the source as
    // it is.
    Sounds.StopAllMusic();
  }
}

TEST_F(SoundManagerTest, ASwitchIsOnOnlyWhileItsOwnStoredIntIsOne) {
  using Varnok::SoundManager;
  // MusicOff needs a manager to act on and is wrapped in a lambda; the other functions are static
  // and fit as they are.
  const struct {
    std::string_view Key;
    bool (*IsOn)();
    std::function<void()> On, Off;
  } switches[]{
      {"music", SoundManager::IsMusicOn, SoundManager::MusicOn, [&] { Sounds.MusicOff(); }},
      {"sound", SoundManager::IsSoundOn, SoundManager::SoundOn, SoundManager::SoundOff},
      {"vibration", SoundManager::IsVibrationOn, SoundManager::VibrationOn, SoundManager::VibrationOff},
  };
  for (const auto& each : switches) {
    SCOPED_TRACE(each.Key);
    // The fixture has switched music and sound on, so the store is emptied to see what a missing
    // value means.
    StoredSettings::DeleteAll();
    EXPECT_FALSE(each.IsOn()) << "missing";
    for (const int stored : {0, 1, 2, -1}) {
      StoredSettings::SetInt(each.Key, stored);
      EXPECT_EQ(each.IsOn(), stored == 1) << stored;
    }
    StoredSettings::DeleteAll();
    each.On();
    EXPECT_EQ(StoredSettings::GetInt(each.Key), 1);
    EXPECT_EQ(std::ranges::count_if(switches, [](const auto& other) { return other.IsOn(); }), 1) << "only its own";
    each.Off();
    // Switching off stores a 0 and does not remove the key.
    EXPECT_TRUE(StoredSettings::Has(each.Key));
    EXPECT_EQ(StoredSettings::GetInt(each.Key), 0);
  }
}

TEST_F(SoundManagerTest, TheManagerFoundIsKeptWhileItLives) {
  using Varnok::SoundManager;
  // The fixture's manager is older and is found first. Switching its object off does not change
  // the choice; only its destruction leads to a new search.
  Object::Create("Later").Add<SoundManager>();
  EXPECT_EQ(SoundManager::Instance().Get(), &Sounds);
  Sounds.Owner().SetActive(false);
  EXPECT_EQ(SoundManager::Instance().Get(), &Sounds);
  Sounds.Owner().Destroy();
  RunFrames(1);
  EXPECT_EQ(SoundManager::Instance()->Owner().Name, "Later");
}

TEST_F(SoundManagerTest, EachUiCuePlaysItsOwnSound) {
  for (const char* name : {"sfx_button_high", "sfx_purchase", "sfx_open", "sfx_close"}) {
    Sounds.sounds.push_back(Clip(name));
  }
  Sounds.volume = 0.5f;
  auto& button = Object::Create("Button").Add<Quov_ButtonSound>();
  const std::pair<std::function<void()>, const char*> cues[]{
      {[&] { button.OnSoundClickLow(); }, "sfx_button_low"},
      {[&] { button.OnSoundClickHigh(); }, "sfx_button_high"},
      {[&] { button.OnSoundClickPurchase(); }, "sfx_purchase"},
      {Quov_SoundUtils::Open, "sfx_open"},
      {Quov_SoundUtils::Close, "sfx_close"},
      {SoundUtils::PopupShow, "sfx_popup_show"},
  };
  for (const auto& [cue, name] : cues) {
    cue();
    EXPECT_THAT(Playing(), ElementsAre(name));
    EXPECT_EQ(Scene::FindAll<AudioSource>().at(0)->Volume, 0.5f) << "at the manager's volume";
    // The clip's second and 0.15 s more must pass, so that the player is back in the pool and the
    // next cue finds no other sound playing.
    RunSeconds(1.2f);
  }
}

TEST_F(SoundManagerTest, SoundsOverlapOnPooledPlayersThatReturnAfterTheClip) {
  // The manager is moved away so that a player placed at the origin differs from one placed at the
  // manager.
  Sounds.Owner().SetPosition({5, 0, 0});
  Sounds.PlaySound("sfx_unknown");
  Sounds.PlaySound("sfx_a", 0.25f);
  // The delayed sound takes its player at once, while the unknown name above took none, which
  // makes two players.
  Sounds.PlaySoundDelay("sfx_a", 1);
  const auto players = Scene::FindAll<AudioSource>();
  ASSERT_EQ(players.size(), 2u);
  EXPECT_EQ(players[0]->Volume, 0.25f);
  EXPECT_EQ(players[0]->Owner().Position(), Vec3{}) << "at the world's origin";
  Sounds.PlaySoundAtPosition("sfx_a", {1, 2, 3}, 1);
  const AudioSource* placed = Scene::FindAll<AudioSource>().at(2);
  EXPECT_EQ(placed->Owner().Position(), Vec3(1, 2, 3));

  RunFrames(68);  // the clip's second and 0.15 s make 69 frames
  EXPECT_TRUE(players[0]->IsActive());
  RunFrames(2);
  EXPECT_FALSE(players[0]->IsActive());
  EXPECT_TRUE(players[1]->IsPlaying());
  // The delay adds 60 frames to the 69, so the second player is due after 129: it is still out at
  // frame 128 and back at 130.
  RunFrames(58);
  EXPECT_TRUE(players[1]->IsActive()) << "the delay counts too";
  RunFrames(2);
  EXPECT_FALSE(players[1]->IsActive());
  Sounds.PlaySound("sfx_a");
  // Just one player is active now, and it is one of the three used before, not a new one.
  EXPECT_THAT(Scene::FindAll<AudioSource>(), ElementsAre(AnyOf(players[0], players[1], placed))) << "a pooled one";
  EXPECT_EQ(Scene::FindAll<AudioSource>().at(0)->Owner().Position(), Vec3{});
}

TEST_F(SoundManagerTest, AOneShotKeepsToTheSoundSwitchAndATimedCallToItsTime) {
  using Varnok::SoundManager;
  auto& horn = Object::Create("Horn").Add<AudioSource>();
  const auto playbacks = [] { return AudioSystem::Get().PlaybackCount(); };
  Sounds.SoundOff();
  // The sound plays on the source that is passed in, so it is counted by playbacks and not looked
  // for among pooled players.
  SoundManager::PlaySoundOneShot(horn, Clip("sfx_horn"));
  EXPECT_EQ(playbacks(), 0u);
  Sounds.SoundOn();
  SoundManager::PlaySoundOneShot(horn, Clip("sfx_horn"));
  EXPECT_EQ(playbacks(), 1u);

  int calls = 0;
  Sounds.StartRoutine(SoundManager::TimeSoundRoutine(0.5f, [&] { ++calls; }));
  // A missing callback is allowed: the routine just runs out.
  Sounds.StartRoutine(SoundManager::TimeSoundRoutine(0.1f, nullptr));
  // Half a second is 30 frames, so the call is still due after 29 and done after 31.
  RunFrames(29);
  EXPECT_EQ(calls, 0);
  RunFrames(2);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace wd
