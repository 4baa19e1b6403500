#pragma once
// AudioManager: plays and stops the game's sounds by name, mutes the lobby
// music and the sound effects on the player's request, and silences the
// music while a round is played.
//
// Its persistent object holds the sound objects: "LobbyHomeBGM" (the looping
// lobby tune, mixer group "Music") and "FX" with one child per sound name
// (group "FX"). The mixer exposes the groups' volumes as "MusicSettings" and
// "FXSettings" in decibels. Mute flags live in memory only.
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

  bool IsMutedMusic = false;
  bool IsMutedSound = false;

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
};

// Plays the named sound through the game's audio manager (made on first use,
// as every game singleton).
void PlaySound(std::string_view soundName);

}  // namespace services
