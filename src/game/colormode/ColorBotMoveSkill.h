#pragma once
// The colour-bot move skill: walks a colour bot to a point with the
// navigation agent it adds to the bot, isMoving true on the way. The bot
// stops on the frame after it first comes within 1 m of the point, or on
// StopMove (which stops it where it stands). A new MoveTo replaces the walk
// before it, so an old goal the bot happens to pass cannot stop it.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/colorlayouts/Route.h"
#include "sdk/inventory/ItemHash.h"
#include "sdk/skills/AbstractSkill.h"
#include "sdk/skills/AbstractSkillBehavior.h"
#include "sdk/skills/AbstractSkillLevel.h"
#include "sdk/skills/SkillSlot.h"

namespace game {

class ColorBotMoveSkill : public sdk::AbstractSkill {
 public:
  static int32_t id() {
    static const int32_t value = sdk::ItemHash("ColorBotMoveSkill");
    return value;
  }
  int32_t Id() const override { return id(); }
};

class ColorBotMoveSkillLevel : public sdk::AbstractSkillLevel {
 public:
  ColorBotMoveSkillLevel(float speed, game::Route route) : _speed(speed), _route(std::move(route)) {}
  int32_t Id() const override { return ColorBotMoveSkill::id(); }
  float Speed() const { return _speed; }
  const game::Route& Route() const { return _route; }

 private:
  float _speed;
  game::Route _route;
};

class ColorBotMoveSkillBehavior : public sdk::AbstractSkillBehavior<ColorBotMoveSkillLevel> {
  ENGINE_COMPONENT(game::ColorBotMoveSkillBehavior)

  engine::ReactiveProperty<bool> isMoving{false};

  void LevelUp(const ColorBotMoveSkillLevel& level) override {
    _moveSpeed = level.Speed();
    _route = level.Route();
  }
  void MoveTo(glm::vec3 point);
  void MoveToPositionBasedOnNavMesh(glm::vec3 position);
  void StopMove();
  engine::NavMeshAgent& Agent() const { return *_navmesh; }

 protected:
  void Awake() override;

 private:
  engine::Routine MoveToRoutine(glm::vec3 point);

  float _moveSpeed = 0;
  game::Route _route;
  engine::Ref<engine::NavMeshAgent> _navmesh;
  engine::RoutineHandle _walk;
};

class ColorBotMoveSkillSlot : public sdk::SkillSlot<ColorBotMoveSkillLevel, ColorBotMoveSkillBehavior> {
 public:
  using SkillSlot::SkillSlot;
  int32_t SkillId() const override { return ColorBotMoveSkill::id(); }
};

}  // namespace game
