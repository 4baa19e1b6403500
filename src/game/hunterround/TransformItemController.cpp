/*
 * Shows a bot either as its character or as its item by switching two child objects in opposite
 * directions. Both switches fetch the children first, so they also work before Start has run.
 */
#include "game/hunterround/TransformItemController.h"

#include "game/characters/RunnerChildren.h"
#include "services/audio/AudioManager.h"
#include "services/constants/Constants.h"

namespace game {

using services::Constants;

void TransformItemController::Start() {
  TakeModels();
  TransformToItem();
}

void TransformItemController::TakeModels() {
  // The children are looked up once; later calls keep the stored references.
  if (_characterModel) return;
  _characterModel = RunnerModel(gameObject());
  _transformingItemModel = RunnerDisguise(gameObject());
}

void TransformItemController::TransformToItem() {
  TakeModels();
  _characterModel->SetActive(false);
  _transformingItemModel->SetActive(true);
}

void TransformItemController::TransformToModel() {
  if (auto* audio = services::AudioManager::Peek()) audio->PlaySound(Constants::TRANSFORM_SOUND);
  TakeModels();
  _characterModel->SetActive(true);
  _transformingItemModel->SetActive(false);
}

}  // namespace game
