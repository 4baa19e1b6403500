/*
 * Carries out the player's runner actions by passing them on: RunnerChildren finds and replaces
 * parts of the object, and the TransformToRoomItem on the same object changes the form. Parts are
 * looked up on each call, so a skin change needs no refresh here.
 */
#include "game/characters/RunnerPlayerController.h"

#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/characters/RunnerChildren.h"
#include "game/characters/TransformToRoomItem.h"
#include "game/hunter/HunterController.h"
#include "game/manager/GameManager.h"
#include "services/constants/Constants.h"

namespace game {

using services::Constants;

void RunnerPlayerController::LoadSkinPlayer() {
  LoadSkinPlayer(*GameManager::Instance().RunnerSkinInventory().ActivatingItem());
}

void RunnerPlayerController::LoadSkinPlayer(const Skin& skin) {
  SetCharacterModel(gameObject(), m_models->Get(skin.GetModelName()), "RunnerPlayerController: the runner model");
}

// The form changes first, so the pose plays on a shown model. A model without an animator just
// stays in character form.
void RunnerPlayerController::PlayWinAnimation() {
  TransformToModel();
  engine::GameObject& model = RunnerModel(gameObject());
  if (auto* animator = model.GetComponentInChildren<engine::Animator>()) animator->Play(Constants::WIN_ANIMATION);
}

void RunnerPlayerController::SetActiveArrow(bool isActive) { RunnerArrow(gameObject()).SetActive(isActive); }

void RunnerPlayerController::SetActiveNameCanvas(bool isActive) { RunnerNameLabel(gameObject()).SetActive(isActive); }

std::string RunnerPlayerController::FoundName() const {
  return std::string(HunterController::RUNNER_PLAYER_FOUND_TEXT);
}

void RunnerPlayerController::TransformToModel() {
  auto* transformation = GetComponent<TransformToRoomItem>();
  if (!transformation) throw std::logic_error("RunnerPlayerController: the player has no TransformToRoomItem");
  transformation->TransformToModel();
}

// The disguise must exist, as RunnerDisguise throws without one, but an item without an outline is
// passed over silently.
void RunnerPlayerController::ChangeOutlineColor(glm::vec4 color) {
  SetItemOutlineColor(RunnerDisguise(gameObject()), color);
}

}  // namespace game
