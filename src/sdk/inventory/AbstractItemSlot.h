#pragma once
// AbstractItemSlot: attaches an item to a scene object through the behaviour
// that shows or uses it.
#include "engine/core/GameObject.h"
#include "sdk/inventory/AbstractItem.h"

namespace sdk {

class AbstractItemSlot {
 public:
  explicit AbstractItemSlot(AbstractItem* item) : Item(item) {}
  virtual ~AbstractItemSlot() = default;

  AbstractItem* Item;

  virtual void AttachTo(engine::GameObject& target) {
    AddBehaviorIfNull(target);
    Activate(target);
  }
  virtual void AddBehaviorIfNull(engine::GameObject& target) = 0;
  virtual void Activate(engine::GameObject& target) = 0;
};

// The base of the behaviours that put an item on a character.
class AbstractItemSystem : public engine::Behaviour {};

}  // namespace sdk
