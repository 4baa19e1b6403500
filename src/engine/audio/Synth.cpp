#include "engine/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace engine {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kSixtyDecibels = 6.9078f;  // ln(1000): envelope times are times to fall 60 dB
constexpr std::uint32_t kNoiseSeed = 0x5eed;
constexpr double kOneShotFadeOut = 0.003;  // seconds; a clip cut short must not click

// x - floor(x). Every oscillator runs this per sample, and std::floor is a
// library call on baseline x86-64.
float Fraction(float x) {
  const auto whole = static_cast<float>(static_cast<std::int64_t>(x));
  return x - (whole > x ? whole - 1 : whole);
}

// sin(2 pi cycles) for cycles in 0..1, from a table (within 4e-7): sines run
// per sample, twice in a bell's frequency modulation, and std::sin costs more
// than the rest of a sample.
float SineOfCycles(float cycles) {
  constexpr std::size_t kSize = 4096;
  static const std::array<float, kSize + 1> table = [] {
    std::array<float, kSize + 1> sines{};
    for (std::size_t i = 0; i <= kSize; ++i)
      sines[i] = static_cast<float>(std::sin(2 * std::numbers::pi * static_cast<double>(i) / kSize));
    return sines;
  }();
  const float at = cycles * kSize;
  const auto index = std::min(static_cast<std::size_t>(at), kSize - 1);
  const float fraction = at - static_cast<float>(index);
  return table[index] + fraction * (table[index + 1] - table[index]);
}

// The step a naive square or saw takes at a wrap, smoothed over one sample either side.
float PolyBlep(float phase, float increment) {
  if (phase < increment) {
    const float x = phase / increment;
    return x + x - x * x - 1;
  }
  if (phase > 1 - increment) {
    const float x = (phase - 1) / increment;
    return x * x + x + x + 1;
  }
  return 0;
}

// Every wave starts at zero or on a rising edge, so a note's attack starts clean.
float Oscillate(Wave wave, float phase, float increment, float duty) {
  switch (wave) {
    case Wave::Sine:
      return SineOfCycles(phase);
    case Wave::Triangle:
      return 1 - 4 * std::abs(Fraction(phase + 0.25f) - 0.5f);
    case Wave::Saw: {
      const float shifted = Fraction(phase + 0.5f);
      return 2 * shifted - 1 - PolyBlep(shifted, increment);
    }
    case Wave::Square: {
      const float naive = phase < duty ? 1.0f : -1.0f;
      const float edges = PolyBlep(phase, increment) - PolyBlep(Fraction(phase + 1 - duty), increment);
      return naive + edges - (2 * duty - 1);  // without the DC of an uneven duty
    }
    case Wave::Noise:
      break;
  }
  return 0;
}

// A state-variable filter in its trapezoidal form: stable while its cutoff moves.
class StateVariableFilter {
 public:
  StateVariableFilter(const SoundFilter& settings, double sampleRate)
      : m_type(settings.type), m_damping(1 / settings.q), m_sampleRate(sampleRate) {}

  void SetCutoff(double hertz) {
    const double g = std::tan(std::numbers::pi * std::min(hertz, 0.45 * m_sampleRate) / m_sampleRate);
    m_a1 = static_cast<float>(1 / (1 + g * (g + m_damping)));
    m_a2 = static_cast<float>(g) * m_a1;
    m_a3 = static_cast<float>(g) * m_a2;
  }

  float Process(float input) {
    const float v3 = input - m_ic2;
    const float band = m_a1 * m_ic1 + m_a2 * v3;
    const float low = m_ic2 + m_a2 * m_ic1 + m_a3 * v3;
    m_ic1 = 2 * band - m_ic1;
    m_ic2 = 2 * low - m_ic2;
    switch (m_type) {
      case FilterType::Lowpass:
        return low;
      case FilterType::Highpass:
        return static_cast<float>(input - m_damping * band - low);
      case FilterType::Bandpass:
        return static_cast<float>(m_damping * band);  // unity gain at the centre, whatever the q
    }
    return low;
  }

 private:
  FilterType m_type;
  double m_damping;
  double m_sampleRate;
  float m_a1 = 0, m_a2 = 0, m_a3 = 0;
  float m_ic1 = 0, m_ic2 = 0;
};

// The envelope's level t seconds into a note still held.
float HeldLevel(const Envelope& envelope, double t) {
  if (t < envelope.attack) return static_cast<float>(t / envelope.attack);
  const double sinceAttack = t - envelope.attack;
  return envelope.sustain +
         (1 - envelope.sustain) * static_cast<float>(std::exp(-kSixtyDecibels * sinceAttack / envelope.decay));
}

// The envelope sample by sample: a linear attack, then exponential falls
// (towards the sustain level while held, to silence once released).
class EnvelopeFollower {
 public:
  EnvelopeFollower(const Envelope& envelope, double hold, double sampleRate)
      : m_attackFrames(envelope.attack * sampleRate),
        m_holdFrames(hold * sampleRate),
        m_sustain(envelope.sustain),
        m_excess(1 - envelope.sustain),
        m_released(HeldLevel(envelope, hold)),
        m_decayFactor(static_cast<float>(std::exp(-kSixtyDecibels / (envelope.decay * sampleRate)))),
        m_releaseFactor(static_cast<float>(std::exp(-kSixtyDecibels / (envelope.release * sampleRate)))) {}

  // The level of frame i, called for i = 0, 1, 2...
  float Next(std::size_t i) {
    const auto frame = static_cast<double>(i);
    if (frame >= m_holdFrames) return std::exchange(m_released, m_released * m_releaseFactor);
    if (frame < m_attackFrames) return static_cast<float>(frame / m_attackFrames);
    return m_sustain + std::exchange(m_excess, m_excess * m_decayFactor);
  }
  // Whether the level has fallen out of hearing for good.
  bool Silent(std::size_t i) const {
    constexpr float kInaudible = 1e-5f;  // -100 dB
    const auto frame = static_cast<double>(i);
    if (frame >= m_holdFrames) return m_released < kInaudible;
    return frame >= m_attackFrames && m_sustain == 0 && m_excess < kInaudible;
  }

 private:
  double m_attackFrames, m_holdFrames;
  float m_sustain, m_excess, m_released;
  float m_decayFactor, m_releaseFactor;
};

// One note of a layer, from its start until it has died away.
std::vector<float> RenderNote(const SoundLayer& layer, const SynthNote& note, double sampleRate, Rng& noise) {
  const double duration = note.hold + layer.envelope.release;
  const auto count = static_cast<std::size_t>(std::llround(duration * sampleRate));
  EnvelopeFollower envelope(layer.envelope, note.hold, sampleRate);

  std::optional<StateVariableFilter> filter;
  if (layer.filter) {
    filter.emplace(*layer.filter, sampleRate);
    filter->SetCutoff(layer.filter->cutoff);
  }
  const bool sweep = layer.filter && layer.filter->cutoffEnd != layer.filter->cutoff;

  // Pitch, cutoff and tremolo move at a control rate (every kControlFrames;
  // the tremolo in straight lines between), and the note ends there once it
  // has fallen silent; the rest runs per sample.
  constexpr std::size_t kControlFrames = 16;
  const auto secondsPerFrame = static_cast<float>(1 / sampleRate);
  const auto Swell = [&](double t) {  // the tremolo's gain t seconds into the note
    const Oscillation& tremolo = *layer.tremolo;
    return 1 - tremolo.depth * 0.5f * (1 - std::cos(kTwoPi * Fraction(static_cast<float>(tremolo.rate * t))));
  };
  float phase = 0, modulatorPhase = 0;                 // in cycles
  float increment = note.frequency * secondsPerFrame;  // cycles per frame
  float swell = 1, swellStep = 0;
  std::vector<float> out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (i % kControlFrames == 0) {
      if (envelope.Silent(i)) break;
      const double t = static_cast<double>(i) / sampleRate;
      float semitones = 0;
      if (layer.glide) semitones += layer.glide->semitones * static_cast<float>(std::min(t / layer.glide->time, 1.0));
      if (layer.vibrato)
        semitones += layer.vibrato->depth * std::sin(kTwoPi * Fraction(static_cast<float>(layer.vibrato->rate * t)));
      if (semitones != 0) increment = note.frequency * std::exp2(semitones / 12) * secondsPerFrame;
      increment = std::min(increment, 0.5f);  // nothing above the Nyquist frequency
      if (sweep) {
        const SoundFilter& settings = *layer.filter;
        filter->SetCutoff(settings.cutoff * std::pow(settings.cutoffEnd / settings.cutoff, t / duration));
      }
      if (layer.tremolo) {
        swell = Swell(t);
        swellStep = (Swell(t + kControlFrames / sampleRate) - swell) / kControlFrames;
      }
    }
    float level = envelope.Next(i);
    if (layer.tremolo) {
      level *= swell;
      swell += swellStep;
    }

    float value;
    if (layer.wave == Wave::Noise) {
      value = noise.Range(-1.0f, 1.0f);
    } else {
      float shifted = phase;
      if (layer.fm) {
        shifted = Fraction(phase + layer.fm->index * level * SineOfCycles(modulatorPhase) / kTwoPi);
        modulatorPhase = Fraction(modulatorPhase + increment * layer.fm->ratio);
      }
      value = Oscillate(layer.wave, shifted, increment, layer.duty);
      phase += increment;
      if (phase >= 1) phase -= 1;  // cheaper than Fraction on this chain of samples
    }
    if (filter) value = filter->Process(value);
    out.push_back(layer.gain * level * value);
  }
  return out;
}

// A layer's notes as sounds and where each is played.
struct RenderedLayer {
  std::vector<std::vector<float>> sounds;
  std::vector<std::pair<std::size_t, std::size_t>> placements;  // (first frame, sound), in note order
};

// A pitched note sounds the same wherever it is played (every oscillator,
// envelope and filter starts afresh), so each distinct one is rendered once: a
// tune plays the same few notes hundreds of times. Noise differs at every hit.
RenderedLayer RenderLayer(const SoundLayer& layer, double sampleRate, std::uint32_t noiseSeed) {
  RenderedLayer rendered;
  Rng noise(noiseSeed);
  std::map<std::pair<float, double>, std::size_t> distinct;  // (frequency, hold) -> sound
  for (const SynthNote& note : layer.notes) {
    const auto first = static_cast<std::size_t>(std::llround(note.start * sampleRate));
    if (layer.wave != Wave::Noise) {
      const auto [known, added] = distinct.try_emplace({note.frequency, note.hold}, rendered.sounds.size());
      if (!added) {
        rendered.placements.emplace_back(first, known->second);
        continue;
      }
    }
    rendered.placements.emplace_back(first, rendered.sounds.size());
    rendered.sounds.push_back(RenderNote(layer, note, sampleRate, noise));
  }
  return rendered;
}

// How long the echoes of a sound take to fall 60 dB.
double EchoTail(const Echo& echo) {
  if (echo.feedback <= 0) return echo.delay;
  return std::min(echo.delay * std::ceil(-kSixtyDecibels / std::log(echo.feedback)), 10.0f);
}

void ApplyEcho(std::vector<float>& samples, const Echo& echo, double sampleRate, bool loop) {
  std::vector<float> line(static_cast<std::size_t>(std::max(1L, std::lround(echo.delay * sampleRate))), 0.0f);
  std::size_t at = 0;
  const auto pass = [&](bool write) {
    for (float& sample : samples) {
      const float delayed = line[at];
      line[at] = sample + echo.feedback * delayed;
      at = (at + 1) % line.size();
      if (write) sample += echo.mix * delayed;
    }
  };
  if (loop) pass(false);  // a loop hears the echoes of its previous round
  pass(true);
}

double LastNoteEnd(const SoundRecipe& recipe) {
  double lastEnd = 0;
  for (const SoundLayer& layer : recipe.layers)
    for (const SynthNote& note : layer.notes)
      lastEnd = std::max(lastEnd, note.start + note.hold + layer.envelope.release);
  return lastEnd;
}

}  // namespace

std::size_t Synth::Frames(const SoundRecipe& recipe, int sampleRate) {
  const double length =
      recipe.length > 0 ? recipe.length : LastNoteEnd(recipe) + (recipe.echo ? EchoTail(*recipe.echo) : 0);
  return static_cast<std::size_t>(std::max(1LL, std::llround(length * sampleRate)));
}

AudioClip Synth::Render(const SoundRecipe& recipe, int sampleRate) {
  const double rate = sampleRate;
  const std::size_t frames = Frames(recipe, sampleRate);
  // Room for every note's tail; what passes the length wraps (a loop) or is cut.
  const std::size_t size = std::max(frames, static_cast<std::size_t>(std::llround(LastNoteEnd(recipe) * rate)) + 1);

  // One layer after the other on this thread: on threads of their own (their
  // start, their own heaps) the lobby tune took twice the CPU time.
  std::vector<float> samples(size, 0.0f);
  for (std::size_t index = 0; index < recipe.layers.size(); ++index) {
    const RenderedLayer layer = RenderLayer(recipe.layers[index], rate, kNoiseSeed + static_cast<std::uint32_t>(index));
    for (const auto& [first, sound] : layer.placements) {
      if (first >= size) continue;
      const std::vector<float>& note = layer.sounds[sound];
      const std::size_t count = std::min(note.size(), size - first);
      for (std::size_t i = 0; i < count; ++i) samples[first + i] += note[i];
    }
  }
  if (recipe.loop)
    for (std::size_t i = frames; i < samples.size(); ++i) samples[i % frames] += samples[i];
  samples.resize(frames);
  if (recipe.echo) ApplyEcho(samples, *recipe.echo, rate, recipe.loop);
  if (!recipe.loop) {
    const std::size_t fade = std::min(frames, static_cast<std::size_t>(kOneShotFadeOut * rate));
    for (std::size_t i = 0; i < fade; ++i) samples[frames - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }

  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  if (peak > 0) {
    const float scale = std::pow(10.0f, recipe.peakDecibels / 20) / peak;
    for (float& sample : samples) sample *= scale;
  }
  return AudioClip{sampleRate, std::move(samples)};
}

}  // namespace engine
