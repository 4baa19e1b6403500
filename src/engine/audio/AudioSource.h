#pragma once
// AudioSource: plays one clip (by name; the synthesiser makes the sound) into
// a mixer group; the mixer makes it heard through its device (headless: the
// silent one). Play starts the clip from its beginning (again, if it was
// playing) and is recorded by the mixer; a clip that does not loop stops by
// itself once its length (AudioMixer::ClipLength) has played, at the pitch's
// speed, in game time; Stop ends it. A muted source goes on playing in silence.
//
// With playOnAwake a source plays each time it is enabled (off by default:
// nothing sounds until asked). Disabling it or deactivating its object stops
// it, and Play on a source that is not active and enabled, or has no clip,
// only logs a warning.
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {

class AudioSource final : public Behaviour {
  ENGINE_COMPONENT(engine::AudioSource)

  explicit AudioSource(std::string clip = {}, std::string outputGroup = {})
      : m_clip(std::move(clip)), m_outputGroup(std::move(outputGroup)) {}

  const std::string& clip() const { return m_clip; }
  // Changing the clip stops the one playing.
  void SetClip(std::string clip);
  const std::string& outputGroup() const { return m_outputGroup; }
  void SetOutputGroup(std::string group) { m_outputGroup = std::move(group); }

  // 0..1, clamped.
  float volume() const { return m_volume; }
  void SetVolume(float volume);
  // Playback speed, 0..3, clamped.
  float pitch() const { return m_pitch; }
  void SetPitch(float pitch);
  bool loop() const { return m_loop; }
  void SetLoop(bool loop);
  bool mute() const { return m_mute; }
  void SetMute(bool mute) { m_mute = mute; }
  bool playOnAwake() const { return m_playOnAwake; }
  void SetPlayOnAwake(bool playOnAwake) { m_playOnAwake = playOnAwake; }

  void Play();
  void Stop() { m_playing = false; }
  bool isPlaying() const;
  // Seconds into the clip (0 when not playing).
  double time() const;

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  // Seconds of the clip played since Play, loops included.
  double Elapsed() const;
  // Restarts the clock from the current position (before a change of speed or looping).
  void Rebase();

  std::string m_clip;
  std::string m_outputGroup;
  float m_volume = 1;
  float m_pitch = 1;
  bool m_loop = false;
  bool m_mute = false;
  bool m_playOnAwake = false;

  bool m_playing = false;
  double m_length = 0;       // of the clip playing
  double m_startedAt = 0;    // game time the clock runs from
  double m_startOffset = 0;  // clip seconds already played at m_startedAt
};

}  // namespace engine
