#pragma once
// FireSkillBehavior: fires copies of its projectile template. OnFire builds a
// copy at the behaviour's position with the template's own rotation and gives
// the rigid body at the copy's root an impulse of THROW_FORCE along the
// world's forward axis (0, 0, 1). It takes no input: SetInput does nothing.
#include "engine/core/Prefab.h"
#include "sdk/input/IHasInput.h"
#include "sdk/skills/AbstractSkillBehavior.h"
#include "sdk/skills/FireSkillLevel.h"

namespace sdk {

class FireSkillBehavior final : public AbstractSkillBehavior<FireSkillLevel>, public IHasInput {
  ENGINE_COMPONENT(sdk::FireSkillBehavior)

  static constexpr float THROW_FORCE = 10;

  // Set by the slot from its skill; must outlive the behaviour.
  const engine::Prefab* projectile = nullptr;

  void LevelUp(const FireSkillLevel& level) override { UpdateFromLevel(level); }
  // The damage becomes the current one modified by the level's operator and damage.
  void UpdateFromLevel(const FireSkillLevel& level);
  const PercentAttribute& Damage() const { return _damage; }
  void SetInput(IInput*) override {}
  // Throws std::logic_error without a projectile, or when the copy's root
  // has no Rigidbody (both authoring faults).
  void OnFire();

 private:
  PercentAttribute _damage;
};

}  // namespace sdk
