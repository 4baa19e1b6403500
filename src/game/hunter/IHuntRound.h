#pragma once
// IHuntRound: what the computer hunter needs from the runner round that owns
// it. The round controller implements it (on a component of the round scene)
// and hands itself to HunterController::SetRound.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/hunter/ThinkToSeekSkillBehavior.h"
#include "game/inventory/Room.h"

namespace game {

class IHuntRound {
 public:
  virtual ~IHuntRound() = default;

  // The runners the hunter chooses among, in round order: the bots in
  // bot-list order, then the player's runner last. Each runner's object
  // carries an IHuntedRunner.
  virtual std::vector<HuntCandidate> HuntCandidates() const = 0;

  // True until the hunter catches the player; decides how the round ends.
  virtual bool GetIsWinGame() const = 0;
  virtual void SetIsWinGame(bool isWinGame) = 0;
  // Has the HUD announce a found runner: a bot by its name, the player with
  // isRunnerPlayer set.
  virtual void SetNameWasFound(const std::string& name, bool isRunnerPlayer) = 0;
  // The camera follows the hunter out of the room.
  virtual void FollowHunter() = 0;
  virtual void CloseTheDoor() = 0;
  // Fires the round's End trigger; the hunter calls it once, when its hunt is over.
  virtual void FireEnd() = 0;

  // The room in play: its items (how each is held up) and its go-out position.
  virtual const Room& CurrentRoom() const = 0;
  // The room controller's object, where thrown items end up in the hierarchy.
  virtual engine::GameObject& RoomControllerObject() const = 0;
};

}  // namespace game
