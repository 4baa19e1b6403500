#pragma once
// SkillSlot<Level, Behavior>: the common body of the concrete slots. It keeps
// a handle to the behaviour it added and passes it every level of type Level;
// a concrete slot adds only its SkillId:
//   class MoveSkillSlot : public sdk::SkillSlot<MoveSkillLevel, MoveSkillBehavior> {
//    public:
//     using SkillSlot::SkillSlot;
//     int32_t SkillId() const override { return MoveSkill::id(); }
//   };
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "sdk/skills/AbstractSkillBehavior.h"
#include "sdk/skills/AbstractSkillSlot.h"

namespace sdk {

template <class Level, class Behavior>
class SkillSlot : public AbstractSkillSlot {
  static_assert(std::is_base_of_v<AbstractSkillBehavior<Level>, Behavior>,
                "a slot's behaviour takes the slot's levels");

 public:
  using AbstractSkillSlot::AbstractSkillSlot;

  Behavior* SkillBehavior() const override { return _behavior.get(); }
  void AddBehaviorIfNull(engine::GameObject& target) override {
    if (!_behavior) _behavior = &target.AddComponent<Behavior>();
  }
  void LevelUpBehavior() override {
    const auto* level = dynamic_cast<const Level*>(SkillLevel());
    if (level && _behavior) _behavior->LevelUp(*level);
  }

 protected:
  engine::Ref<Behavior> _behavior;
};

}  // namespace sdk
