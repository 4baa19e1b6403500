/*
 * Turns a panel's request to leave into a trigger on the shared game state machine.
 */
#include "sdk/ui/AbstractPanel.h"

#include "sdk/game/AbstractGameManager.h"

namespace sdk {

void AbstractPanel::BackToLobby() { AbstractGameManager::Instance().StateMachine().Fire(GameTrigger::BackToLobbyHome); }

}  // namespace sdk
