#pragma once
// BotController: a computer-controlled runner. Two kinds, told apart by the
// layer of the bot's object (BotType has no field of its own):
//   running bot ("Runner")  a runner character with its disguise's object as
//                           child 1; it runs into the room and turns into it
//   item bot ("RoomItem")   a room item's own object; put in place at once
//
// The round sets SmartLevel, calls SetupSkills() (move at 6 m/s, think to
// hide with that smartness, and for running bots the jump), names running
// bots, sets RoomItem, and then hides the bot: RunToHide() when the run
// starts and TeleportWhenTimeUp() when hide-and-seek starts, or
// TeleportToHide() at once. The area comes from the think-to-hide skill and
// the room controller of the round in play; a bot whose room has no free
// area left stays where it is.
//
// The hunter reads it through IHuntedRunner: Name, IsFound, the character
// form and the outline of its visible item.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "game/bot/ThinkToHideSkillBehavior.h"
#include "game/hunter/IHuntedRunner.h"
#include "game/inventory/Room.h"
#include "game/roundsettings/RoundTypes.h"
#include "game/skills/JumpSkillBehavior.h"
#include "game/skills/MoveSkillBehavior.h"

namespace game {

enum class BotType { Runner = 0, Item = 1 };

class BotController final : public engine::Behaviour, public IHuntedRunner {
  ENGINE_COMPONENT(game::BotController)

  // Base speed of every bot, metres per second, without bonus.
  static constexpr float DEFAULT_BOT_SPEED = 6;

  std::string Name;
  game::SmartLevel SmartLevel = game::SmartLevel::Noob;  // set before SetupSkills
  game::RoomItem* RoomItem = nullptr;                    // the disguise; set by the round
  // The match value of the chosen area for RoomItem; 0 until the think-to-hide
  // skill finds an area at one of its values.
  int MatchValue = 0;
  bool IsFound = false;  // set by the hunter's catch, never cleared
  Area* area = nullptr;  // the last area chosen; nullptr before (or when none was free)

  // "Runner" layer: a running bot; any other: an item bot.
  BotType Type() const;

  // Needs a game manager with a skill library (std::logic_error otherwise).
  void SetupSkills();
  void SetupMoveSkill();
  void SetupThinkSkill();
  void SetupJumpSkill();
  MoveSkillBehavior* MoveSkill() const { return _moveSkillBehavior.get(); }
  JumpSkillBehavior* JumpSkill() const { return _jumpSkillBehavior.get(); }
  ThinkToHideSkillBehavior* ThinkSkill() const { return _thinkToHideSkillBehavior.get(); }

  // Chooses an area and runs along its road to the hiding spot.
  void RunToHide();
  // Chooses an area and stands on its hiding spot at once.
  void TeleportToHide();
  // Stands on the hiding spot of the area chosen before, in item form,
  // wherever it got to on the way. Needs a TransformToRoomItem.
  void TeleportWhenTimeUp();

  // Writes the name into the Text of child 0 of the name label.
  void SetName(std::string name);
  // Hides child 0 of the name label.
  void TurnOffDisplayName();
  void SetRoomItem(game::RoomItem& roomItem) { RoomItem = &roomItem; }

  // IHuntedRunner.
  std::string FoundName() const override { return Name; }
  void MarkFound() override { IsFound = true; }
  // Running bots with a TransformToRoomItem; an item bot has no character form.
  void TransformToModel() override;
  // The outline of its own model (item bot) or of its item model (running bot).
  void ChangeOutlineColor(glm::vec4 color) override;
  // A running bot's child 3 (the runner model's arrow); item bots have none.
  void SetActiveArrow(bool isActive) override;

 private:
  // The think-to-hide skill's choice from the round's room controller; sets
  // area and, when found at one of the bot's values, MatchValue.
  Area* ChooseArea();
  MoveSkillBehavior& Move() const;

  engine::Ref<MoveSkillBehavior> _moveSkillBehavior;
  engine::Ref<JumpSkillBehavior> _jumpSkillBehavior;
  engine::Ref<ThinkToHideSkillBehavior> _thinkToHideSkillBehavior;
};

}  // namespace game
