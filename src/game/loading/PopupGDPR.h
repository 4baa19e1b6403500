#pragma once
// PopupGDPR: the consent popup of the first launch. Either button stores the
// player's answer in "IronSource_Consent" (1 agreed, 2 declined), hides the
// popup and starts the loading.
#include "engine/ui/Button.h"

namespace game {

class PopupGDPR : public engine::Behaviour {
  ENGINE_COMPONENT(game::PopupGDPR)

  static constexpr const char* CONSENT_KEY = "IronSource_Consent";

  engine::Ref<engine::Button> btnAgree;
  engine::Ref<engine::Button> btnNoAgree;

  void SetUp();
  void OnClickAgree() { Answer(1); }
  void OnClikNoAgree() { Answer(2); }

 private:
  void Answer(int consent);
};

}  // namespace game
