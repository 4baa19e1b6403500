#pragma once
// Skins: the character models the player can own and wear, runner skins and
// hunter skins, each carried by its own settings asset.
#include <string>

#include "engine/assets/ContentNode.h"
#include "sdk/inventory/AbstractItem.h"
#include "sdk/money/Currency.h"

namespace game {

enum class SkinType { Hunter = 0, Runner = 1 };
std::string_view ToString(SkinType type);

class Skin : public sdk::AbstractItem {
 public:
  std::string model;      // model prefab of the full character
  std::string handModel;  // model prefab of the hands
  std::string avatar;     // sprite shown in the shop
  SkinType type = SkinType::Runner;
  sdk::Price Price;

  // Hash of "Skin" + type name + Name: a runner and a hunter skin of the same
  // name are different skins.
  int32_t Id() const override;
  const std::string& GetModelName() const { return model; }
  const std::string& GeHandModelName() const { return handModel; }
  const std::string& GetAvatarName() const { return avatar; }
  bool IsBought() const { return isOwned; }
  bool IsSelected() const { return isActivated; }
  bool GetVisibility(SkinType selectedType) const { return type == selectedType; }
};

struct SkinSettings {
  std::string assetName;  // the settings file's name, e.g. "Classic"
  Skin skin;
  Skin& Item() { return skin; }
};

// Reads {"skin": {name, type, model, handModel, avatar, price: {currency, value}}}.
SkinSettings ReadSkinSettings(const engine::ContentNode& node, std::string assetName);
sdk::Price ReadPrice(const engine::ContentNode& node);

}  // namespace game
