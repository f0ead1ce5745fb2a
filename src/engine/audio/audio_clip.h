#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wd {

struct AudioClip {
  std::string Name;
  int SampleRate = 44100;
  int Channels = 1;                   // only a clip of one channel can be placed in space
  std::vector<std::int16_t> Samples;  // channels interleaved

  /// The asset "sounds/<name>.wav", read once for the process. Throws when it is missing or no 16-bit PCM.
  static std::shared_ptr<const AudioClip> Load(std::string_view name);
  static AudioClip FromWav(std::string name, std::string_view bytes);
  std::string ToWav() const;

  float Length() const { return float(Samples.size()) / float(Channels * SampleRate); }  // s
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace wd
