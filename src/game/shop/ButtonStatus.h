#pragma once
// ButtonStatus: what the shop's action button offers for one skin. The shop
// assigns Equip (owned, not worn), Equipped (owned and worn) and Buy (not
// owned); Locked and Ads are kept for the pictures' numbering.
namespace game {

enum class ButtonStatus { Equip = 0, Equipped = 1, Buy = 2, Locked = 3, Ads = 4 };

}  // namespace game
