#pragma once
// TransformToRoomItem: switches a runner between its two forms, the character
// (its model shown, its disguise hidden) and the item it disguises as (the
// reverse; RunnerChildren.h finds both).
// It starts in character form playing "Idle". While the runner round is
// waiting for its start or running, every physics step:
//   - jumping, or moving while the character is hidden: character form, and
//     "Jump" (while jumping) or "Run" on the character's animator;
//   - else standing while the item is hidden: item form.
// In the other states the form changes only through the calls below (the
// round's hide-and-seek start, the hunter's catch, the win pose).
//
// The move and jump behaviours are taken from the runner's object when they
// appear (the player's skill system adds them on its first frame); a runner
// without them counts as standing.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/round/IRunnerRound.h"
#include "game/skills/JumpSkillBehavior.h"
#include "game/skills/MoveSkillBehavior.h"
#include "sdk/input/SceneInterface.h"

namespace game {

class TransformToRoomItem final : public engine::Behaviour {
  ENGINE_COMPONENT(game::TransformToRoomItem)

  void TransformToItem();
  void TransformToModel();
  // Takes the runner's current disguise as the item model (after the round
  // replaced it), in the form the runner is in.
  void LoadTransformItemModel();
  bool IsItemForm() const;

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  void TakeModels();
  bool IsSwitching();
  // Plays the state unless the animator is in it already (a restart every
  // step would hold the clip on its first frame).
  void PlayOnce(std::string_view state);

  engine::Ref<MoveSkillBehavior> _moveSkillBehavior;
  engine::Ref<JumpSkillBehavior> _jumpSkillBehavior;
  engine::Ref<engine::GameObject> _characterModel;
  engine::Ref<engine::GameObject> _transformingItemModel;
  engine::Ref<engine::Animator> _animator;
  sdk::SceneInterface<IRunnerRound> _round;
};

}  // namespace game
