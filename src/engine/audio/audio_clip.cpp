/*
 * Converts between clips in memory and WAV files with a fixed 44-byte header. Reading and writing
 * share one function that builds the header from channels, rate and data size; a file is accepted
 * only if its header equals the one that would be written for it.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>
#include <map>

#include "engine/io/assets.h"

namespace wd {
namespace {

// The header and samples are copied as raw bytes, and WAV stores its numbers with the low byte
// first.
static_assert(std::endian::native == std::endian::little);

/// A file of 16-bit PCM in its plainest form, which is the one that the bake writes.
struct WavHeader {
  char Riff[4] = {'R', 'I', 'F', 'F'};
  std::uint32_t RiffSize = 0;
  char WaveFormat[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  std::uint32_t FormatSize = 16;
  std::uint16_t Encoding = 1;
  std::uint16_t Channels = 0;
  std::uint32_t SampleRate = 0;
  std::uint32_t BytesPerSecond = 0;
  std::uint16_t BytesPerFrame = 0;
  std::uint16_t BitsPerSample = 16;
  char Data[4] = {'d', 'a', 't', 'a'};
  std::uint32_t DataSize = 0;

  static WavHeader For(int channels, int sampleRate, std::size_t dataSize) {
    // The RIFF size leaves out the first 8 bytes, the tag and the size itself: 1000 bytes of data
    // give 1036.
    return {.RiffSize = std::uint32_t(sizeof(WavHeader) - 8 + dataSize),
            .Channels = std::uint16_t(channels),
            .SampleRate = std::uint32_t(sampleRate),
            .BytesPerSecond = std::uint32_t(sampleRate) * channels * 2,
            .BytesPerFrame = std::uint16_t(channels * 2),
            .DataSize = std::uint32_t(dataSize)};
  }
  bool operator==(const WavHeader&) const = default;
};
// Padding between the fields would break the raw copies.
static_assert(sizeof(WavHeader) == 44);

}  // namespace

AudioClipPtr AudioClip::Load(std::string_view name) {
  static std::map<std::string, AudioClipPtr> loaded;
  // The entry is made before the file is read. If reading or parsing throws, it stays null, and
  // the next Load tries again.
  AudioClipPtr& clip = loaded[std::string(name)];
  if (!clip)
    clip = std::make_shared<AudioClip>(FromWav(std::string(name), Assets::Read(fmt::format("sounds/{}.wav", name))));
  return clip;
}

AudioClip AudioClip::FromWav(std::string name, std::string_view bytes) {
  WavHeader header;
  // Shorter input leaves the header at its defaults, whose zero channels fail the check below. A
  // bare header of 44 bytes without samples is refused in the same way.
  if (bytes.size() > sizeof header) std::memcpy(&header, bytes.data(), sizeof header);
  const std::string_view data = bytes.substr(std::min(bytes.size(), sizeof header));
  const int channels = header.Channels, sampleRate = int(header.SampleRate);
  // The channel test comes first, so the remainder is never taken by zero.
  const bool isSound = (channels == 1 || channels == 2) && sampleRate > 0 && data.size() % (channels * 2) == 0 &&
                       header == WavHeader::For(channels, sampleRate, data.size());
  if (!isSound) throw std::runtime_error(fmt::format("the sound \"{}\" is no plain WAV file of 16-bit PCM", name));

  AudioClip clip{std::move(name), sampleRate, channels, std::vector<std::int16_t>(data.size() / 2)};
  std::memcpy(clip.Samples.data(), data.data(), data.size());
  return clip;
}

std::string AudioClip::ToWav() const {
  const WavHeader header = WavHeader::For(Channels, SampleRate, Samples.size() * 2);
  std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
  return bytes.append(reinterpret_cast<const char*>(Samples.data()), header.DataSize);
}

}  // namespace wd
