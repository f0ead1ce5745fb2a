/*
 * Plays clips through OpenAL on a fixed pool of voices, on a sound device or into memory. Open
 * yields a mixer only when both device and context exist. A voice is an index into the pool: Start
 * takes one, Adjust changes it, and Stop or Release gives it back. Gain and direction arrive
 * ready-made, so the library does no distance fading of its own.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace wd {
namespace {

constexpr int VoiceCount = 64;

bool IsSounding(ALuint source) {
  ALint state = 0;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

}  // namespace

struct Mixer::Device {
  ALCdevice* Handle = nullptr;
  ALCcontext* Context = nullptr;

  ~Device() {
    // The context must not be current when it is destroyed, and it has to go before its device can
    // close.
    alcMakeContextCurrent(nullptr);
    if (Context) alcDestroyContext(Context);
    if (Handle) alcCloseDevice(Handle);
  }
};

std::unique_ptr<Mixer> Mixer::Open(AudioOutput output) {
  if (output == AudioOutput::None) return nullptr;
  const bool isLoopback = output == AudioOutput::Loopback;
  auto device = std::make_unique<Device>();
  device->Handle = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
  if (!device->Handle) return nullptr;

  std::vector<ALCint> attributes{ALC_FREQUENCY, SampleRate, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
  if (isLoopback) {
    attributes.insert(attributes.end(),
                      {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
  }
  // The attribute list ends with a zero.
  attributes.push_back(0);
  device->Context = alcCreateContext(device->Handle, attributes.data());
  // If there is no context, the device handle is closed by the destructor of Device on the way
  // out.
  return std::unique_ptr<Mixer>(device->Context ? new Mixer(std::move(device)) : nullptr);
}

Mixer::Mixer(std::unique_ptr<Device> device) : _device(std::move(device)), _voices(VoiceCount) {
  alcMakeContextCurrent(_device->Context);
  alDistanceModel(AL_NONE);
  for (Source& voice : _voices) {
    alGenSources(1, &voice.Name);
    // Positions are relative to the listener, so the direction in Controls can be passed on
    // without moving a listener.
    alSourcei(voice.Name, AL_SOURCE_RELATIVE, AL_TRUE);
  }
}

Mixer::~Mixer() {
  // Sources go first, because a buffer that is still attached to one cannot be deleted. The device
  // member outlives this body, so the context is still there.
  for (const Source& voice : _voices) alDeleteSources(1, &voice.Name);
  for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
}

std::optional<Mixer::Voice> Mixer::Start(const AudioClipPtr& clip, float offsetSeconds, const Controls& controls) {
  // Both tests are needed: a released voice may still be playing its tail, and a taken one may
  // have run out before its owner gives it back.
  const auto free =
      std::ranges::find_if(_voices, [](const Source& each) { return !each.IsTaken && !IsSounding(each.Name); });
  if (free == _voices.end()) return std::nullopt;
  const auto voice = Voice(free - _voices.begin());
  free->IsTaken = true;
  alSourcei(free->Name, AL_BUFFER, ALint(BufferOf(clip)));
  alSourcef(free->Name, AL_SEC_OFFSET, offsetSeconds);
  // Set before playing, so the voice does not begin with the gain and pitch of its last user.
  Adjust(voice, controls);
  alSourcePlay(free->Name);
  return voice;
}

void Mixer::Adjust(Voice voice, const Controls& controls) {
  const ALuint source = _voices[voice].Name;
  alSourcef(source, AL_GAIN, controls.Gain);
  alSourcef(source, AL_PITCH, controls.Pitch);
  alSourcei(source, AL_LOOPING, controls.Loop);
  // The library's space is right-handed.
  alSource3f(source, AL_POSITION, controls.Direction.x, controls.Direction.y, -controls.Direction.z);
}

void Mixer::Stop(Voice voice) {
  alSourceStop(_voices[voice].Name);
  Release(voice);
}

void Mixer::Release(Voice voice) {
  // Without this, a looping voice would go on sounding after its release and never become free.
  alSourcei(_voices[voice].Name, AL_LOOPING, AL_FALSE);
  _voices[voice].IsTaken = false;
}

std::vector<float> Mixer::Render(int frames) {
  // Two floats a frame, left and right: 480 frames give 960.
  std::vector<float> samples(std::size_t(frames) * 2);
  alcRenderSamplesSOFT(_device->Handle, samples.data(), frames);
  return samples;
}

unsigned Mixer::BufferOf(const AudioClipPtr& clip) {
  ALuint& buffer = _buffers[clip];
  // OpenAL never hands out 0 as a buffer name, so 0 marks a clip not uploaded yet. Later starts of
  // the clip reuse its buffer, which lasts as long as the mixer.
  if (buffer == 0) {
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip->Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip->Samples.data(),
                 ALsizei(clip->Samples.size() * 2), clip->SampleRate);
  }
  return buffer;
}

}  // namespace wd
