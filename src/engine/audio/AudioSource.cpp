/*
 * Works out playback from the game clock alone: an offset plus the time since the last start,
 * scaled by pitch. Nothing is advanced per frame, so isPlaying and time are computed when asked,
 * while the mixer moves its own voice through the samples.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

double Now() { return Runtime::Current().time(); }

}  // namespace

void AudioSource::SetClip(std::string clip) {
  if (clip != m_clip) Stop();
  m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) { m_volume = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::SetPitch(float pitch) {
  // Rebase must run under the old pitch. After 2 s at pitch 1, switching to 2 without it would
  // make Elapsed jump to 4.
  Rebase();
  m_pitch = std::clamp(pitch, 0.0f, 3.0f);
}

void AudioSource::SetLoop(bool loop) {
  Rebase();
  m_loop = loop;
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Log::Warning("AudioSource on '" + gameObject().name() + "' cannot play: it is not active and enabled");
    return;
  }
  if (m_clip.empty()) {
    Log::Warning("AudioSource on '" + gameObject().name() + "' cannot play: it has no clip");
    return;
  }
  AudioMixer& mixer = Runtime::Current().Subsystem<AudioMixer>();
  m_length = mixer.ClipLength(m_clip);
  m_playing = true;
  m_startedAt = Now();
  m_startOffset = 0;
  // This comes last because RecordPlay drops voices whose source is not playing.
  mixer.RecordPlay(*this);
}

bool AudioSource::isPlaying() const { return m_playing && (m_loop || Elapsed() < m_length); }

double AudioSource::time() const {
  if (!isPlaying() || m_length <= 0) return 0;
  return m_loop ? std::fmod(Elapsed(), m_length) : Elapsed();
}

void AudioSource::OnEnable() {
  if (m_playOnAwake) Play();
}

double AudioSource::Elapsed() const { return m_startOffset + (Now() - m_startedAt) * m_pitch; }

void AudioSource::Rebase() {
  if (!m_playing) return;
  if (!isPlaying()) {
    m_playing = false;  // it ran out before the change
    return;
  }
  // For a loop this wraps: 5 s into a 2 s clip becomes 1, so turning looping off leaves 1 s to
  // play.
  m_startOffset = time();
  m_startedAt = Now();
}

}  // namespace engine
