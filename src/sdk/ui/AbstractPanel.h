#pragma once
// AbstractPanel: a screen or a part of one, shown by activating its object.
#include "engine/core/Behaviour.h"

namespace sdk {

class AbstractPanel : public engine::Behaviour {
 public:
  // Leaves a finished round: fires BackToLobbyHome on the game state machine.
  void BackToLobby();
};

}  // namespace sdk
