#pragma once
// SettingsPanel: the sound-effect and music volumes (sliders over the mixer's
// "FXSettings" and "MusicSettings", -80 to 20 dB) and their mute buttons. The
// mute flags live in the audio manager, the volumes in the mixer, for the
// rest of the run; nothing is stored. The colour-blind symbols toggle (off by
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

  static constexpr std::string_view SOUND = "FXSettings";
  static constexpr std::string_view MUSIC = "MusicSettings";
  static constexpr float MIN_VOLUMN = -80;
  static constexpr float MAX_VOLUMN = 20;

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
  float soundVolumn = 0;
  float musicVolumn = 0;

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
