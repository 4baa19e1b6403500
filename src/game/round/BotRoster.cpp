/*
 * Refills the caller's two lists; the names are copied before the shuffle, so the shared resource
 * keeps its own order.
 */
#include "game/round/BotRoster.h"

#include "game/manager/GameManager.h"
#include "game/utils/Functions.h"

namespace game {

void ShuffleBotSkinsAndNames(std::vector<Skin*>& runnerSkins, std::vector<std::string>& listNames) {
  GameManager& manager = GameManager::Instance();
  RunnerSkinInventory& skins = manager.RunnerSkinInventory();
  runnerSkins = skins.GetSkinsByType(SkinType::Runner);
  // Matched by pointer; nothing is removed when the list lacks it.
  std::erase(runnerSkins, skins.ActivatingItem());
  Functions::Shuffle(runnerSkins);
  listNames = manager.Resources().listOfNames->names;
  Functions::Shuffle(listNames);
}

}  // namespace game
