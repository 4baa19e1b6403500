#pragma once
// The plain screens of the panel framework. The lobby's own screen is the
// lobby home panel; LobbyHomeScreen is the framework's simple alternative
// with play, shop and level buttons (the game does not place it).
#include "engine/ui/Button.h"
#include "sdk/ui/AbstractPanel.h"

namespace game {

class GameScreen : public sdk::AbstractPanel {
  ENGINE_COMPONENT(game::GameScreen)
};

class MapScreen : public sdk::AbstractPanel {
  ENGINE_COMPONENT(game::MapScreen)
};

class LobbyHomeScreen : public sdk::AbstractPanel {
  ENGINE_COMPONENT(game::LobbyHomeScreen)

  engine::Ref<engine::Button> playButton;
  engine::Ref<engine::Button> shopButton;
  engine::Ref<engine::Button> levelButton;  // no listener from code

  void Playing();
  void GoShopping();
  void GoLevels();

 protected:
  void Start() override;
};

}  // namespace game
