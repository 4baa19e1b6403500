#pragma once
// FireSkill: launching a projectile straight ahead along the world's forward
// axis. The skill carries the projectile template: authored by model name in
// projectileModel, and bound to the template once the models are loaded.
#include <string>
#include <string_view>

#include "engine/core/Prefab.h"
#include "sdk/skills/NamedSkill.h"

namespace sdk {

class FireSkill : public NamedSkill<FireSkill> {
 public:
  static constexpr std::string_view kName = "FireSkill";

  std::string projectileModel;
  // The template fired; it must outlive the skill and its behaviours.
  const engine::Prefab* projectile = nullptr;
};

}  // namespace sdk
