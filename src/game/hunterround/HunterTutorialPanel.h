#pragma once
// HunterTutorialPanel: shown after every hunter countdown. Its hand (swipe
// to look around) hides when the search starts; the find-the-runners text
// pops away the first time the hunter player catches something.
#include "engine/core/GameObject.h"
#include "sdk/ui/AbstractPanel.h"

namespace game {

class HunterTutorialPanel final : public sdk::AbstractPanel {
  ENGINE_COMPONENT(game::HunterTutorialPanel)

  static constexpr float SCALE_UP_TO_HIDE = 1.05f;
  static constexpr float SCALE_DOWN_TO_HIDE = 0.8f;
  static constexpr float TIME_TO_SCALE = 0.5f;

  engine::Ref<engine::GameObject> _handTutorial;
  engine::Ref<engine::GameObject> _findRunnerText;

  void HideFindRunnerText();

 protected:
  void Start() override;
};

}  // namespace game
