#pragma once
// The result list of the win and lose panels: a parent with one row per
// runner. Row 0 is the player's and is left as the scene made it. Every other
// row has two children: child 0 holds the two icons (index 0 shown when the
// runner was found, index 1 when it was not), child 1 the runner's name text.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/characters/BotController.h"

namespace game {

// Shows the row with the runner's result and name.
void SetResultRow(engine::Transform& row, bool found, std::string name);

// Runner mode: rows 1 onwards take the round's running bots in order (the
// bot list starts with them; the item runners after them are not listed). A
// row without a running bot is hidden.
void FillRunnerResultRows(engine::Transform& results, const std::vector<engine::Ref<BotController>>& bots);

// A bot's result as the colour panels list it.
struct BotResult {
  bool found = false;
  std::string name;
};

// Colour mode: rows 1 onwards take the bots in order; every further row shows
// the not-found icon and the name "-".
void FillColorResultRows(engine::Transform& results, const std::vector<BotResult>& bots);

}  // namespace game
