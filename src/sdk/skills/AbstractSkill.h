#pragma once
// AbstractSkill: the base of the game's skills: an authored name and no
// persistence (skills are never stored, so Save and LoadPlayerPrefs throw).
#include <string>

#include "sdk/skills/ISkill.h"

namespace sdk {

class AbstractSkill : public ISkill {
 public:
  std::string name;

  const std::string& Name() const override { return name; }
  void SetName(std::string newName) override { name = std::move(newName); }
  void Save(std::string_view keyPrefix) override;
  void LoadPlayerPrefs(std::string_view keyPrefix) override;
};

}  // namespace sdk
