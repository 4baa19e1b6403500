#pragma once
// TransformItemController: on each running bot of hunter mode, which hides as
// its item from its first frame (child 0, the character, hidden; child 1,
// the item, shown) until the hunter player catches it and it turns back into
// its character with the "Transform" sound.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class TransformItemController final : public engine::Behaviour {
  ENGINE_COMPONENT(game::TransformItemController)

  void TransformToItem();
  void TransformToModel();

 protected:
  void Start() override;

 private:
  void TakeModels();

  engine::Ref<engine::GameObject> _characterModel;
  engine::Ref<engine::GameObject> _transformingItemModel;
};

}  // namespace game
