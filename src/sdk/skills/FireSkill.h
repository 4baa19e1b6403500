#pragma once
// FireSkill: launching a projectile straight ahead along the world's forward
// axis. The skill carries the projectile template: authored by model name in
// projectileModel, and bound to the template once the models are loaded.
#include <cstdint>
#include <string>

#include "engine/core/Prefab.h"
#include "sdk/inventory/ItemHash.h"
#include "sdk/skills/AbstractSkill.h"

namespace sdk {

class FireSkill : public AbstractSkill {
 public:
  // The id shared by the skill, its levels and its slot; hashed on first use.
  static int32_t id() {
    static const int32_t value = ItemHash("FireSkill");
    return value;
  }
  int32_t Id() const override { return id(); }

  std::string projectileModel;
  // The template fired; it must outlive the skill and its behaviours.
  const engine::Prefab* projectile = nullptr;
};

}  // namespace sdk
