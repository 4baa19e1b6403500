/*
 * Chooses a colour layout, deals its colours to player and bots, and places its items in the
 * scene. Load does it all in order: room and tutorial state first, since the choice of layout
 * depends on them, then the colour list, then the items. The getters afterwards read the stored
 * list, so player and bots share one shuffle.
 */
#include "game/colormode/ColorLayoutController.h"

#include <stdexcept>

#include "game/manager/GameManager.h"
#include "game/utils/ColorHelper.h"
#include "game/utils/Functions.h"
#include "services/constants/Constants.h"

namespace game {
void ColorLayoutController::Load() {
  GameManager& manager = GameManager::Instance();
  currentRoom = manager.RoomInventory().ActivatingItem();
  _tutorialDone = manager.IsTutorialRunnerColorDone();
  _colorLayout = &GetColorLayout();
  // Each colour is listed once however many elements use it: Red, Blue, Red gives two entries.
  // Bots are dealt colours by this count, not by the number of items.
  colorLayoutEnumList.clear();
  for (const ColorLayoutElement& element : _colorLayout->layoutElements)
    if (std::find(colorLayoutEnumList.begin(), colorLayoutEnumList.end(), element.GetColorLayoutEnum()) ==
        colorLayoutEnumList.end())
      colorLayoutEnumList.push_back(element.GetColorLayoutEnum());
  Functions::Shuffle(colorLayoutEnumList);
  LoadColorRoomItems();
}

// Only the address of the layout is kept, so it must outlive its use here. No items are placed;
// LoadColorRoomItems does that.
void ColorLayoutController::UseLayout(const ColorLayout& layout, std::vector<ColorLayoutEnum> colors,
                                      bool tutorialDone) {
  _colorLayout = &layout;
  colorLayoutEnumList = std::move(colors);
  _tutorialDone = tutorialDone;
}

const ColorLayout& ColorLayoutController::GetColorLayout() const {
  GameResources& resources = GameManager::Instance().Resources();
  if (!_tutorialDone) return resources.colorLayoutSettings.front()->colorLayout;
  if (!currentRoom || currentRoom->colorLayouts.empty())
    throw std::logic_error("the room \"" + (currentRoom ? currentRoom->name : std::string("?")) +
                           "\" has no colour layouts and cannot be played in colour mode");
  return currentRoom->colorLayouts[static_cast<std::size_t>(GetColorLayoutIndex())]->colorLayout;
}

// Needs a current room with at least one layout, which GetColorLayout checks first. Round index 7
// with 3 layouts gives 7 % 3 = 1.
int ColorLayoutController::GetColorLayoutIndex() const {
  const int rounds = static_cast<int>(GameManager::Instance().Wallet().ColorRunnerRoundIndexAccount().Amount.Value());
  return LayoutIndexFor(rounds, static_cast<int>(currentRoom->colorLayouts.size()));
}

std::vector<int> ColorLayoutController::GetShufflIndexes(int n) {
  std::vector<int> indexes;
  for (int i = 0; i < n; ++i) indexes.push_back(i);
  Functions::Shuffle(indexes);
  return indexes;
}

void ColorLayoutController::LoadColorRoomItems() {
  _colorRoomItems.clear();
  const std::vector<std::string>& templates = GameManager::Instance().Resources().colorItems;
  const std::vector<int> order = GetShufflIndexes(static_cast<int>(templates.size()));
  std::size_t cursor = 0;
  for (const ColorLayoutElement& element : _colorLayout->layoutElements) {
    const engine::Prefab& prefab = _roomController->models().Get(templates[static_cast<std::size_t>(order[cursor])]);
    _colorRoomItems.emplace_back(prefab, element, transform());
    // Wraps round to reuse the same order: 3 templates and 5 elements take order entries 0, 1, 2,
    // 0, 1.
    cursor = (cursor + 1) % order.size();
  }
}

// Compares the colour on each item's material, not its enum value. White stands in when no room is
// set.
void ColorLayoutController::ShowFieldBy(ColorLayoutEnum playerColor) {
  const glm::vec4 color = ColorHelper::GetColorBy(static_cast<int>(playerColor));
  const glm::vec4 contrast = currentRoom ? currentRoom->ContrastFloorColor() : glm::vec4(1);
  for (ColorRoomItem& item : _colorRoomItems)
    if (ColorHelper::SameColor(item.ItemColor(), color)) item.TurnOnField(contrast);
}

// The tutorial colour is fixed and ignores the shuffled list; otherwise an empty list makes at()
// throw.
ColorLayoutEnum ColorLayoutController::GetRunnerPlayerColor() const {
  if (!_tutorialDone) return static_cast<ColorLayoutEnum>(services::Constants::TUTORIAL_PLAYER_COLOR);
  return colorLayoutEnumList.at(FIXED_PLAYER_COLOR_LAYOUT_INDEX);
}

// With 4 colours and 5 bots, bots 1 to 3 take entries 1 to 3, and bots 4 and 5 draw from entries 0
// to 2, so they can share the player's colour. With a single colour every bot gets entry 0.
std::vector<ColorLayoutEnum> ColorLayoutController::GetRunnerBotColor(int botTotalNumber) const {
  std::vector<ColorLayoutEnum> colors;
  const int size = static_cast<int>(colorLayoutEnumList.size());
  for (int i = 1; i <= botTotalNumber; ++i) {
    if (i < size) {
      colors.push_back(colorLayoutEnumList[static_cast<std::size_t>(i)]);
    } else {
      // Beyond the layout's colours: any colour but the list's last.
      const int drawn = size > 1 ? Functions::Rand().Range(0, size - 1) : 0;
      colors.push_back(colorLayoutEnumList.at(static_cast<std::size_t>(drawn)));
    }
  }
  return colors;
}

// The pointer leads into _colorRoomItems and is invalid once the items are loaded again; null when
// no item is Red.
const ColorRoomItem* ColorLayoutController::TutorialItem() const {
  for (const ColorRoomItem& item : _colorRoomItems)
    if (item.Element().GetColorLayoutEnum() == ColorLayoutEnum::Red) return &item;
  return nullptr;
}

}  // namespace game
