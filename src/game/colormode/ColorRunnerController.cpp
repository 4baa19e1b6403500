/*
 * Drives the player's model in colour mode. Start ties the move skill's isMoving to the run and
 * idle animations, LoadSkinPlayer swaps the model and the animator behind them, and the win
 * trigger reports to the round controller.
 */
#include "game/colormode/ColorRunnerController.h"

#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "game/characters/RunnerChildren.h"
#include "game/colormode/ColorRunnerGameRoundController.h"
#include "game/manager/GameManager.h"
#include "services/constants/Constants.h"

namespace game {

using services::Constants;

void ColorRunnerController::Start() {
  _moveSkillBehavior = GetComponent<MoveSkillBehavior>();
  if (transform().childCount() > 0) _animator = RunnerModel(gameObject()).GetComponentInChildren<engine::Animator>();
  // The callback reads _animator at each change, so a model loaded later is animated without a new
  // subscription.
  if (_moveSkillBehavior)
    _moveSkillBehavior->isMoving
        .Subscribe([this](bool moving) {
          if (_animator) _animator->Play(moving ? Constants::RUN_ANIMATION : Constants::PLAYER_ANIM_IDLE);
        })
        .AddTo(gameObject());
}

void ColorRunnerController::LoadSkinPlayer() {
  LoadSkinPlayer(*GameManager::Instance().RunnerSkinInventory().ActivatingItem());
}

void ColorRunnerController::LoadSkinPlayer(const Skin& skin) {
  engine::GameObject& instance =
      SetCharacterModel(gameObject(), m_models->Get(skin.GetModelName()), "ColorRunnerController: the runner model");
  // Must follow the new model, since both the movement callback and PlayWinAnimation play on
  // whatever _animator holds.
  _animator = instance.GetComponentInChildren<engine::Animator>();
}

void ColorRunnerController::SetActiveArrow(bool isActive) {
  RunnerArrow(gameObject()).SetActive(isActive);
  RunnerNameLabel(gameObject()).SetActive(!isActive);
}

void ColorRunnerController::PlayWinAnimation() {
  if (_animator) _animator->Play(Constants::WIN_ANIMATION);
}

void ColorRunnerController::OnTriggerEnter(engine::Collider& other) {
  // Only the object tagged as the main player may win the round; other tags are turned away before
  // the layer is looked at.
  if (!gameObject().CompareTag(Constants::MAIN_PLAYER_TAG)) return;
  if (engine::Layers::LayerToName(other.gameObject().layer()) != WIN_AREA_LAYER) return;
  if (auto* round = ColorRunnerGameRoundController::Peek()) round->OnWin();
}

}  // namespace game
