/*
 * Turns clicks on the lobby's play and shop buttons into triggers fired on the game manager's
 * state machine, which decides what follows; the screen changes no state itself.
 */
#include "game/ui/Screens.h"

#include "sdk/game/AbstractGameManager.h"

namespace game {

namespace {
void FireGame(sdk::GameTrigger trigger) { sdk::AbstractGameManager::Instance().StateMachine().Fire(trigger); }
}  // namespace

void LobbyHomeScreen::Start() {
  // A button reference left unset is skipped.
  if (playButton) playButton->onClick += [this] { Playing(); };
  if (shopButton) shopButton->onClick += [this] { GoShopping(); };
}

void LobbyHomeScreen::Playing() { FireGame(sdk::GameTrigger::Play); }
void LobbyHomeScreen::GoShopping() { FireGame(sdk::GameTrigger::GoShopping); }
void LobbyHomeScreen::GoLevels() { FireGame(sdk::GameTrigger::SelectMap); }

}  // namespace game
