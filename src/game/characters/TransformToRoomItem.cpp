/*
 * Holds references to the character model and the disguise and keeps one active while the other is
 * hidden. The character's active flag is the only record of the current form. FixedUpdate switches
 * by the move and jump flags, while outside calls may switch in any round state.
 */
#include "game/characters/TransformToRoomItem.h"

#include "game/characters/RunnerChildren.h"
#include "services/constants/Constants.h"

namespace game {

using services::Constants;

void TransformToRoomItem::Start() {
  TakeModels();
  TransformToModel();
  if (_animator) _animator->Play(Constants::PLAYER_ANIM_IDLE);
}

void TransformToRoomItem::TakeModels() {
  _characterModel = &RunnerModel(gameObject());
  _transformingItemModel = &RunnerDisguise(gameObject());
  _animator = _characterModel->GetComponentInChildren<engine::Animator>(true);
}

void TransformToRoomItem::TransformToItem() {
  // A call may come before Start has run, so the models are taken on demand.
  if (!_characterModel || !_transformingItemModel) TakeModels();
  _characterModel->SetActive(false);
  _transformingItemModel->SetActive(true);
}

void TransformToRoomItem::TransformToModel() {
  if (!_characterModel || !_transformingItemModel) TakeModels();
  _characterModel->SetActive(true);
  _transformingItemModel->SetActive(false);
}

void TransformToRoomItem::LoadTransformItemModel() {
  // The form is read before TakeModels replaces the references, then applied again so that a new
  // disguise's active flag fits it. With no character model taken yet, it counts as character
  // form.
  const bool itemForm = _characterModel && !_characterModel->activeSelf();
  TakeModels();
  if (itemForm)
    TransformToItem();
  else
    TransformToModel();
}

bool TransformToRoomItem::IsItemForm() const { return _characterModel && !_characterModel->activeSelf(); }

bool TransformToRoomItem::IsSwitching() {
  IRunnerRound* round = _round.Get();
  return round && (round->IsInState(RunnerRoundState::WaitingStart) || round->IsInState(RunnerRoundState::Running));
}

void TransformToRoomItem::FixedUpdate() {
  if (!IsSwitching()) return;
  if (!_moveSkillBehavior) _moveSkillBehavior = GetComponent<MoveSkillBehavior>();
  if (!_jumpSkillBehavior) _jumpSkillBehavior = GetComponent<JumpSkillBehavior>();
  const bool jumping = _jumpSkillBehavior && _jumpSkillBehavior->isJumping.Value();
  const bool moving = _moveSkillBehavior && _moveSkillBehavior->isMoving.Value();

  // Moving acts only on the change from item form: a standing item that sets off gets the
  // character and the run clip once, and on the next step neither branch applies, so the clip
  // plays on. Jumping enters on each step, hence PlayOnce.
  if (jumping || (moving && !_characterModel->activeSelf())) {
    TransformToModel();
    if (!_animator) return;
    if (jumping)
      PlayOnce(Constants::JUMP_ANIMATION);
    else
      _animator->Play(Constants::RUN_ANIMATION);
  } else if (!moving && !_transformingItemModel->activeSelf()) {
    TransformToItem();
  }
}

void TransformToRoomItem::PlayOnce(std::string_view state) {
  if (!_animator->GetCurrentStateInfo(0).IsName(state)) _animator->Play(state);
}

}  // namespace game
