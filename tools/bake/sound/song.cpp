/*
 * Renders a song description into a stereo clip. Band reads the chords first, since their number
 * fixes the song's length, then adds drums, backing and tune to a left and a right channel. Parts
 * are mixed with MixAround into signals of that full length, so notes and echoes that run past the
 * end return at the start and the song can repeat. Master brings the sum to a common loudness and
 * comes last.
 */
#include <iterator>
#include <sstream>

#include "bake/sound/catalogue.h"
#include "bake/sound/instruments.h"

// A song has a chord and a line of the tune for each bar. Its other parts repeat a pattern of sixteen steps, in which
// "." rests, "-" holds, "x" strikes and a digit plays that tone of the bar's chord (1, 3, 5, or 8 for the octave).
namespace wd {
namespace {

constexpr int StepsPerBar = 16;
constexpr int BarsPerSection = 4;
constexpr float Loudness = 0.13f;  // RMS, the same for every song

struct Chord {
  int Root;  // semitones above C
  bool IsMinor;

  // The flag counts as 1, so a minor third is 3 semitones and a major one 4. For A minor, with
  // Root 9, the degrees 1, 3, 5 and 8 give 9, 12, 16 and 21.
  int Tone(char degree) const {
    return Root + (degree == '3' ? 4 - IsMinor : degree == '5' ? 7 : degree == '8' ? 12 : 0);
  }
};

/// Takes "C", "F#" or "Bb" off the front of the text.
int TakePitch(std::string_view& text, const DataNode& source) {
  // The letter's place in the string is its semitone above C: E is at 4, F at 5, A at 9. The empty
  // text needs its own check below, because searching for nothing succeeds at 0.
  const std::size_t letter = std::string_view("C D EF G A B").find(text.substr(0, 1));
  if (text.empty() || letter == std::string_view::npos) source.Fail("expected notes from A to G");
  const int accidental = text.substr(1, 1) == "#" ? 1 : text.substr(1, 1) == "b" ? -1 : 0;
  text.remove_prefix(accidental == 0 ? 1 : 2);
  // May leave the range 0 to 11: Cb gives -1 and B# gives 12.
  return int(letter) + accidental;
}

std::vector<std::string> Words(const DataNode& node) {
  std::istringstream text(node.As<std::string>());
  return {std::istream_iterator<std::string>(text), {}};
}

class Band {
 public:
  // A step is a quarter of a beat, so a tempo of 120 gives 0.125 s.
  explicit Band(const DataNode& song) : _song(song), _step(60 / song["tempo"].Within(60, 200) / 4) {
    for (const DataNode& bar : song["bars"].Items()) {
      const std::vector<std::string> words = Words(bar);
      // PlayTune indexes the words of a bar without a check of its own and relies on this count.
      if (words.size() != 9) bar.Fail("expected a chord and eight notes");
      std::string_view name = words[0];
      const int root = TakePitch(name, bar);
      _chords.push_back({root, name == "m"});
    }
    // Must follow the loop, because the length of silence depends on the number of chords.
    _left = _right = Silence();
  }

  void PlayDrums() {
    const DataNode drums = _song["drums"];
    Add(Strikes(drums["kick"], drums["kick"], Instruments::Kick()), 0.8f, 0);
    Add(Strikes(drums["snare"], drums["fill"], Instruments::Snare()), 0.6f, 0);
    Add(Strikes(drums["hat"], drums["hat"], Instruments::Hat()), 0.2f, 0.4f);
    Add(Strikes(drums["openHat"], drums["openHat"], Instruments::OpenHat()), 0.14f, -0.4f);
    // One cymbal opens every second section, which is each eighth bar.
    Signal cymbals = Silence();
    for (int bar = 0; bar < Bars(); bar += 2 * BarsPerSection)
      cymbals.MixAround(Instruments::Cymbal(), 1, TimeOf(bar, 0));
    Add(cymbals, 0.16f, -0.2f);
  }

  void PlayBacking() {
    Add(Figure(_song["bass"], Instruments::Bass, 36), 0.34f, 0);
    Add(Figure(_song["chords"], Instruments::Pad, 60), 0.13f, -0.35f);
    AddWithEcho(Figure(_song["arpeggio"], Instruments::Pluck, 72), 0.075f, 0.5f);
  }

  void PlayTune() {
    using namespace Instruments;
    const auto lead = _song["lead"].OneOf<Melodic>(
        {{"bell", Bell}, {"brass", Brass}, {"whistle", Whistle}, {"overdrive", Overdrive}});
    Signal tune = Silence();
    int bar = 0;
    for (const DataNode& line : _song["bars"].Items()) {
      const std::vector<std::string> words = Words(line);
      for (int eighth = 0; eighth < 8; ++eighth) {
        std::string_view word = words[eighth + 1];
        // A hold is skipped here because the note before it has already counted it. At the start
        // of a bar there is no such note, so it is silent.
        if (word == "." || word == "-") continue;
        const int pitch = TakePitch(word, line);
        if (word.size() != 1 || !std::isdigit(word[0])) line.Fail("expected an octave after each note");
        // The count stops at the bar's end, so a tune note cannot be held into the next bar.
        int eighths = 1;
        while (eighth + eighths < 8 && words[eighth + eighths + 1] == "-") ++eighths;
        // The octave digit follows MIDI numbering: A4 is 9 + 12 * 5 = 69, or 440 Hz.
        tune.MixAround(lead(float(pitch + 12 * (word[0] - '0' + 1)), Sounding(2 * eighths)), 1,
                       TimeOf(bar, 2 * eighth));
      }
      ++bar;
    }
    // Dividing by the tune's own RMS evens out lead instruments of different loudness.
    AddWithEcho(tune, 0.085f / tune.Rms(), 0.1f);
  }

  // One gain, from the mean energy of both channels, keeps their balance. Saturate applies it and
  // rounds off the peaks in the same step. It alters the channels, so call this once, after the
  // parts are in.
  AudioClip Master() {
    const float gain = Loudness / std::sqrt((Square(_left.Rms()) + Square(_right.Rms())) / 2);
    return ToClip(_left.Saturate(gain), _right.Saturate(gain));
  }

 private:
  int Bars() const { return int(_chords.size()); }
  float TimeOf(int bar, int step) const { return float(bar * StepsPerBar + step) * _step; }
  // Stopping 0.3 of a step early separates repeated notes: two steps of 0.125 s sound for 0.2125 s
  // before the release.
  float Sounding(int steps) const { return (float(steps) - 0.3f) * _step; }
  Signal Silence() const { return Signal(TimeOf(Bars(), 0)); }

  static std::string Pattern(const DataNode& node) {
    const auto pattern = node.As<std::string>();
    if (pattern.size() != StepsPerBar || pattern.find_first_not_of(".-x1358") != std::string::npos) {
      node.Fail("expected sixteen steps, each one of . - x 1 3 5 8");
    }
    return pattern;
  }

  Signal Strikes(const DataNode& usual, const DataNode& atSectionEnd, const Signal& drum) const {
    Signal part = Silence();
    for (int bar = 0; bar < Bars(); ++bar) {
      // The last bar of each section of four takes the other pattern, which is how the snare gets
      // its fill.
      const std::string pattern = Pattern((bar + 1) % BarsPerSection == 0 ? atSectionEnd : usual);
      for (int step = 0; step < StepsPerBar; ++step) {
        // Strikes on odd steps are softer, which gives the beat its accents. Signs other than x
        // make no sound here.
        if (pattern[step] == 'x') part.MixAround(drum, step % 2 == 0 ? 1 : 0.6f, TimeOf(bar, step));
      }
    }
    return part;
  }

  /// An "x" is the whole chord, voiced within one octave so that it moves little from bar to bar.
  Signal Figure(const DataNode& node, Instruments::Melodic instrument, int middleNote) const {
    const std::string pattern = Pattern(node);
    // Moves a tone by octaves to between 5 below and 6 above the middle note. Around 60, a C major
    // chord becomes 60, 64 and 55. Adding 17, which is 12 + 5, keeps the remainder from going
    // negative for a root of -1.
    const auto near = [&](int tone) { return middleNote + (tone + 17) % 12 - 5; };
    Signal part = Silence();
    for (int bar = 0; bar < Bars(); ++bar) {
      const Chord& chord = _chords[bar];
      for (int step = 0; step < StepsPerBar; ++step) {
        const char sign = pattern[step];
        if (sign == '.' || sign == '-') continue;
        // Counts the sign and the holds after it. Without a later sign the search finds nothing
        // and the minimum ends the note at the bar: a strike on step 12 held to the end lasts 4
        // steps.
        const int steps = int(std::min<std::size_t>(pattern.find_first_not_of('-', step + 1), StepsPerBar)) - step;
        for (char degree : sign == 'x' ? std::string("135") : std::string(1, sign)) {
          // A single degree is counted up from the placed root, so 8 really lies an octave above
          // 1. Around 36, a G root plays 31 and its octave 43.
          const int note = sign == 'x' ? near(chord.Tone(degree)) : near(chord.Root) + chord.Tone(degree) - chord.Root;
          part.MixAround(instrument(float(note), Sounding(steps)), 1, TimeOf(bar, step));
        }
      }
    }
    return part;
  }

  // The squares of the two gains add up to the same power at any pan from -1 to 1. The centre gets
  // 0.71 on both sides, and a pan of 0.5 gets 0.5 and 0.87.
  void Add(const Signal& part, float gain, float pan, float delay = 0) {
    _left.MixAround(part, gain * std::sqrt((1 - pan) / 2), delay);
    _right.MixAround(part, gain * std::sqrt((1 + pan) / 2), delay);
  }

  // The echoes come three and six steps later, first far left and then, fainter, far right.
  void AddWithEcho(const Signal& part, float gain, float pan) {
    Add(part, gain, pan);
    Add(part, gain * 0.25f, -0.8f, 3 * _step);
    Add(part, gain * 0.1f, 0.8f, 6 * _step);
  }

  DataNode _song;
  float _step;  // s
  std::vector<Chord> _chords;
  Signal _left, _right;
};

}  // namespace

AudioClip PlaySong(const DataNode& song) {
  song.AllowOnly({"tempo", "lead", "drums", "bass", "chords", "arpeggio", "bars"});
  Band band(song);
  band.PlayDrums();
  band.PlayBacking();
  band.PlayTune();
  return band.Master();
}

}  // namespace wd
