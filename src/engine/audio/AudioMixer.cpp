/*
 * Mixes the playing sources into mono blocks whose length follows the game clock. RecordPlay gives
 * a source a voice; at the end of a frame the runtime hook runs MixDeviceFrames, which has each
 * voice add its samples through MixVoice and AddClip, limits the sum and writes it to the device.
 * Voice positions, gains, the limiter's state and the count of mixed frames carry over from one
 * block to the next, so blocks have to be mixed in order.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

// Changes of a source's gain are spread over this long.
constexpr double kGainRampSeconds = 0.01;

// The limiter keeps the sum's peaks at kLimit (-3 dBFS); what outruns it is
// bent smoothly under kCeiling (-1 dBFS).
constexpr float kLimit = 0.708f;
constexpr float kCeiling = 0.891f;
constexpr float kLimiterRelease = 0.15f;     // seconds for the peak it follows to fall by 1/e
constexpr float kLimiterSmoothing = 0.001f;  // seconds for its gain to move by 1-1/e

// The bend leaves kLimit with slope 1, so there is no kink at the join, and it approaches kCeiling
// without passing it: a sample of 1.0 becomes about 0.877.
float SoftClip(float sample) {
  const float level = std::abs(sample);
  if (level <= kLimit) return sample;
  return std::copysign(kLimit + (kCeiling - kLimit) * std::tanh((level - kLimit) / (kCeiling - kLimit)), sample);
}

}  // namespace

AudioMixer::AudioMixer(Runtime& runtime)
    : m_runtime(runtime), m_hook(runtime.AddHook(FramePhase::EndOfFrame, [this] { MixDeviceFrames(); })) {}

// The hook holds this, so it must go before the mixer does; the runtime has to outlive the mixer.
AudioMixer::~AudioMixer() { m_runtime.RemoveHook(m_hook); }

// Both names are checked before anything is inserted, so a throw leaves the mixer unchanged. A new
// parameter starts at 0 dB, a gain of 1.
void AudioMixer::AddGroup(std::string group, std::string volumeParameter) {
  if (m_groups.contains(group)) throw std::invalid_argument("AudioMixer: the group '" + group + "' already exists");
  if (!volumeParameter.empty()) {
    if (m_parameters.contains(volumeParameter))
      throw std::invalid_argument("AudioMixer: the parameter '" + volumeParameter + "' already exists");
    m_parameters.emplace(volumeParameter, 0.0f);
  }
  m_groups.emplace(std::move(group), Group{std::move(volumeParameter)});
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  const auto it = m_parameters.find(parameter);
  // NaN is refused because clamp would let it through; infinities are clamped to the range.
  if (it == m_parameters.end() || std::isnan(decibels)) return false;
  it->second = std::clamp(decibels, kMinDecibels, kMaxDecibels);
  return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
  const auto it = m_parameters.find(parameter);
  if (it == m_parameters.end()) return std::nullopt;
  return it->second;
}

float AudioMixer::GroupGain(std::string_view group) const {
  if (group.empty()) return 1;
  const auto it = m_groups.find(group);
  if (it == m_groups.end()) throw std::invalid_argument("AudioMixer: no group named '" + std::string(group) + "'");
  if (it->second.volumeParameter.empty()) return 1;
  // AddGroup inserted the parameter along with the group, so the result needs no end check.
  return DecibelsToGain(m_parameters.find(it->second.volumeParameter)->second);
}

// The group is checked before mute, so a wrong group name throws even for a muted source.
float AudioMixer::EffectiveGain(const AudioSource& source) const {
  if (!source.outputGroup().empty() && !HasGroup(source.outputGroup()))
    throw std::invalid_argument("AudioSource on '" + source.gameObject().name() + "': no mixer group named '" +
                                source.outputGroup() + "'");
  if (source.mute()) return 0;
  return source.volume() * GroupGain(source.outputGroup());
}

// The lowest setting is true silence, not just a small gain. Otherwise 0 dB gives 1 and -20 dB
// gives 0.1.
float AudioMixer::DecibelsToGain(float decibels) {
  return decibels <= kMinDecibels ? 0.0f : std::pow(10.0f, decibels / 20);
}

double AudioMixer::ClipLength(std::string_view clip) const {
  const std::optional<double> length = m_clipLength ? m_clipLength(clip) : std::nullopt;
  return length ? std::max(*length, 0.0) : kUnknownClipLength;
}

void AudioMixer::RecordPlay(const AudioSource& source) {
  m_history.push_back({source.clip(), source.gameObject().name(), source.outputGroup(), m_runtime.time()});
  if (m_history.size() > kHistorySize) m_history.pop_front();

  // Sweeps out voices that are destroyed or stopped before the search below, which may keep a
  // reference into the vector.
  std::erase_if(m_voices, [](const Voice& voice) { return !voice.source || !voice.source->isPlaying(); });
  const auto playing =
      std::find_if(m_voices.begin(), m_voices.end(), [&](const Voice& voice) { return voice.source.get() == &source; });
  // A source has one voice. Playing it again while its voice is still listed restarts the clip but
  // keeps the voice's gain, so the level ramps on from where it was.
  Voice& voice = playing != m_voices.end() ? *playing : m_voices.emplace_back(Voice{Ref<const AudioSource>(source)});
  voice.format = ResolveClip(source.clip());
  voice.clip = nullptr;
  voice.position = 0;
}

// Voices keep their positions but drop the clip taken from the old library and look up the format
// anew. Clearing the missing names lets the new library warn about them again.
void AudioMixer::SetClips(std::shared_ptr<const ClipLibrary> clips) {
  m_clips = std::move(clips);
  m_missingClips.clear();
  SetClipLengthLookup([clips = m_clips](std::string_view name) -> std::optional<double> {
    return clips ? clips->Length(name) : std::nullopt;
  });
  for (Voice& voice : m_voices) {
    voice.format = voice.source ? ResolveClip(voice.source->clip()) : std::nullopt;
    voice.clip = nullptr;
  }
}

void AudioMixer::SetDevice(std::unique_ptr<AudioDevice> device) {
  m_device = std::move(device);
  // Counting starts at the current game time, so a device set late is not sent the time before it:
  // at 10 s and 48000 Hz the count starts at 480000.
  m_framesMixed = std::llround(m_runtime.time() * sampleRate());
}

std::optional<ClipFormat> AudioMixer::ResolveClip(const std::string& name) {
  if (!m_clips) return std::nullopt;
  const std::optional<ClipFormat> format = m_clips->Format(name);
  if (!format && std::find(m_missingClips.begin(), m_missingClips.end(), name) == m_missingClips.end()) {
    m_missingClips.push_back(name);
    Log::Warning("no clip named '" + name + "'; its sources play in silence");
  }
  return format;
}

void AudioMixer::MixDeviceFrames() {
  // Taken from the total time, so rounding never adds up: at 48000 Hz and 144 frames a second the
  // first blocks are 333, 334 and 333 frames long.
  const std::int64_t due = std::llround(m_runtime.time() * sampleRate());
  if (!m_device || due <= m_framesMixed) return;
  m_block.resize(static_cast<std::size_t>(due - m_framesMixed));
  m_framesMixed = due;
  Mix(m_block);
  m_device->Write(m_block);
}

void AudioMixer::Mix(std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  // The index advances when the voice stays; after an erase the next voice has moved into the same
  // slot.
  for (std::size_t i = 0; i < m_voices.size();) {
    if (MixVoice(m_voices[i], out))
      ++i;
    else
      m_voices.erase(m_voices.begin() + static_cast<std::ptrdiff_t>(i));
  }
  Limit(out);
}

// Returning false removes the voice: its source is gone or stopped, its group is unknown, or its
// clip has ended.
bool AudioMixer::MixVoice(Voice& voice, std::span<float> out) {
  const AudioSource* source = voice.source.get();
  if (!source || !source->isPlaying()) return false;
  float gain;
  try {
    gain = EffectiveGain(*source);
  } catch (const std::invalid_argument& fault) {
    Log::Error(std::string(fault.what()) + "; it is not heard");
    return false;
  }
  if (!voice.format) return true;  // playing in silence
  // A voice's first block starts at its full gain; later changes are ramped.
  if (std::exchange(voice.fresh, false)) voice.gain = gain;
  // A clip is made when it is first heard: a source that starts muted costs nothing until then.
  if (!voice.clip && (gain > 0 || voice.gain > 0)) voice.clip = m_clips->Find(source->clip());
  // Clip frames per output frame: a 24000 Hz clip at pitch 1 on a 48000 Hz device steps by 0.5.
  const double step = static_cast<double>(source->pitch()) * voice.format->sampleRate / sampleRate();
  const auto rampFrames = static_cast<std::size_t>(kGainRampSeconds * sampleRate());
  // At 48000 Hz a ramp takes 480 frames, so a block of 800 ramps over 480 and holds for 320. A
  // shorter block squeezes the whole ramp into itself. The second AddClip then starts at the
  // target gain, and is skipped if the clip ended during the ramp.
  const std::size_t ramp = voice.gain == gain ? 0 : std::min(out.size(), rampFrames);
  return AddClip(voice, gain, step, source->loop(), out.first(ramp)) &&
         AddClip(voice, gain, step, source->loop(), out.subspan(ramp));
}

bool AudioMixer::AddClip(Voice& voice, float gain, double step, bool loop, std::span<float> out) {
  const std::size_t size = voice.format->frames;
  float level = voice.gain;
  const float levelStep = out.empty() ? 0 : (gain - level) / static_cast<float>(out.size());
  voice.gain = gain;
  // Leaving here keeps an empty clip away from the wrap below, which would divide by zero. A
  // looping one keeps its voice, silent.
  if (size == 0) return loop;
  if (step <= 0) return true;  // frozen at pitch 0: nothing to hear

  std::size_t done = 0;
  while (done < out.size()) {
    if (voice.position >= static_cast<double>(size)) {
      if (!loop) return false;
      // fmod keeps the fraction, so the loop stays in time: position 1000.5 in a clip of 1000
      // frames becomes 0.5.
      voice.position = std::fmod(voice.position, static_cast<double>(size));
    }
    // The frames before the clip's end, so that the loops below need no bounds checks.
    auto run = std::min(out.size() - done,
                        static_cast<std::size_t>(std::ceil((static_cast<double>(size) - voice.position) / step)));
    while (run > 1 && voice.position + static_cast<double>(run - 1) * step >= static_cast<double>(size)) --run;
    // With 10 frames, position 8.5 and step 0.5, run is 3 and reads at 8.5, 9 and 9.5; the next
    // pass then wraps or ends. run is at least 1, so the loop always advances.
    float* into = out.data() + done;
    // voice.clip may still be null in this case, so it must not be touched. The position moves on
    // all the same, and a source unmuted later is heard at the right place.
    if (level == 0 && levelStep == 0) {
      // Silent: only move through the clip.
    } else if (step == 1 && levelStep == 0 && voice.position == std::floor(voice.position)) {
      // At whole positions and step 1 each output frame is exactly one sample, so no interpolation
      // is needed.
      const float* from = voice.clip->samples.data() + static_cast<std::size_t>(voice.position);
      for (std::size_t i = 0; i < run; ++i) into[i] += level * from[i];
    } else {
      const std::vector<float>& samples = voice.clip->samples;
      double position = voice.position;
      for (std::size_t i = 0; i < run; ++i, position += step) {
        const auto index = static_cast<std::size_t>(position);
        const float fraction = static_cast<float>(position - static_cast<double>(index));
        // The last frame blends towards the first sample when looping, which closes the seam, and
        // towards silence otherwise.
        const float next = index + 1 < size ? samples[index + 1] : (loop ? samples[0] : 0.0f);
        into[i] += level * (samples[index] + fraction * (next - samples[index]));
        level += levelStep;
      }
    }
    voice.position += static_cast<double>(run) * step;
    done += run;
  }
  return true;
}

void AudioMixer::Limit(std::span<float> out) {
  // At rest, with nothing in the block above kLimit, the limiter leaves the sum
  // as it is (what its peak then holds makes no difference until a sample
  // outruns kLimit): the usual case, a quiet mix or silence, costs one pass.
  const auto underLimit = [](float sample) { return std::abs(sample) <= kLimit; };
  if (m_limiterGain == 1 && m_limiterPeak <= kLimit && std::all_of(out.begin(), out.end(), underLimit)) return;
  const auto rate = static_cast<float>(sampleRate());
  // Per-frame factors from the time constants, so the limiter behaves alike at any sample rate. A
  // peak of 1.0 followed by silence has fallen to about 0.37 after 0.15 s.
  const float peakFall = std::exp(-1.0f / (kLimiterRelease * rate));
  const float gainStep = 1 - std::exp(-1.0f / (kLimiterSmoothing * rate));
  for (float& sample : out) {
    // The followed peak rises at once but falls slowly, which keeps the gain from fluttering
    // within a wave. A held peak of 1.416 asks for a gain of 0.5.
    m_limiterPeak = std::max(std::abs(sample), m_limiterPeak * peakFall);
    const float wanted = m_limiterPeak > kLimit ? kLimit / m_limiterPeak : 1.0f;
    m_limiterGain += (wanted - m_limiterGain) * gainStep;
    // The gain needs a moment to come down, so the start of a sudden loud sound still exceeds
    // kLimit; SoftClip bends that part.
    sample = SoftClip(sample * m_limiterGain);
  }
  // Its approach to unity would end a float's step short of it, and never be at rest again.
  if (m_limiterPeak <= kLimit && m_limiterGain > 0.99999f) m_limiterGain = 1;
}

}  // namespace engine
