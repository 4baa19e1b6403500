#pragma once
// SoundRecipe: how one clip is synthesised, read from an authored JSON file
// (content/sounds/<clip>.json; the format is in content/sounds/README.md).
//
// A recipe is a few layers summed and then normalised to a peak level. Each
// layer is one instrument (an oscillator or noise, an envelope, optional pitch
// glide, vibrato, tremolo, frequency modulation and a filter) played as a list
// of notes. Read resolves the authored timing (seconds, or a note pattern at
// the recipe's tempo) into those notes, so the synthesiser sees plain numbers.
//
// Read throws ContentError naming the file, the JSON pointer and what was
// expected; unknown fields are errors.
#include <optional>
#include <vector>

namespace engine {

class ContentNode;

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class FilterType { Lowpass, Highpass, Bandpass };

// Seconds, except sustain: the level held, 0..1, while the note is held.
struct Envelope {
  float attack = 0.002f;
  float decay = 0.2f;  // time to fall 60 dB towards the sustain level
  float sustain = 0;
  float release = 0.05f;  // time to fall 60 dB once the note is let go
};

struct SoundFilter {
  FilterType type = FilterType::Lowpass;
  float cutoff = 1000;     // Hz at the note's start...
  float cutoffEnd = 1000;  // ...swept exponentially to this at its end
  float q = 0.707f;
};

struct Glide {
  float semitones = 0;  // pitch change reached after `time`, linear in semitones
  float time = 0.1f;
};

struct Oscillation {
  float rate = 5;   // Hz
  float depth = 0;  // vibrato: semitones; tremolo: 0..1 of the level
};

struct FrequencyModulation {
  float ratio = 1;  // modulator frequency / note frequency
  float index = 0;  // modulation depth in radians at full envelope
};

struct SynthNote {
  double start = 0;     // seconds into the clip
  float frequency = 0;  // Hz; unused by noise
  double hold = 0;      // seconds the note is held before its release
};

struct SoundLayer {
  Wave wave = Wave::Sine;
  float gain = 1;     // linear
  float duty = 0.5f;  // square waves: the share of the cycle spent high
  Envelope envelope;
  std::optional<SoundFilter> filter;
  std::optional<Glide> glide;
  std::optional<Oscillation> vibrato;
  std::optional<Oscillation> tremolo;
  std::optional<FrequencyModulation> fm;
  std::vector<SynthNote> notes;
};

struct Echo {
  float delay = 0.1f;  // seconds
  float feedback = 0.3f;
  float mix = 0.3f;
};

struct SoundRecipe {
  double length = 0;  // seconds; 0: until the last note (and its echo) has died away
  bool loop = false;  // the tail past `length` wraps to the start, so the loop is seamless
  float peakDecibels = -9;
  std::optional<Echo> echo;
  std::vector<SoundLayer> layers;

  static SoundRecipe Read(const ContentNode& node);
};

}  // namespace engine
