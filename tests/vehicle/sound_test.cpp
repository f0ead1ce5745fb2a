/*
 * Drives a car in a test scene, renders its audio into sample buffers and checks what it sounds
 * like. Listen steps the game and the mixer together and returns one channel, which Peak measures
 * for loudness and Level for a single frequency. Tests that ask which clip was heard swap in pure
 * tones from Tone and look for them with Hears; others read volume, pitch and playing state
 * straight from the sources. The tail of an earlier sound can spoil a measurement, so several
 * tests let old sounds ring out first.
 */
#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "content/cars/player_car.h"
#include "engine/audio/audio_system.h"
#include "framework/sound/sound_manager.h"
#include "vehicle/damage/glass_do.h"
#include "vehicle/driving_test.h"
#include "vehicle/ground/ground_entities.h"
#include "vehicle/sound/car_sfx.h"

namespace wd::Vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Samples = std::vector<float>;

float Peak(const Samples& mix) {
  // The projection only steers the search, so max returns the sample with its sign: {0.2, -0.5}
  // yields -0.5 and the outer abs makes it 0.5. The mix must not be empty, as max has no result
  // for an empty range.
  return std::abs(std::ranges::max(mix, {}, [](float x) { return std::abs(x); }));
}

/// The strength of one frequency.
float Level(const Samples& mix, float hertz) {
  Vec2 sum;
  for (std::size_t i = 0; i < mix.size(); ++i) {
    const float phase = 2 * Pi * hertz * float(i) / Mixer::SampleRate;
    // The half-sine window fades both ends of the mix, so a tone cut off in mid-cycle leaks less
    // into other frequencies. Summing against cosine and sine together makes the result
    // independent of the tone's phase.
    sum += mix[i] * std::sin(Pi * float(i) / float(mix.size())) * Vec2{std::cos(phase), std::sin(phase)};
  }
  // Dividing by the length makes mixes of different durations comparable. A steady sine of
  // amplitude A comes out near A / Pi, so 0.1 reads as about 0.03; one that fills just part of the
  // mix reads lower.
  return glm::length(sum) / float(mix.size());
}

/// A clip that is easy to pick out of the mix.
AudioClipPtr Tone(float hertz, float seconds = 0.25f) {
  AudioClip clip{.Name = fmt::format("{} Hz", hertz)};
  for (int i = 0; i < int(seconds * float(clip.SampleRate)); ++i) {
    // A peak of 12000 is about 0.37 of the 16-bit range, which leaves headroom for other sounds in
    // the same mix.
    clip.Samples.push_back(std::int16_t(12000 * std::sin(2 * Pi * hertz * float(i) / float(clip.SampleRate))));
  }
  return std::make_shared<const AudioClip>(std::move(clip));
}

class VehicleSound : public DrivingTest {
 protected:
  VehicleSound() {
    Restart({.Audio = AudioOutput::Loopback});
    LayRoad();
    Varnok::SoundManager::SoundOn();
  }

  // Looked up on every call, so it belongs to the current Car after a test spawns another one.
  CarSFX& Sfx() const { return *Car->Owner().GetInChildren<CarSFX>(); }
  /// The left channel.
  Samples Listen(float seconds) {
    Samples left;
    for (float t = 0; t < seconds; t += FrameTime) {
      RunFrames(1);
      // One frame of game time is followed by one frame of audio, so a sound started in a frame is
      // heard at its place in the result. The samples are interleaved, left first, hence the step
      // of 2 below.
      const Samples frame = AudioSystem::Get().Render(FrameTime);
      for (std::size_t i = 0; i < frame.size(); i += 2) left.push_back(frame[i]);
    }
    return left;
  }
  /// In neutral the revs rest at the idle speed, from which the sound measures its share.
  void HoldRevShare(float share) {
    Car->SetEnabled(false);
    // Solves share = (rpm - min) / (max - min) for min. With 1000 rpm, a maximum of 6000 and a
    // share of 0.5, min becomes -4000, and 5000 / 10000 is 0.5 again. The share must stay below 1,
    // and it holds only while EngineRPM keeps the value read here.
    Car->Engine.MinRPM = (Car->EngineRPM() - share * Car->MaxRPM()) / (1 - share);
    Listen(0.1f);
  }
  // Calls the collision handler directly with a made-up contact, so the speed is exact and no real
  // impact is needed. The contact names Road, so the layer masks of collision events are matched
  // against the road's layer.
  void Hit(float speed) { Car->CollisionAction(*Car, {.Other = Road, .RelativeVelocity = Axis::Up * speed}); }
  /// With the engine stopped, and what it played rung out.
  void Quieten() {
    Car->StopEngine();
    Listen(1.5f);
  }
  static bool Hears(const Samples& mix, float hertz) { return Level(mix, hertz) > 0.003f; }
  static int Speakers() {
    // Counts root objects by name. Tests compare the count before and after a call, since speakers
    // of earlier sounds may still be around.
    return int(std::ranges::count(Scene::Roots(), std::string("One-shot sound"), &Object::Name));
  }
};

TEST_F(VehicleSound, EngineLayersCrossFadeOverTheRevRange) {
  struct Case {
    bool HasMiddle;
    float Share;
    std::vector<float> Volumes;
  };
  for (const Case& c : {Case{true, 0, {1, 0, 0}},
                        {true, 0.45f, {0.5f, 1, 0.25f}},
                        {true, 0.95f, {0, 0, 1}},
                        {false, 0.2f, {1, 0.5f}}}) {
    SCOPED_TRACE(c.Share);
    Spawn({}, CarTemplate("hatchback", [&](CarRig& rig) {
            // The clip is removed in the recipe, before the car exists, and the car then has two
            // engine sources instead of three.
            if (!c.HasMiddle) rig.Root.GetInChildren<CarSFX>()->MediumEngineClip = nullptr;
          }));
    HoldRevShare(c.Share);
    // Must hold before the loop, which indexes both lists by the same i.
    ASSERT_EQ(Sfx().EngineSources().size(), c.Volumes.size());
    for (std::size_t i = 0; i < c.Volumes.size(); ++i) {
      EXPECT_NEAR(Sfx().EngineSources()[i]->Volume, c.Volumes[i], 1e-3f);
      EXPECT_EQ(Sfx().EngineSources()[i]->IsPlaying(), c.Volumes[i] > 0);
    }
  }
}

TEST_F(VehicleSound, TheMixRisesInPitchWithTheRevs) {
  constexpr float BakedFirings = 120;  // a second, of four cylinders
  Spawn();
  std::vector<float> notes;
  std::vector<Samples> mixes;
  for (const float share : {0.15f, 0.5f, 0.95f}) {
    HoldRevShare(share);
    // The expected note is the baked firing rate times the pitch interpolated by the share; at 0.5
    // that is 120 times the midpoint of the two pitches.
    notes.push_back(BakedFirings * Lerp(Sfx().MinEnginePitch, Sfx().MaxEnginePitch, share));
    mixes.push_back(Listen(0.5f));
  }
  for (std::size_t i = 0; i < notes.size(); ++i) {
    // Compares the same frequency in two mixes, the last wrapping round to the first. A note must
    // be four times as strong at its own revs as at the others, so a note present at any speed
    // would fail.
    EXPECT_GT(Level(mixes[i], notes[i]), 4 * Level(mixes[(i + 1) % 3], notes[i])) << notes[i] << " Hz";
  }
}

TEST_F(VehicleSound, EachCarHasItsOwnNote) {
  // A clip and a top pitch together make a note, so cars may share a clip if their pitches differ.
  // Clips compare by pointer, and a repeated pair leaves the set smaller than PlayerCars.
  std::set<std::pair<AudioClipPtr, float>> notes;
  for (const auto& car : PlayerCars) {
    Spawn({}, CarTemplate(std::string{car.File}));
    notes.emplace(Sfx().HighEngineClip, Sfx().MaxEnginePitch);
  }
  EXPECT_EQ(notes.size(), PlayerCars.size());
}

TEST_F(VehicleSound, ACrashStandsOutAndDoesNotClip) {
  Spawn({}, CarTemplate("supercar"));
  AddBlock({0, 4, 160}, {30, 10, 4});
  Press(Key::Up);
  Press(Key::LeftAlt);
  ASSERT_TRUE(RunUntil([&] { return Position().z > 120; }, 20));
  AudioSystem::Get().Render(2);  // what ended unheard rings out
  // The two are initialised from left to right, so driving covers the half second before crash's
  // two seconds. The impact has to fall in the second window; Contacts then confirms that
  // something was hit.
  const float driving = Peak(Listen(0.5f)), crash = Peak(Listen(2));
  ASSERT_GT(Contacts, 0);
  EXPECT_GT(crash, 1.3f * driving);
  EXPECT_LT(crash, 0.98f);
}

TEST_F(VehicleSound, TheSwitchAndAPauseSilenceEverything) {
  // Each entry takes true to silence and false to restore, which is why the first one calls
  // SoundOff when on is true.
  const std::function<void(bool)> mutes[]{
      [](bool on) { on ? Varnok::SoundManager::SoundOff() : Varnok::SoundManager::SoundOn(); },
      [](bool on) { Time::SetScale(on ? 0 : 1); }};
  for (const auto& mute : mutes) {
    Spawn();
    SpeedUpTo(20);
    Listen(1);  // what ended unheard rings out
    // A hit and breaking glass are started just before muting, so one-shot sounds have to go quiet
    // along with the engine.
    Hit(20);
    Sfx().PlayGlassShards(VehicleSFX::GlassShardsType::Hard, Position());
    EXPECT_GT(Peak(Listen(0.05f)), 0.1f);
    mute(true);
    // This tenth of a second is thrown away to let the sound die down before silence is measured.
    Listen(0.1f);
    EXPECT_LT(Peak(Listen(0.1f)), 0.002f);
    mute(false);
    EXPECT_GT(Peak(Listen(0.1f)), 0.05f);
  }
}

TEST_F(VehicleSound, HitsAreSpacedAndAsLoudAsTheyAreHard) {
  Spawn();
  Car->StopEngine();
  Listen(1.5f);
  ASSERT_LT(Peak(Listen(0.1f)), 0.002f) << "a stopped engine is silent";
  Sfx().CollisionEvents.clear();
  // With a divider of 20 a hit at 20 is at full volume, one at 10 at half, and one at 50 no louder
  // than full.
  Sfx().DefaultMagnitudeDivider = 20;
  // The comma operator hits first and then measures. Listening for 2 s also puts enough time
  // between hits that the next is not dropped as too soon.
  const auto loudness = [&](float speed) { return Hit(speed), Peak(Listen(2)); };
  const float full = loudness(20);
  EXPECT_NEAR(loudness(10), full / 2, 0.02f);
  EXPECT_NEAR(loudness(50), full, 0.02f);

  // A hit at speed 0 makes no sound but still starts the waiting time, so the hard hit 0.04 s
  // later is dropped.
  Hit(0);
  Listen(0.04f);
  EXPECT_LT(loudness(20), 0.01f) << "too soon after the last";
  // The road is not on layer 9, so the first event is passed over and the second applies: 4 / 16
  // is a quarter of full volume. The first event's divider would have given 4 / 5.
  Sfx().CollisionEvents = {{Sfx().DefaultCollisionClip, LayerMask::Of({9}), 0, 5},
                           {Sfx().DefaultCollisionClip, LayerMask::All(), 0, 16}};
  EXPECT_NEAR(loudness(4), full / 4, 0.02f);
  // A divider of 80 acts as 40, so a hit at 20 gives 20 / 40, a half, and not a quarter.
  Sfx().CollisionEvents = {{Sfx().DefaultCollisionClip, LayerMask::All(), 0, 80}};
  EXPECT_NEAR(loudness(20), full / 2, 0.02f) << "a hit of 40 is as loud as a hit gets";
}

TEST(GroundSound, SkidsFromNineTenthsOfSlipAndIsSilentWithoutSpeedWheelsOrClip) {
  struct Case {
    float Slip;
    int WheelsCount;
    float SpeedShare;
    bool HasClips;
    bool IsSkid;
    float Goal;
  };
  // The audible skid rows match the slip less 0.5, so 0.95 gives 0.45 and 0.9 gives 0.4, while the
  // rolling row takes the speed share. Having no wheels on the ground zeroes the volume but does
  // not change which clip is chosen.
  for (const Case& c : {Case{0.95f, 2, 0.6f, true, true, 0.45f},
                        {0.9f, 1, 0.6f, true, true, 0.4f},
                        {0.89f, 4, 0.6f, true, false, 0.6f},
                        {0.95f, 0, 0.6f, true, true, 0},
                        {0.2f, 4, 0, true, false, 0},
                        {0.2f, 4, 0.6f, false, false, 0}}) {
    SCOPED_TRACE(c.Slip);
    const VehicleSFX::GroundSound sound{.IdleGroundClip = c.HasClips ? Tone(200) : nullptr,
                                        .SlipGroundClip = c.HasClips ? Tone(300) : nullptr,
                                        .Slip = c.Slip,
                                        .WheelsCount = c.WheelsCount};
    EXPECT_EQ(sound.Clip(), c.IsSkid ? sound.SlipGroundClip : sound.IdleGroundClip);
    EXPECT_NEAR(sound.GoalVolume(c.SpeedShare), c.Goal, 1e-5f);
  }
}

TEST_F(VehicleSound, TyresRollSkidAndFallSilentInTheAir) {
  Spawn();
  const AudioSource& tyres = *Sfx().WheelsEffectSourceRef;
  EXPECT_FALSE(tyres.IsPlaying());
  SpeedUpTo(20);
  Release(Key::Up);
  RunSeconds(0.5f);
  EXPECT_EQ(tyres.Clip->Name, "roll_asphalt");
  // The rolling volume follows the speed share out of 30, so about 0.67 at 20.
  EXPECT_NEAR(tyres.Volume, Speed() / 30, 0.02f);
  // Sideways motion pushes the slip past the skid limit, and the same source changes its clip.
  Car->RB().Velocity = Axis::Right * 20.0f;
  RunSeconds(0.4f);
  EXPECT_EQ(tyres.Clip->Name, "skid_asphalt");
  EXPECT_TRUE(tyres.IsPlaying());
  // Thrown up at 10 m/s, the car stays in the air for about 2 s under normal gravity, so it is
  // still off the ground when checked after 1 s.
  Car->RB().Velocity.y = 10;
  RunSeconds(1);
  EXPECT_FALSE(tyres.IsPlaying());
}

TEST_F(VehicleSound, AScrapeFadesAfterItsLastContact) {
  Spawn();
  Sfx().PlayFrictionTime = 0.5f;
  SpeedUpTo(31);
  // A single contact starts the fade. With a PlayFrictionTime of 0.5 s the volume is 1 - 0.1 / 0.5
  // = 0.8 after 0.1 s, 0.5 after 0.25 s, and the source has stopped by 0.55 s.
  Car->CollisionStayAction(*Car, {.Other = Road, .RelativeVelocity = {0, 0, -8}});
  const AudioSource& scrape = *Sfx().FrictionSounds().at(AudioClip::Load("scrape_slow")).Source;
  RunSeconds(0.1f);
  EXPECT_NEAR(scrape.Volume, 0.8f, 0.03f) << "it fades out in a straight line";
  RunSeconds(0.15f);
  EXPECT_NEAR(scrape.Volume, 0.5f, 0.02f);
  EXPECT_NEAR(scrape.Pitch, 1.2f, 1e-4f) << "the highest, at a speed share of 1";
  RunSeconds(0.3f);
  EXPECT_FALSE(scrape.IsPlaying());
}

TEST_F(VehicleSound, ALandingKnocksOnce) {
  Spawn({{0, 1, 0}},
        CarTemplate("hatchback", [](CarRig& rig) { rig.Root.GetInChildren<CarSFX>()->GroundSounds.clear(); }));
  Sfx().LowSuspensionClip = Sfx().MediumSuspensionClip = nullptr;
  Sfx().HighSuspensionForce = 0.1f;
  RunSeconds(2);
  Car->Owner().SetPosition({0, 0.5f, 0});
  RunFrames(2);
  const auto before = float(AudioSystem::Get().PlaybackCount());
  // The highest count within the second must be exactly one more, so a missing knock fails as well
  // as a repeated one.
  EXPECT_EQ(Most(1, [] { return float(AudioSystem::Get().PlaybackCount()); }), before + 1);
}

TEST_F(VehicleSound, GlassOfOneKindSoundsAtMostTwiceASecond) {
  using enum VehicleSFX::GlassShardsType;
  Spawn();
  Sfx().EasyShardsClip = Tone(600);
  Sfx().MediumShardsClip = Tone(800);
  Sfx().HardShardsClip = Tone(1000);
  RunSeconds(1);
  struct Case {
    VehicleSFX::GlassShardsType Type;
    float After;  // s since the case before
    int Sounds;
  };
  // Hard is asked for at 0, 0.3 and 0.6 s. The refusal at 0.3 s does not restart its wait, so it
  // sounds at 0.6 s. Easy and Medium sound at 0.3 s because each kind keeps its own time.
  for (const Case& c :
       {Case{Hard, 0, 1}, {Hard, 0.3f, 0}, {Easy, 0, 1}, {Medium, 0, 1}, {None, 0, 0}, {Hard, 0.3f, 1}}) {
    RunSeconds(c.After);
    const int before = Speakers();
    Sfx().PlayGlassShards(c.Type, Position());
    EXPECT_EQ(Speakers() - before, c.Sounds) << int(c.Type) << " at " << Time::RealNow();
  }
}

TEST_F(VehicleSound, KilledGlassSoundsItsOwnKindOfShardsWhereItIs) {
  using enum VehicleSFX::GlassShardsType;
  Spawn();
  Quieten();
  const std::pair<VehicleSFX::GlassShardsType, float> kinds[]{{Easy, 600}, {Medium, 800}, {Hard, 1000}};
  Sfx().EasyShardsClip = Tone(kinds[0].second);
  Sfx().MediumShardsClip = Tone(kinds[1].second);
  Sfx().HardShardsClip = Tone(kinds[2].second);
  GlassDO& glass = *Car->Owner().GetInChildren<GlassDO>();
  for (const auto& [kind, hertz] : kinds) {
    glass.RestoreObject();
    glass.SoundShardsType = kind;
    glass.Kill();
    // The list is kept in a variable so that find's result and end() belong to the same container.
    const auto speakers = Scene::Roots();
    const auto speaker = std::ranges::find(speakers, std::string("One-shot sound"), &Object::Name);
    ASSERT_NE(speaker, speakers.end()) << hertz;
    EXPECT_THAT((*speaker)->Position(), IsNear(glass.Owner().TransformPoint(glass.LocalCenterPoint()), 1e-4f));
    // Listening for 0.6 s outlasts the 0.25 s tone, so the next round does not hear this one.
    const Samples mix = Listen(0.6f);
    for (const auto& [other, otherHertz] : kinds) {
      EXPECT_EQ(Hears(mix, otherHertz), other == kind) << otherHertz << " Hz for glass of " << hertz << " Hz";
    }
  }
}

TEST_F(VehicleSound, AKnockTooSoonAfterItsTierIsSkippedNotPassedDown) {
  const AudioClipPtr high = Tone(700), medium = Tone(1900);
  for (const bool hasHigh : {true, false}) {
    SCOPED_TRACE(hasHigh);
    Spawn({{0, 1, 0}},
          CarTemplate("hatchback", [](CarRig& rig) { rig.Root.GetInChildren<CarSFX>()->GroundSounds.clear(); }));
    Quieten();
    Sfx().HighSuspensionClip = hasHigh ? high : nullptr;
    Sfx().MediumSuspensionClip = medium;
    Sfx().LowSuspensionClip = nullptr;
    // Any knock is of the high tier, which holds once its clip is set; the medium clip sounds only in its place.
    Sfx().HighSuspensionForce = Sfx().MediumSuspensionForce = 0.05f;
    // Longer than the 1.5 s listened to, so a bounce after the first knock falls within the wait.
    // If it were handed down to the medium tier, the 1900 Hz tone would appear in the mix.
    Sfx().MinTimeBetweenSuspensionSounds = 5;
    Car->Owner().SetPosition({0, 0.6f, 0});
    const Samples landing = Listen(1.5f);
    EXPECT_EQ(Hears(landing, 700), hasHigh);
    EXPECT_EQ(Hears(landing, 1900), !hasHigh);
  }
}

TEST_F(VehicleSound, TheTurboBlowsOffWhenTheThrottleClosesAndNotAgainTooSoon) {
  Spawn({}, CarTemplate("rally"));
  Sfx().TurboBlowOffClip = Tone(2500, 0.1f);
  Sfx().MinTimeBetweenBlowOffSounds = 4;
  // Under pressure, with a second gone since the last gear change, which blows off too.
  const auto blowsOffOnRelease = [&] {
    Press(Key::Up);
    float steady = 0;
    const bool isBuilt = RunUntil(
        [&] { return (steady = Car->InChangeGear() ? 0 : steady + FrameTime) > 1.1f && Car->CurrentTurbo() > 0.5f; },
        20);
    EXPECT_TRUE(isBuilt) << Car->CurrentTurbo();
    EXPECT_NEAR(Sfx().TurboSource->Volume, Car->CurrentTurbo() * Sfx().MaxTurboVolume, 0.02f);
    Release(Key::Up);
    return Hears(Listen(0.2f), 2500);
  };
  ASSERT_TRUE(RunUntil([&] { return Speed() > 0; }, 1));
  EXPECT_TRUE(blowsOffOnRelease());
  const float last = Time::RealNow();
  EXPECT_FALSE(blowsOffOnRelease()) << "too soon after the last";
  // Confirms that the second release fell within the wait; if pressure took too long to build, the
  // silence above would prove nothing.
  ASSERT_LT(Time::RealNow() - last, Sfx().MinTimeBetweenBlowOffSounds);
  RunSeconds(Sfx().MinTimeBetweenBlowOffSounds);
  EXPECT_TRUE(blowsOffOnRelease());
}

TEST_F(VehicleSound, WindRisesWithSpeedOnThePlayersCarOnly) {
  Spawn();
  AudioSource& wind = *Sfx().SpeedWindSource;
  ASSERT_LT(Sfx().WindSoundStartSpeed, 30);
  ASSERT_GT(Sfx().WindSoundMaxSpeed, 60);
  // Given the limits asserted above, 40 and 55 lie on the slope between the start and full speeds.
  // The expected share uses the speed measured after the frame, not the one that was set.
  for (const float speed : {10.0f, 40.0f, 55.0f, 130.0f}) {
    Car->RB().Velocity = Car->Owner().Forward() * speed;
    RunFrames(1);
    const CarSFX& sfx = Sfx();
    const float share =
        Clamp01((Car->CurrentSpeed() - sfx.WindSoundStartSpeed) / (sfx.WindSoundMaxSpeed - sfx.WindSoundStartSpeed));
    EXPECT_NEAR(wind.Volume, share, 1e-4f) << speed;
    EXPECT_NEAR(wind.Pitch, sfx.WindSoundStartPitch + share * (sfx.WindSoundMaxPitch - sfx.WindSoundStartPitch), 1e-4f)
        << speed;
    EXPECT_EQ(wind.IsPlaying(), share > 0) << speed;
  }
  Car->IsPlayerVehicle = false;
  RunFrames(1);
  EXPECT_FALSE(wind.IsPlaying());
}

TEST_F(VehicleSound, ABackfirePopsOneClipOfItsListAtRandom) {
  Spawn();
  Quieten();
  const std::array<float, 3> notes{900, 1700, 2900};
  Sfx().BackFireClips.clear();
  for (const float note : notes) Sfx().BackFireClips.push_back(Tone(note, 0.1f));
  std::array<int, 3> heard{};
  for (int pop = 0; pop < 12; ++pop) {
    Car->BackFireAction();
    const Samples mix = Listen(0.2f);
    int pops = 0;
    // The comma expression adds to this clip's tally and yields 1 for the pop, so pops counts how
    // many of the three tones sound at once.
    for (std::size_t i = 0; i < notes.size(); ++i) pops += Hears(mix, notes[i]) ? (++heard[i], 1) : 0;
    EXPECT_EQ(pops, 1);
  }
  EXPECT_THAT(heard, testing::Each(testing::Gt(0))) << "each clip in its turn";
  // An empty list must be accepted and give silence.
  Sfx().BackFireClips.clear();
  Car->BackFireAction();
  EXPECT_LT(Peak(Listen(0.2f)), 0.002f);
}

TEST_F(VehicleSound, WithoutACarItSaysSoAndRests) {
  const auto& stray = Object::Create("Stray").Add<CarSFX>();
  RunFrames(3);
  EXPECT_FALSE(stray.IsEnabled());
  // ElementsAre fixes both the number and the order, so the two messages come once, the VehicleSFX
  // one first, although three frames were run.
  EXPECT_THAT(TakeErrors(), ElementsAre("[Stray] VehicleSFX without VehicleController in parent",
                                        "[Stray] CarSFX without CarController in parent"));
}

TEST_F(VehicleSound, EngineLayersAreNamedInOrderAndAStoppedEngineWindsDownAPitchUnitASecond) {
  Spawn();
  const auto& layers = Sfx().EngineSources();
  ASSERT_EQ(layers.size(), 3u);
  for (std::size_t i = 0; i < layers.size(); ++i)
    EXPECT_EQ(layers[i]->Owner().Name, fmt::format("Engine source ({})", i));
  EXPECT_THAT(Logged.Infos, testing::Contains("---> ACTIVE SOUND"));
  RunSeconds(1);
  Car->StopEngine();
  for (int frame = 0; frame < 5; ++frame) {
    const float before = layers[0]->Pitch;
    RunFrames(1);
    const float idle = Sfx().MinEnginePitch * Clamp01(Car->EngineRPM() / Car->MinRPM());
    // The first layer glides towards the idle pitch by at most FrameTime a frame, while the other
    // layers take that pitch at once and stop. The idle pitch itself sinks with the revs below
    // MinRPM.
    EXPECT_NEAR(layers[0]->Pitch, MoveTowards(before, idle, FrameTime), 1e-4f) << frame;
    for (std::size_t i = 1; i < layers.size(); ++i) {
      EXPECT_NEAR(layers[i]->Pitch, idle, 1e-5f);
      EXPECT_FALSE(layers[i]->IsPlaying());
    }
  }
}

TEST_F(VehicleSound, TheRollingLoopRisesInPitchWithItsVolume) {
  Spawn();
  const AudioSource& tyres = *Sfx().WheelsEffectSourceRef;
  for (int frame = 0; frame < 20; ++frame) {
    // The speed is set again every frame to hold it steady while the volume climbs. The pitch has
    // to match on the way up too: a volume of 0.4 gives 0.9.
    Car->RB().Velocity = Car->Owner().Forward() * 15.0f;
    RunFrames(1);
    EXPECT_NEAR(tyres.Pitch, 0.7f + 0.5f * tyres.Volume, 1e-5f) << frame;
  }
  EXPECT_GT(tyres.Volume, 0.3f);
}

TEST_F(VehicleSound, GlassOfOneKindWaitsHalfASecondOfRealTimeAndTheListenerIsSwitchedOn) {
  Spawn();
  Sfx().MediumShardsClip = Tone(800);
  Sfx().PlayGlassShards(VehicleSFX::GlassShardsType::Medium, Position());
  const int first = Speakers();
  RunSeconds(0.4f);
  Sfx().PlayGlassShards(VehicleSFX::GlassShardsType::Medium, Position());
  EXPECT_EQ(Speakers(), first);
  RunSeconds(0.2f);
  Sfx().PlayGlassShards(VehicleSFX::GlassShardsType::Medium, Position());
  // Now 0.6 s after the first sound. The refused request at 0.4 s did not count, and the first
  // speaker is still in the scene, hence one more.
  EXPECT_EQ(Speakers(), first + 1);

  auto& listener = Car->Owner().GetOrAdd<AudioListener>();
  listener.SetEnabled(false);
  Sfx().AddStudioListiner();
  EXPECT_TRUE(listener.IsEnabled());
}

TEST_F(VehicleSound, AGroundWithoutItsOwnSoundsRollsOnTheFirstListed) {
  // The road becomes sand before the car is spawned without a sound for sand, so the wheels meet a
  // ground type that has no entry of its own.
  Road->Owner().Add<ObjectGroundEntity>().GroundType = GroundType::Sand;
  Spawn({}, CarTemplate("hatchback", [](CarRig& rig) {
          std::erase_if(rig.Root.GetInChildren<CarSFX>()->GroundSounds,
                        [](const VehicleSFX::GroundSound& sound) { return sound.GroundType == GroundType::Sand; });
        }));
  RunSeconds(0.5f);
  ASSERT_TRUE(Sfx().WheelSounds().contains(GroundType::Sand));
  EXPECT_EQ(Sfx().WheelSounds().at(GroundType::Sand).IdleGroundClip, Sfx().GroundSounds.front().IdleGroundClip);
}

}  // namespace
}  // namespace wd::Vantor
