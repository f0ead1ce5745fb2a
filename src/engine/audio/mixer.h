#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/core/math.h"

namespace wd {

/// The sound device, as a fixed number of voices.
class Mixer {
 public:
  static constexpr int SampleRate = 44100;
  using Voice = std::size_t;

  struct Controls {
    float Gain = 1;
    float Pitch = 1;
    bool Loop = false;
    Vec3 Direction = Axis::Forward;  // from the listener, in the listener's space
  };

  /// Null when the output cannot be had.
  static std::unique_ptr<Mixer> Open(AudioOutput output);
  Mixer(const Mixer&) = delete;
  ~Mixer();

  /// Nothing when every voice is busy.
  std::optional<Voice> Start(const AudioClipPtr& clip, float offsetSeconds, const Controls& controls);
  void Adjust(Voice voice, const Controls& controls);
  void Stop(Voice voice);
  /// Frees the voice for when its clip has rung out.
  void Release(Voice voice);

  /// The next frames of a loopback mix, left and right interleaved.
  std::vector<float> Render(int frames);

 private:
  struct Device;
  struct Source {
    unsigned Name = 0;
    bool IsTaken = false;
  };

  explicit Mixer(std::unique_ptr<Device> device);
  unsigned BufferOf(const AudioClipPtr& clip);

  std::unique_ptr<Device> _device;
  std::vector<Source> _voices;
  std::map<AudioClipPtr, unsigned> _buffers;
};

}  // namespace wd
