#pragma once
// AudioMixer: the runtime's mixer (Runtime::Subsystem<AudioMixer>()), the one
// truth about how loud each source is, for the audio device and the control
// protocol alike.
//
// - Groups ("Music", "FX"...) are added by name; a group's volume may be
//   exposed as a named parameter in decibels ("MusicSettings"), read and
//   written by name. Parameters are clamped to -80..20 dB; -80 dB is silence.
// - EffectiveGain(source): 0 when muted, else the source's volume times its
//   group's gain (a source with no group plays at its volume). It does not
//   ask whether the source is playing.
// - Clip lengths come from a lookup (SetClips installs one); an unknown clip
//   lasts 1 s.
// - Every Play of a source is recorded (the last kHistorySize), so headless
//   runs and tests can see what sounded.
//
// Mixing: with clips (SetClips) and a device (SetDevice), each frame's
// EndOfFrame hook mixes the audio of the game time the frame took (mono, at
// the device's rate): every playing source's clip from where its Play started
// it, at its pitch, times its EffectiveGain (a change of gain is ramped over
// 10 ms, so sliders and mutes do not click), summed and soft-limited so the
// output never clips. A silent source (muted, volume 0, its group at -80 dB)
// still moves through its clip, and its clip is not synthesised until the
// source is first heard. A source in a group the mixer lacks is dropped with
// an error logged. Without a device nothing is mixed. Main thread only.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioSource;
class Runtime;

struct AudioPlayRecord {
  std::string clip;
  std::string object;  // the source's object
  std::string group;
  double time;  // game time of the Play
};

class AudioMixer {
 public:
  static constexpr float kMinDecibels = -80;
  static constexpr float kMaxDecibels = 20;
  static constexpr double kUnknownClipLength = 1;
  static constexpr std::size_t kHistorySize = 256;
  // The rate of sound meant for ears: a window's device asks for it,
  // --render-sounds writes it, and a mixer without a device mixes at it.
  static constexpr int kListeningSampleRate = 48000;

  explicit AudioMixer(Runtime& runtime);  // made by Runtime::Subsystem; installs the mixing hook
  ~AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // Throws when the group or the parameter already exists.
  void AddGroup(std::string group, std::string volumeParameter = {});
  bool HasGroup(std::string_view group) const { return m_groups.contains(group); }

  // False (and nothing changes) when no parameter has that name or the value
  // is not a number.
  bool SetFloat(std::string_view parameter, float decibels);
  std::optional<float> GetFloat(std::string_view parameter) const;

  // Linear gain of a group (1 for ""); throws for a group never added.
  float GroupGain(std::string_view group) const;
  float EffectiveGain(const AudioSource& source) const;
  static float DecibelsToGain(float decibels);

  void SetClipLengthLookup(std::function<std::optional<double>(std::string_view clip)> lookup) {
    m_clipLength = std::move(lookup);
  }
  double ClipLength(std::string_view clip) const;

  const std::deque<AudioPlayRecord>& playHistory() const { return m_history; }
  void ClearPlayHistory() { m_history.clear(); }

  // The clips sources play, also the clip-length lookup from now on. A clip
  // is synthesised when a source playing it is first heard (unless the
  // library made it ahead); a clip the library lacks plays in silence (one
  // warning per name).
  void SetClips(std::shared_ptr<const ClipLibrary> clips);
  // Where the mix goes from now on (nullptr: nowhere, nothing is mixed).
  void SetDevice(std::unique_ptr<AudioDevice> device);
  AudioDevice* device() const { return m_device.get(); }
  // The rate the mix is made at: the device's, kListeningSampleRate without one.
  int sampleRate() const { return m_device ? m_device->sampleRate() : kListeningSampleRate; }

  // Mixes the next out.size() frames (mono, sampleRate()) of every playing
  // source into out. The frame hook calls it for the device; call it directly
  // only when no device is set (benchmarks, tools).
  void Mix(std::span<float> out);

 private:
  friend class AudioSource;
  void RecordPlay(const AudioSource& source);

  struct Group {
    std::string volumeParameter;  // empty: fixed at 0 dB
  };
  // A source's way through its clip.
  struct Voice {
    Ref<const AudioSource> source;
    std::optional<ClipFormat> format;  // none: not in the library, silent
    const AudioClip* clip = nullptr;   // its samples, once the source has been heard
    double position = 0;               // in clip frames
    float gain = 0;                    // where the last block ended
    bool fresh = true;                 // not mixed yet: starts at its gain, no ramp
  };

  void MixDeviceFrames();
  // The clip's format, or a warning (once per name) when the library lacks it.
  std::optional<ClipFormat> ResolveClip(const std::string& name);
  // Adds the voice's next frames to out; false once it has stopped.
  bool MixVoice(Voice& voice, std::span<float> out);
  // Adds the clip's frames from the voice's position, the gain moving from
  // voice.gain to gain across out (silent throughout: only moves, and needs no
  // samples); false once a one-shot has run out.
  static bool AddClip(Voice& voice, float gain, double step, bool loop, std::span<float> out);
  void Limit(std::span<float> out);

  Runtime& m_runtime;
  std::map<std::string, Group, std::less<>> m_groups;
  std::map<std::string, float, std::less<>> m_parameters;  // dB
  std::function<std::optional<double>(std::string_view)> m_clipLength;
  std::deque<AudioPlayRecord> m_history;

  int m_hook;
  std::shared_ptr<const ClipLibrary> m_clips;
  std::unique_ptr<AudioDevice> m_device;
  std::vector<Voice> m_voices;
  std::vector<std::string> m_missingClips;  // already warned about
  std::int64_t m_framesMixed = 0;           // frames of game time mixed for the device
  std::vector<float> m_block;
  float m_limiterPeak = 0, m_limiterGain = 1;
};

}  // namespace engine
