#pragma once
// ColorLayoutController: in the colour round scene, places the round's colour
// layout: it picks the layout (the tutorial's while the colour tutorial is
// pending, else the current room's layout for the colour round index),
// shuffles the layout's colours (the player gets the first, the bots the
// next ones) and puts the colour items under its own object, handing the
// templates out in a shuffled order so each is used once before any twice.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/colorlayouts/ColorLayout.h"
#include "game/colormode/ColorRoomItem.h"
#include "game/inventory/Room.h"
#include "game/round/RoomController.h"

namespace game {

class ColorLayoutController : public engine::Behaviour {
  ENGINE_COMPONENT(game::ColorLayoutController)

  static constexpr int FIXED_PLAYER_COLOR_LAYOUT_INDEX = 0;

  engine::Ref<game::RoomController> _roomController;  // scene reference

  // The round's layout, colours and items. Needs the game manager's content.
  void Load();
  const ColorLayout& GetColorLayoutData() const { return *_colorLayout; }
  const std::vector<ColorLayoutEnum>& ColorLayoutEnumList() const { return colorLayoutEnumList; }
  const std::vector<ColorRoomItem>& ColorRoomItems() const { return _colorRoomItems; }

  // Lights the fields whose colour is the player's, in the room's contrast colour.
  void ShowFieldBy(ColorLayoutEnum playerColor);
  ColorLayoutEnum GetRunnerPlayerColor() const;
  // Colours for botTotalNumber bots: bot i (from 1) takes entry i of the
  // shuffled colours while there is one, else a colour drawn from the list.
  std::vector<ColorLayoutEnum> GetRunnerBotColor(int botTotalNumber) const;
  // The first placed item whose colour is Red (the tutorial's goal).
  const ColorRoomItem* TutorialItem() const;

  const ColorLayout& GetColorLayout() const;
  // The colour round index modulo the room's number of layouts.
  int GetColorLayoutIndex() const;
  static int LayoutIndexFor(int roundIndex, int layoutCount) { return roundIndex % layoutCount; }
  void LoadColorRoomItems();
  static std::vector<int> GetShufflIndexes(int n);

  // For tests and tools: the layout and colours without the game manager.
  void UseLayout(const ColorLayout& layout, std::vector<ColorLayoutEnum> colors, bool tutorialDone);

 private:
  const ColorLayout* _colorLayout = nullptr;
  std::vector<ColorLayoutEnum> colorLayoutEnumList;
  std::vector<ColorRoomItem> _colorRoomItems;
  Room* currentRoom = nullptr;
  bool _tutorialDone = true;
};

}  // namespace game
