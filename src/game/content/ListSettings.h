#pragma once
// Two small lists authored as settings: the bots' names and the shop's action
// button pictures.
#include <string>
#include <vector>

#include "engine/assets/ContentNode.h"

namespace game {

struct ListOfNames {
  std::string assetName;
  std::vector<std::string> names;
};

// Pictures of the shop's action button by index: 0 buy (coins suffice),
// 1 equip, 2 equipped, 3 ads, 4 buy (coins do not suffice).
struct ListImage {
  std::string assetName;
  std::vector<std::string> listImage;
};

ListOfNames ReadListOfNames(const engine::ContentNode& node, std::string assetName);
ListImage ReadListImage(const engine::ContentNode& node, std::string assetName);

}  // namespace game
