/*
 * Renders sound into memory and measures the samples, so volume, pitch and direction can be
 * checked without a device. AudioTest plays a looping 440 Hz tone through a source in a scene, and
 * Listen turns the mix into peaks and a frequency. One test drives the mixer directly, and the
 * last one runs without the loopback.
 */
#include <set>

#include "engine/audio/audio_system.h"
#include "engine/audio/mixer.h"
#include "engine/scene/application.h"
#include "support/engine_test.h"

namespace wd {
namespace {

AudioClipPtr Tone(float hertz, float seconds) {
  AudioClip clip{"tone"};
  for (int i = 0; i < int(seconds * 44100); ++i) {
    clip.Samples.push_back(std::int16_t(12000 * std::sin(2 * Pi * hertz * float(i) / 44100)));
  }
  // The clip goes out as WAV and in again, so each test that uses a tone also passes through the
  // writer and the reader.
  return std::make_shared<AudioClip>(AudioClip::FromWav("tone", clip.ToWav()));
}

struct Heard {
  float Left = 0, Right = 0;  // peaks
  float Hertz = 0;
};

struct AudioTest : EngineTest {
  AudioTest() : EngineTest({.Audio = AudioOutput::Loopback}) {
    Source.Clip = Tone(440, 1);
    Source.Loop = true;
  }

  Heard Listen() {
    RunFrames(1);
    AudioSystem::Get().Render(0.05f);  // gains glide to their new values
    const std::vector<float> mix = AudioSystem::Get().Render(0.25f);
    Heard heard;
    // Samples alternate left and right. The loop starts at the second pair, because it looks back
    // to the right sample before.
    for (std::size_t i = 2; i < mix.size(); i += 2) {
      heard.Left = std::max(heard.Left, mix[i]);
      heard.Right = std::max(heard.Right, mix[i + 1]);
      // Counts upward zero crossings in a quarter of a second, each worth 4 Hz: 440 Hz gives about
      // 110 of them. One crossing more or less is why the tests allow 5 Hz.
      if (mix[i - 1] < 0 && mix[i + 1] >= 0) heard.Hertz += 4;
    }
    return heard;
  }

  AudioSource& Source = Object::Create("speaker").Add<AudioSource>();
};

TEST_F(AudioTest, PitchVolumeAndGroupShapeTheMixAndAPauseSilencesIt) {
  Source.Play();
  const Heard plain = Listen();
  EXPECT_NEAR(plain.Hertz, 440, 5);

  Source.Pitch = 1.5f;
  Source.Volume = 0.5f;
  Source.Group = std::make_shared<MixerGroup>(MixerGroup{"Effects", 0.5f});
  const Heard changed = Listen();
  EXPECT_NEAR(changed.Hertz, 660, 5);
  // The source's volume and the group's multiply: 0.5 * 0.5 = 0.25.
  EXPECT_NEAR(changed.Left / plain.Left, 0.25f, 0.01f);

  Application::Get().SetCovered(true);
  EXPECT_LT(Listen().Left, 1e-3f);
  Application::Get().SetCovered(false);
  EXPECT_NEAR(Listen().Left, changed.Left, 0.005f);
}

TEST_F(AudioTest, APlacedSoundComesFromItsSideAndFadesLinearly) {
  // Turned by 90 degrees the listener faces +x, so its right ear points along -z, where the source
  // is placed.
  Object::Create("ears").Add<AudioListener>().Owner().SetRotation(Euler(0, 90, 0));
  Source.SpatialBlend = 1;
  Source.MinDistance = 10;
  Source.MaxDistance = 50;
  Source.Play();
  const auto listenAt = [&](float distance) {
    Source.Owner().SetPosition({0, 0, -distance});
    return Listen();
  };
  const Heard near = listenAt(10);
  EXPECT_GT(near.Right, 3 * near.Left);
  // The gain falls in a straight line from 1 at 10 to 0 at 50, so at 30 it is (50 - 30) / (50 -
  // 10) = 0.5.
  EXPECT_NEAR(listenAt(30).Right / near.Right, 0.5f, 0.02f);
  EXPECT_LT(listenAt(51).Right, 1e-3f);
}

TEST(Mixer, EachVoiceSoundsOneClipAndIsFreeAgainOnceStoppedOrRungOut) {
  const std::unique_ptr<Mixer> mixer = Mixer::Open(AudioOutput::Loopback);
  ASSERT_TRUE(mixer);
  const AudioClipPtr tone = Tone(440, 1);
  std::set<Mixer::Voice> voices;
  // Takes voices until none is left. They all loop, so none runs out meanwhile.
  while (const std::optional<Mixer::Voice> voice = mixer->Start(tone, 0, {.Loop = true})) {
    ASSERT_TRUE(voices.insert(*voice).second);
  }
  EXPECT_EQ(voices.size(), 64);

  const Mixer::Voice stopped = *voices.begin(), released = *voices.rbegin();
  mixer->Stop(stopped);
  EXPECT_EQ(mixer->Start(tone, 0, {}), stopped);
  mixer->Release(released);
  EXPECT_FALSE(mixer->Start(tone, 0, {})) << "a released voice sounds on to the end of its clip";
  // Renders 1.1 s, just more than the clip's one second.
  mixer->Render(Mixer::SampleRate * 11 / 10);
  EXPECT_EQ(mixer->Start(tone, 0, {}), released);
  EXPECT_FALSE(mixer->Start(tone, 0, {})) << "the others still loop";
}

TEST_F(AudioTest, WithoutADeviceASoundStillTakesItsTime) {
  // A new source is made after the restart, since the fixture's own belongs to the engine from
  // before.
  Restart();
  auto& source = Object::Create("speaker").Add<AudioSource>();
  source.Clip = Tone(440, 1);
  source.Pitch = 2;
  // The delay of 0.5 s and the one-second clip at double pitch, another 0.5 s, end together at 1
  // s. The checks fall at 0.95 and 1.05 s.
  source.Play(0.5f);
  RunSeconds(0.95f);
  EXPECT_TRUE(source.IsPlaying());
  RunSeconds(0.1f);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_THROW(AudioClip::FromWav("cut", source.Clip->ToWav().substr(0, 100)), std::runtime_error);
}

}  // namespace
}  // namespace wd
