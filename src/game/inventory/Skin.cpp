/*
 * Builds skins and prices from content nodes, checking field names first and then values. A
 * rejected value goes to the node's Fail, and the code after it counts on Fail not returning.
 */
#include "game/inventory/Skin.h"

#include "sdk/inventory/ItemHash.h"

namespace game {

std::string_view ToString(SkinType type) { return type == SkinType::Hunter ? "Hunter" : "Runner"; }

// A hunter skin named "Classic" hashes "SkinHunterClassic", so renaming a skin gives it a new id.
int32_t Skin::Id() const { return sdk::ItemHash("Skin" + std::string(ToString(type)) + name); }

sdk::Price ReadPrice(const engine::ContentNode& node) {
  node.ExpectFields({"currency", "value"});
  const std::string currencyName = node["currency"].String();
  const auto currency = sdk::CurrencyFromString(currencyName);
  // Has to come before the return, which dereferences currency.
  if (!currency) node["currency"].Fail("a currency name such as \"Coin\"");
  const float value = node["value"].Float();
  if (value < 0) node["value"].Fail("a price of 0 or more");
  return sdk::Price(*currency, value);
}

SkinSettings ReadSkinSettings(const engine::ContentNode& node, std::string assetName) {
  node.ExpectFields({"skin"});
  const engine::ContentNode data = node["skin"];
  data.ExpectFields({"name", "type", "model", "handModel", "avatar", "price"});
  SkinSettings settings;
  settings.assetName = std::move(assetName);
  Skin& skin = settings.skin;
  skin.name = data["name"].String();
  const std::string type = data["type"].String();
  // Checked before the conversion below, where whatever is not "Runner" becomes Hunter.
  if (type != "Runner" && type != "Hunter") data["type"].Fail("\"Runner\" or \"Hunter\"");
  skin.type = type == "Runner" ? SkinType::Runner : SkinType::Hunter;
  skin.model = data["model"].String();
  // The one field with a fallback: a skin without hands gets an empty name.
  skin.handModel = data.StringOr("handModel", "");
  skin.avatar = data["avatar"].String();
  skin.Price = ReadPrice(data["price"]);
  return settings;
}

}  // namespace game
