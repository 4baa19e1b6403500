#pragma once
// IEntity: anything the game persists under an integer identity (accounts,
// items, skills, rewards, round patterns).
#include <cstdint>
#include <string>
#include <string_view>

namespace sdk {

class IEntity {
 public:
  virtual ~IEntity() = default;
  virtual int32_t Id() const = 0;
  virtual const std::string& Name() const = 0;
  virtual void SetName(std::string name) = 0;
  virtual void Save(std::string_view keyPrefix) = 0;
  virtual void LoadPlayerPrefs(std::string_view keyPrefix) = 0;
};

}  // namespace sdk
