#pragma once
// BeginCountdownPanel: the three-two-one-go at the start of a runner round.
// Its animator (on the panel's own object, controller "BeginCountdown") calls
// it through animation events, in this order:
//   "BeginCountdownAnimation": after 1 s, sets the animator trigger "StartCountdown";
//   "FollowCamera": the round's camera starts following the player;
//   "EndCountdownAnimation": the go image shows for 1 s, the panel hides and
//     the round is told WaitStart.
// The panel also carries the hunter-mode offer (a rewarded video that leaves
// for a hunter round), shown after the tutorial while
// GameManager::OFFER_HUNTER_MODE is on.
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "game/round/IRunnerRound.h"
#include "sdk/input/SceneInterface.h"
#include "sdk/ui/AbstractPanel.h"

namespace game {

class BeginCountdownPanel final : public sdk::AbstractPanel, public engine::AnimationEventReceiver {
  ENGINE_COMPONENT(game::BeginCountdownPanel)

  static constexpr float SCALE_PLAY_HUNTER_BUTTON = 1.05f;
  static constexpr float TIME_TO_SCALE_PLAY_HUNTER_BUTTON = 0.4f;

  engine::Ref<engine::GameObject> _goRunnerImage;
  engine::Ref<engine::Button> _playHunterButton;

  engine::Routine BeginCountdownAnimation();
  void FollowCamera();
  void EndCountdownAnimation();
  void OnPlayHunterButtonClick();

  void RegisterAnimationEvents(engine::AnimationEvents& events) override;

 protected:
  void Start() override;

 private:
  // Throws std::logic_error when the scene has no runner round.
  IRunnerRound& Round();

  engine::Ref<engine::Animator> beginCountdownAnimator;
  sdk::SceneInterface<IRunnerRound> gameRoundController;
};

}  // namespace game
