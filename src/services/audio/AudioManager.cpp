/*
 * Plays the game's music and sound effects and keeps their volume and mute settings in the
 * preference store. OnAwake restores the settings and builds one music source and one child source
 * per effect name; playing, stopping and muting the music then find sources by object name. Volume
 * acts on the mixer groups while mute acts on the sources, so muting leaves the chosen volume as
 * it was. Each setter applies its change at once and stores it.
 */
#include "services/audio/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "sdk/game/AbstractGameManager.h"
#include "services/constants/Constants.h"

namespace services {

namespace {

constexpr std::string_view kMusicParameter = "MusicSettings";
constexpr std::string_view kSoundParameter = "FXSettings";

engine::AudioMixer& Mixer() { return engine::Runtime::Current().Subsystem<engine::AudioMixer>(); }

// NaN needs its own case because std::clamp would hand it back unchanged; it counts as full
// volume, the same as a missing setting.
float Clamped(float volume) { return std::isnan(volume) ? 1.f : std::clamp(volume, 0.f, 1.f); }

}  // namespace

float AudioManager::VolumeToDecibels(float volume) {
  // Loudness follows the square of the amplitude closely enough: the
  // slider's middle is clearly quieter, not silent.
  const float v = Clamped(volume);
  // Zero is handled apart because log10(0) is minus infinity. Full volume gives 0 dB, 0.5 about
  // -12 dB and 0.1 gives -40 dB, unless SILENCE_DB, the floor, is higher.
  return v <= 0 ? SILENCE_DB : std::max(SILENCE_DB, 40.f * std::log10(v));
}

void AudioManager::OnAwake() {
  engine::AudioMixer& mixer = Mixer();
  // A group that already exists is kept, so waking with a mixer already set up does not add it
  // twice.
  if (!mixer.HasGroup("Music")) mixer.AddGroup("Music", std::string(kMusicParameter));
  if (!mixer.HasGroup("FX")) mixer.AddGroup("FX", std::string(kSoundParameter));
  m_musicVolume = Clamped(engine::Prefs::GetFloat(MUSIC_VOLUME_KEY, 1));
  m_soundVolume = Clamped(engine::Prefs::GetFloat(SOUND_VOLUME_KEY, 1));
  mixer.SetFloat(kMusicParameter, VolumeToDecibels(m_musicVolume));
  mixer.SetFloat(kSoundParameter, VolumeToDecibels(m_soundVolume));
  IsMutedMusic = engine::Prefs::GetInt(MUTE_MUSIC_KEY, 0) == 1;
  IsMutedSound = engine::Prefs::GetInt(MUTE_SOUND_KEY, 0) == 1;

  engine::GameObject& music = engine::GameObject::Create(std::string(kMusicObject), &transform());
  auto& tune = music.AddComponent<engine::AudioSource>(std::string(kMusicObject), "Music");
  tune.SetLoop(true);
  tune.SetPlayOnAwake(true);
  // The stored mute is applied before Play, so a muted player does not hear the music start.
  tune.SetMute(IsMutedMusic);
  tune.Play();

  engine::GameObject& effects = engine::GameObject::Create(std::string(kEffectsObject), &transform());
  for (std::string_view name : Constants::SOUND_NAMES) {
    auto& source = engine::GameObject::Create(std::string(name), &effects.transform())
                       .AddComponent<engine::AudioSource>(std::string(name), "FX");
    source.SetLoop(name == Constants::FOOTSTEP_SOUND);
  }
  // Comes after the loop because it reaches only sources that already exist under the effects
  // object.
  MuteSound(IsMutedSound);
}

void AudioManager::SetMusicVolume(float volume) {
  m_musicVolume = Clamped(volume);
  Mixer().SetFloat(kMusicParameter, VolumeToDecibels(m_musicVolume));
  engine::Prefs::SetFloat(MUSIC_VOLUME_KEY, m_musicVolume);
}

void AudioManager::SetSoundVolume(float volume) {
  m_soundVolume = Clamped(volume);
  Mixer().SetFloat(kSoundParameter, VolumeToDecibels(m_soundVolume));
  engine::Prefs::SetFloat(SOUND_VOLUME_KEY, m_soundVolume);
}

void AudioManager::SetMusicMuted(bool isMuted) {
  IsMutedMusic = isMuted;
  MuteMusic(isMuted);
  engine::Prefs::SetInt(MUTE_MUSIC_KEY, isMuted ? 1 : 0);
}

void AudioManager::SetSoundMuted(bool isMuted) {
  IsMutedSound = isMuted;
  MuteSound(isMuted);
  engine::Prefs::SetInt(MUTE_SOUND_KEY, isMuted ? 1 : 0);
}

// The handlers capture this, so the manager must still exist whenever the machine enters one of
// these states.
void AudioManager::ConfigureStateMachine() {
  using sdk::GameState;
  auto& machine = sdk::AbstractGameManager::Instance().StateMachine();
  machine.Configure(GameState::Lobby).OnEntry([this] { WhenInLobby(); });
  for (GameState round : {GameState::PlayingRunner, GameState::PlayingColorRunner, GameState::PlayingHunter})
    machine.Configure(round).OnEntry([this] { WhenInGame(); });
}

// Looks under the effects object first, then at the manager's own music child, then for an object
// of that name anywhere. The first object found ends the search, even if it has no AudioSource.
engine::AudioSource* AudioManager::FindSource(std::string_view soundName) {
  engine::GameObject* object = nullptr;
  if (engine::Transform* effects = transform().Find(kEffectsObject))
    if (engine::Transform* child = effects->Find(soundName)) object = &child->gameObject();
  if (!object && soundName == kMusicObject)
    if (engine::Transform* music = transform().Find(kMusicObject)) object = &music->gameObject();
  if (!object) object = engine::GameObject::Find(soundName);
  engine::AudioSource* source = object ? object->GetComponent<engine::AudioSource>() : nullptr;
  // insert reports true only for a name not seen before, so a missing sound is warned about once,
  // however often it is requested.
  if (!source && m_missingReported.insert(std::string(soundName)).second)
    engine::Log::Warning("no sound object named \"" + std::string(soundName) + "\"; it is not played");
  return source;
}

void AudioManager::PlaySound(std::string_view soundName) {
  if (engine::AudioSource* source = FindSource(soundName)) source->Play();
}

void PlaySound(std::string_view soundName) { AudioManager::Instance().PlaySound(soundName); }

void AudioManager::StopSound(std::string_view soundName) {
  if (engine::AudioSource* source = FindSource(soundName)) source->Stop();
}

void AudioManager::MuteMusic(bool isMuted) {
  if (engine::AudioSource* source = FindSource(kMusicObject)) source->SetMute(isMuted);
}

void AudioManager::MuteSound(bool isMuted) {
  // Only sources below the effects object are muted; one that FindSource reaches through the wider
  // search keeps its own mute state.
  engine::Transform* effects = transform().Find(kEffectsObject);
  if (!effects) return;
  for (engine::AudioSource* source : effects->gameObject().GetComponentsInChildren<engine::AudioSource>(true))
    source->SetMute(isMuted);
}

}  // namespace services
