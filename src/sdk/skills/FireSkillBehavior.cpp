/*
 * Keeps the current damage and launches copies of the projectile template; the damage is not
 * passed to the copy here.
 */
#include "sdk/skills/FireSkillBehavior.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"

namespace sdk {

// The result replaces _damage, so the next level combines with it and not with the original value.
void FireSkillBehavior::UpdateFromLevel(const FireSkillLevel& level) {
  _damage = _damage.GetModifiedAttribute(level.modifierOperator, level.Damage());
}

void FireSkillBehavior::OnFire() {
  if (!projectile)
    throw std::logic_error("FireSkillBehavior on '" + gameObject().name() + "': no projectile template to fire");
  engine::GameObject& shot = engine::Instantiate(*projectile);
  shot.transform().SetPosition(transform().position());
  auto* body = shot.GetComponent<engine::Rigidbody>();
  if (!body)
    throw std::logic_error("FireSkillBehavior: the projectile template '" + projectile->name() +
                           "' has no Rigidbody on its root");
  // An impulse changes velocity by force over mass: 10 on a body of mass 2 adds 5 along z.
  body->AddForce(engine::math::kForward * THROW_FORCE, engine::ForceMode::Impulse);
}

}  // namespace sdk
