#include "services/audio/AudioManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "sdk/game/AbstractGameManager.h"
#include "services/constants/Constants.h"

namespace services {

void AudioManager::OnAwake() {
  engine::AudioMixer& mixer = engine::Runtime::Current().Subsystem<engine::AudioMixer>();
  if (!mixer.HasGroup("Music")) mixer.AddGroup("Music", "MusicSettings");
  if (!mixer.HasGroup("FX")) mixer.AddGroup("FX", "FXSettings");

  engine::GameObject& music = engine::GameObject::Create(std::string(kMusicObject), &transform());
  auto& tune = music.AddComponent<engine::AudioSource>(std::string(kMusicObject), "Music");
  tune.SetLoop(true);
  tune.SetPlayOnAwake(true);
  tune.Play();

  engine::GameObject& effects = engine::GameObject::Create(std::string(kEffectsObject), &transform());
  for (std::string_view name : Constants::SOUND_NAMES) {
    auto& source = engine::GameObject::Create(std::string(name), &effects.transform())
                       .AddComponent<engine::AudioSource>(std::string(name), "FX");
    source.SetLoop(name == Constants::FOOTSTEP_SOUND);
  }
}

void AudioManager::ConfigureStateMachine() {
  using sdk::GameState;
  auto& machine = sdk::AbstractGameManager::Instance().StateMachine();
  machine.Configure(GameState::Lobby).OnEntry([this] { WhenInLobby(); });
  for (GameState round : {GameState::PlayingRunner, GameState::PlayingColorRunner, GameState::PlayingHunter})
    machine.Configure(round).OnEntry([this] { WhenInGame(); });
}

engine::AudioSource* AudioManager::FindSource(std::string_view soundName) {
  engine::GameObject* object = nullptr;
  if (engine::Transform* effects = transform().Find(kEffectsObject))
    if (engine::Transform* child = effects->Find(soundName)) object = &child->gameObject();
  if (!object && soundName == kMusicObject)
    if (engine::Transform* music = transform().Find(kMusicObject)) object = &music->gameObject();
  if (!object) object = engine::GameObject::Find(soundName);
  engine::AudioSource* source = object ? object->GetComponent<engine::AudioSource>() : nullptr;
  if (!source && m_missingReported.insert(std::string(soundName)).second)
    engine::Log::Warning("no sound object named \"" + std::string(soundName) + "\"; it is not played");
  return source;
}

void AudioManager::PlaySound(std::string_view soundName) {
  if (engine::AudioSource* source = FindSource(soundName)) source->Play();
}

void PlaySound(std::string_view soundName) {
  AudioManager::Instance().PlaySound(soundName);
}

void AudioManager::StopSound(std::string_view soundName) {
  if (engine::AudioSource* source = FindSource(soundName)) source->Stop();
}

void AudioManager::MuteMusic(bool isMuted) {
  if (engine::AudioSource* source = FindSource(kMusicObject)) source->SetMute(isMuted);
}

void AudioManager::MuteSound(bool isMuted) {
  engine::Transform* effects = transform().Find(kEffectsObject);
  if (!effects) return;
  for (engine::AudioSource* source : effects->gameObject().GetComponentsInChildren<engine::AudioSource>(true))
    source->SetMute(isMuted);
}

}  // namespace services
