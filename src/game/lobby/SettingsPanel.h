#pragma once
// SettingsPanel: the sound-effect and music volumes (sliders from 0 to 1 that
// the audio manager turns into the mixer's "FXSettings" and "MusicSettings" in
// decibels, on a loudness curve) and their mute buttons. The audio manager
// applies and stores each change. The colour-blind symbols toggle (off by
// default) is stored at once (see ColorSymbols). The exit button is wired by
// the scene.
#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "sdk/ui/AbstractPanel.h"

namespace game {

class SettingsPanel final : public sdk::AbstractPanel {
  ENGINE_COMPONENT(game::SettingsPanel)

  static constexpr float MIN_VOLUMN = 0;  // silence
  static constexpr float MAX_VOLUMN = 1;  // 0 dB

  engine::Ref<engine::Slider> _soundSlider;
  engine::Ref<engine::Slider> _musicSlider;
  engine::Ref<engine::Button> _exitButton;
  engine::Ref<engine::Button> _soundButton;
  engine::Ref<engine::Button> _musicButton;
  engine::Ref<engine::GameObject> _muteSoundImage;  // shown while sound plays
  engine::Ref<engine::GameObject> _muteMusicImage;  // shown while music plays
  engine::Ref<engine::GameObject> _unmuteSoundImage;
  engine::Ref<engine::GameObject> _unmuteMusicImage;
  engine::Ref<engine::Button> _colorSymbolsButton;
  engine::Ref<engine::GameObject> _colorSymbolsOnImage;  // shown while the symbols are on

  bool _isMuteSound = false;
  bool _isMuteMusic = false;
  float soundVolumn = 1;
  float musicVolumn = 1;

  void SoundVolumnChange(float volume);
  void MusicVolumnChange(float volume);
  void MuteSound();
  void MuteMusic();
  void ToggleColorSymbols();
  void ExitSetting() {}

 protected:
  void Awake() override;
};

}  // namespace game
