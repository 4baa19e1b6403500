/*
 * Reads the bots' names and the shop button's pictures from settings nodes into plain structs,
 * raising any fault on the node concerned.
 */
#include "game/content/ListSettings.h"

#include <set>

namespace game {

ListOfNames ReadListOfNames(const engine::ContentNode& node, std::string assetName) {
  node.ExpectFields({"names"});
  ListOfNames list{std::move(assetName), {}};
  std::set<std::string> seen;
  for (const auto& entry : node["names"].Elements()) {
    std::string name = entry.String();
    // The insert copies the name, so it can still be moved into the list below; a repeated name
    // makes it return false.
    if (name.empty() || !seen.insert(name).second) entry.Fail("a name that is not empty and not used before");
    list.names.push_back(std::move(name));
  }
  return list;
}

ListImage ReadListImage(const engine::ContentNode& node, std::string assetName) {
  node.ExpectFields({"listImage"});
  ListImage list{std::move(assetName), {}};
  for (const auto& entry : node["listImage"].Elements()) list.listImage.push_back(entry.String());
  if (list.listImage.size() != 5)
    node["listImage"].Fail("5 pictures: buy, equip, equipped, ads, buy without enough coins");
  return list;
}

}  // namespace game
