/*
 * Writes round results into rows the scene already holds, addressing children by position rather
 * than by name. Both fill functions map row r to list entry r - 1 and go through SetResultRow;
 * entries beyond the last row are dropped.
 */
#include "game/rewards/ResultRows.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// These positions must match the order in which a row's children are created.
constexpr int ICONS_INDEX = 0;
constexpr int NAME_INDEX = 1;
constexpr int FOUND_ICON_INDEX = 0;
constexpr int NOT_FOUND_ICON_INDEX = 1;

}  // namespace

void SetResultRow(engine::Transform& row, bool found, std::string name) {
  // Rows are reused, so one hidden by an earlier fill has to be switched on again.
  row.gameObject().SetActive(true);
  engine::Transform& icons = row.GetChild(ICONS_INDEX);
  icons.GetChild(FOUND_ICON_INDEX).gameObject().SetActive(found);
  icons.GetChild(NOT_FOUND_ICON_INDEX).gameObject().SetActive(!found);
  engine::GameObject& label = row.GetChild(NAME_INDEX).gameObject();
  auto* text = label.GetComponent<engine::Text>();
  if (!text)
    throw std::logic_error("result row \"" + row.gameObject().name() + "\": \"" + label.name() + "\" has no Text");
  text->SetText(std::move(name));
}

void FillRunnerResultRows(engine::Transform& results, const std::vector<engine::Ref<BotController>>& bots) {
  std::vector<const BotController*> runners;
  // Empty refs and other bot types are dropped first, so they leave no gap: with an empty ref
  // between two runners, rows 1 and 2 show the runners.
  for (const auto& bot : bots)
    if (bot && bot->Type() == BotType::Runner) runners.push_back(bot.get());
  for (int r = 1; r < results.childCount(); ++r) {
    engine::Transform& row = results.GetChild(r);
    const auto index = static_cast<std::size_t>(r - 1);
    if (index < runners.size())
      SetResultRow(row, runners[index]->IsFound, runners[index]->Name);
    else
      row.gameObject().SetActive(false);
  }
}

void FillColorResultRows(engine::Transform& results, const std::vector<BotResult>& bots) {
  for (int r = 1; r < results.childCount(); ++r) {
    const auto index = static_cast<std::size_t>(r - 1);
    if (index < bots.size())
      SetResultRow(results.GetChild(r), bots[index].found, bots[index].name);
    else
      SetResultRow(results.GetChild(r), false, "-");
  }
}

}  // namespace game
