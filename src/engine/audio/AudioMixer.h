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
// - Clip lengths come from a lookup the synthesiser installs; an unknown clip
//   lasts 1 s.
// - Every Play of a source is recorded (the last kHistorySize), so headless
//   runs and tests can see what sounded.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

  explicit AudioMixer(Runtime& runtime) : m_runtime(runtime) {}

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

 private:
  friend class AudioSource;
  void RecordPlay(const AudioSource& source);

  struct Group {
    std::string volumeParameter;  // empty: fixed at 0 dB
  };
  Runtime& m_runtime;
  std::map<std::string, Group, std::less<>> m_groups;
  std::map<std::string, float, std::less<>> m_parameters;  // dB
  std::function<std::optional<double>(std::string_view)> m_clipLength;
  std::deque<AudioPlayRecord> m_history;
};

}  // namespace engine
