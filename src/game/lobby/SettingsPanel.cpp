/*
 * Keeps the settings widgets and the services behind them in step. Awake connects the listeners
 * and loads the current state; from then on a handler updates its local copy or the switch, the
 * widget and the audio manager.
 */
#include "game/lobby/SettingsPanel.h"

#include "game/colormode/ColorSymbols.h"
#include "services/audio/AudioManager.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& image, bool shown) {
  if (image) image->SetActive(shown);
}

}  // namespace

void SettingsPanel::Awake() {
  if (_soundSlider) _soundSlider->onValueChanged += [this](float volume) { SoundVolumnChange(volume); };
  if (_musicSlider) _musicSlider->onValueChanged += [this](float volume) { MusicVolumnChange(volume); };
  if (_soundButton) _soundButton->onClick += [this] { MuteSound(); };
  if (_musicButton) _musicButton->onClick += [this] { MuteMusic(); };
  if (_colorSymbolsButton) _colorSymbolsButton->onClick += [this] { ToggleColorSymbols(); };
  Show(_colorSymbolsOnImage, ColorSymbols::Enabled());

  services::AudioManager& audio = services::AudioManager::Instance();
  _isMuteSound = audio.IsMutedSound;
  _isMuteMusic = audio.IsMutedMusic;
  Show(_muteSoundImage, !_isMuteSound);
  Show(_muteMusicImage, !_isMuteMusic);

  soundVolumn = audio.SoundVolume();
  musicVolumn = audio.MusicVolume();
  // The listener is already connected, so this may call SoundVolumnChange, which merely gives the
  // audio manager back the volume just read.
  if (_soundSlider) _soundSlider->SetValue(soundVolumn);
  if (_musicSlider) _musicSlider->SetValue(musicVolumn);
}

void SettingsPanel::SoundVolumnChange(float volume) {
  // Setting the value without notice keeps the slider from raising its change event again inside
  // its own listener.
  if (_soundSlider) _soundSlider->SetValueWithoutNotify(volume);
  soundVolumn = volume;
  services::AudioManager::Instance().SetSoundVolume(volume);
}

void SettingsPanel::MusicVolumnChange(float volume) {
  if (_musicSlider) _musicSlider->SetValueWithoutNotify(volume);
  musicVolumn = volume;
  services::AudioManager::Instance().SetMusicVolume(volume);
}

void SettingsPanel::MuteSound() {
  _isMuteSound = !_isMuteSound;
  // The image is the ON face: muting hides it and uncovers the OFF face beneath.
  Show(_muteSoundImage, !_isMuteSound);
  services::AudioManager::Instance().SetSoundMuted(_isMuteSound);
}

void SettingsPanel::MuteMusic() {
  _isMuteMusic = !_isMuteMusic;
  Show(_muteMusicImage, !_isMuteMusic);
  services::AudioManager::Instance().SetMusicMuted(_isMuteMusic);
}

void SettingsPanel::ToggleColorSymbols() {
  ColorSymbols::SetEnabled(!ColorSymbols::Enabled());
  // Reads the switch back, so the face shows the stored state.
  Show(_colorSymbolsOnImage, ColorSymbols::Enabled());
}

}  // namespace game
