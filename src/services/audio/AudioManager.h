#pragma once
// AudioManager: plays and stops the game's sounds by name, mutes the lobby
// music and the sound effects on the player's request, and silences the
// music while a round is played.
//
// Its persistent object holds the sound objects: "LobbyHomeBGM" (the looping
// lobby tune, mixer group "Music") and "FX" with one child per sound name
// (group "FX"). The mixer exposes the groups' volumes as "MusicSettings" and
// "FXSettings" in decibels.
//
// The player's settings (the two volumes, as the settings sliders show them
// from 0 to 1, and the two mutes) are stored as they change and applied when
// the manager wakes, so they hold across launches. A volume reaches the mixer
// on a loudness curve: 1 is 0 dB, 0.5 about -12 dB, 0.1 -40 dB, 0 silence.
#include <set>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "services/singleton/Singleton.h"

namespace services {

class AudioManager : public GameSingleton<AudioManager> {
  ENGINE_COMPONENT(services::AudioManager)

  static constexpr std::string_view kMusicObject = "LobbyHomeBGM";
  static constexpr std::string_view kEffectsObject = "FX";

  static constexpr std::string_view MUSIC_VOLUME_KEY = "MusicVolume";
  static constexpr std::string_view SOUND_VOLUME_KEY = "SoundVolume";
  static constexpr std::string_view MUTE_MUSIC_KEY = "IsMutedMusic";
  static constexpr std::string_view MUTE_SOUND_KEY = "IsMutedSound";
  static constexpr float SILENCE_DB = -80;  // the mixer's floor

  bool IsMutedMusic = false;
  bool IsMutedSound = false;

  // 0..1 (clamped; not a number counts as full) to decibels on the curve above.
  static float VolumeToDecibels(float volume);
  float MusicVolume() const { return m_musicVolume; }
  float SoundVolume() const { return m_soundVolume; }
  // The player's settings: applied at once and stored.
  void SetMusicVolume(float volume);
  void SetSoundVolume(float volume);
  void SetMusicMuted(bool isMuted);
  void SetSoundMuted(bool isMuted);

  // Adds the lobby and round entry actions to the game state machine.
  void ConfigureStateMachine();
  // A name with no sound object logs one warning (once per name) and plays nothing.
  void PlaySound(std::string_view soundName);
  void StopSound(std::string_view soundName);
  void MuteMusic(bool isMuted);
  void MuteSound(bool isMuted);
  void WhenInGame() { MuteMusic(true); }
  void WhenInLobby() { MuteMusic(IsMutedMusic); }

  void OnAwake() override;

 private:
  engine::AudioSource* FindSource(std::string_view soundName);
  std::set<std::string, std::less<>> m_missingReported;
  float m_musicVolume = 1;
  float m_soundVolume = 1;
};

// Plays the named sound through the game's audio manager (made on first use,
// as every game singleton).
void PlaySound(std::string_view soundName);

}  // namespace services
