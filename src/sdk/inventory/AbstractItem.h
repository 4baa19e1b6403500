#pragma once
// AbstractItem: a persisted game item with an owned and an activated flag.
// Ownership is stored as "Owned" + Id (integer 1; only the key's presence
// counts), so every inventory that holds the item shares it.
#include <string>

#include "sdk/inventory/IEntity.h"

namespace sdk {

class AbstractItem : public IEntity {
 public:
  std::string name;  // part of the item's identity: renaming an item loses its owned state
  bool isOwned = false;
  bool isActivated = false;

  const std::string& Name() const override { return name; }
  void SetName(std::string newName) override { name = std::move(newName); }

  std::string ownedItemKey() const { return "Owned" + std::to_string(Id()); }
  // Owns the item and stores it.
  void Owned();
  // Reads the owned flag from the store (the prefix is not used).
  void LoadPlayerPrefs(std::string_view keyPrefix) override;
  void UpdateOwnership() { LoadPlayerPrefs(""); }
  // Stores 1 under keyPrefix + Id.
  void Save(std::string_view keyPrefix) override;
  static void Save(std::string_view key, int32_t id);
};

}  // namespace sdk
