/*
 * Equips a bot with its skills, has one of them choose a hiding area, and moves the bot there by
 * running or teleporting. SetupSkills has to run before any hiding, and RoomItem must be set as
 * well; what is missing is reported as a std::logic_error naming the bot. The chosen area is kept
 * on the bot, so that TeleportWhenTimeUp can finish the trip without choosing again. The object's
 * layer decides whether it is a runner or an item bot, which affects its skills, outline and
 * arrow.
 */
#include "game/characters/BotController.h"

#include <memory>
#include <stdexcept>

#include "engine/core/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/bot/ThinkToHideSkillSlot.h"
#include "game/characters/RunnerChildren.h"
#include "game/characters/TransformToRoomItem.h"
#include "game/manager/GameManager.h"
#include "game/round/RoomController.h"
#include "game/roundinterfaces/IRoomRound.h"
#include "game/skills/JumpSkillSlot.h"
#include "game/skills/MoveSkillSlot.h"
#include "sdk/game/AbstractGameManager.h"
#include "services/constants/Constants.h"

namespace game {

using services::Constants;

namespace {

// The round's room controller as the think-to-hide skill asks it for areas.
class RoomHidingAreas final : public IHidingAreas {
 public:
  // Keeps only a reference, so the adapter must not outlive the room controller; ChooseArea builds
  // one for a single call.
  explicit RoomHidingAreas(RoomController& room) : m_room(room) {}
  Area* GetArea(const RoomItem& item, int matchValue) override { return m_room.GetArea(item, matchValue); }
  Area* GetAreaIfNull() override { return m_room.GetAreaIfNull(); }

 private:
  RoomController& m_room;
};

const sdk::ISkillLibrary& Library(const engine::GameObject& bot) {
  auto* manager = sdk::AbstractGameManager::Peek();
  const sdk::ISkillLibrary* library = manager ? manager->SkillLibrary() : nullptr;
  if (!library) throw std::logic_error("BotController '" + bot.name() + "': no game manager with a skill library");
  return *library;
}

}  // namespace

BotType BotController::Type() const {
  // Read from the layer at each call, so moving the object to another layer changes its type.
  // Every layer but the runner one counts as an item bot.
  return engine::Layers::LayerToName(gameObject().layer()) == Constants::RUNNER_BOT_LAYER ? BotType::Runner
                                                                                          : BotType::Item;
}

// Skills.

void BotController::SetupSkills() {
  SetupMoveSkill();
  SetupThinkSkill();
  // An item bot gets no jump skill, so its _jumpSkillBehavior is not set here.
  if (Type() == BotType::Runner) SetupJumpSkill();
}

void BotController::SetupMoveSkill() {
  MoveSkillSlot slot(Library(gameObject()),
                     std::make_shared<MoveSkillLevel>(sdk::PercentAttribute(DEFAULT_BOT_SPEED, 0), 0));
  // The slot first learns which bot it serves in this call, so the behaviour is fetched after it.
  // The slot itself ends with the method.
  slot.LevelUp(gameObject());
  _moveSkillBehavior = slot.SkillBehavior();
}

void BotController::SetupThinkSkill() {
  // SmartLevel is copied into the level here; changing it later has no effect on the choice until
  // this method runs again.
  ThinkToHideSkillSlot slot(Library(gameObject()), std::make_shared<ThinkToHideSkillLevel>(SmartLevel));
  slot.LevelUp(gameObject());
  _thinkToHideSkillBehavior = slot.SkillBehavior();
}

void BotController::SetupJumpSkill() {
  JumpSkillSlot slot(Library(gameObject()), std::make_shared<JumpSkillLevel>());
  slot.LevelUp(gameObject());
  _jumpSkillBehavior = slot.SkillBehavior();
}

// Hiding.

Area* BotController::ChooseArea() {
  // All the checks come before the skill is asked, because asking marks an area as taken and a
  // later throw would leave it taken for nothing.
  if (!_thinkToHideSkillBehavior)
    throw std::logic_error("BotController '" + gameObject().name() + "': SetupSkills before hiding");
  if (!RoomItem) throw std::logic_error("BotController '" + gameObject().name() + "': no RoomItem to hide as");
  GameManager* manager = GameManager::Existing();
  IRoomRound* round = manager ? manager->RoomRound() : nullptr;
  if (!round) throw std::logic_error("BotController '" + gameObject().name() + "': no round to hide in");
  RoomHidingAreas areas(round->RoomController());
  const HidingPlace place = _thinkToHideSkillBehavior->GetAreaToHide(*RoomItem, areas);
  // A Middle bot that finds an area at 30 gets MatchValue 30; if 50, 30 and 0 all fail, it takes
  // the first free area and its old value stays.
  if (place.matchValue) MatchValue = *place.matchValue;
  // Overwritten even with nullptr, so a failed choice also clears an earlier area. Each further
  // call takes another area and does not give the earlier one back.
  area = place.area;
  return area;
}

void BotController::RunToHide() {
  // With no area left the bot stays where it is.
  if (Area* chosen = ChooseArea()) Move().RunTo(*chosen);
}

void BotController::TeleportToHide() {
  if (Area* chosen = ChooseArea()) Move().TeleportTo(*chosen);
}

void BotController::TeleportWhenTimeUp() {
  // Looked up before the move, so a bot that cannot transform is not teleported first.
  auto* transformation = GetComponent<TransformToRoomItem>();
  if (!transformation)
    throw std::logic_error("BotController '" + gameObject().name() + "': no TransformToRoomItem to hide in");
  // Uses the area chosen earlier, as a new choice would take a second one. Without an area the bot
  // becomes its item on the spot.
  if (area) {
    Move().TeleportTo(*area);
    // A bot caught mid-run would otherwise slide on past its spot for a step.
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetVelocity(glm::vec3(0));
  }
  transformation->TransformToItem();
}

MoveSkillBehavior& BotController::Move() const {
  if (!_moveSkillBehavior)
    throw std::logic_error("BotController '" + gameObject().name() + "': SetupSkills before moving");
  return *_moveSkillBehavior;
}

// Name label.

namespace {

engine::GameObject& LabelText(const engine::GameObject& runner) {
  engine::Transform& label = RunnerNameLabel(runner).transform();
  if (label.childCount() == 0)
    throw std::logic_error("BotController '" + runner.name() + "': its name label has no text child");
  // The text is expected on the label's first child.
  return label.GetChild(0).gameObject();
}

}  // namespace

void BotController::SetName(std::string name) {
  Name = std::move(name);
  auto* label = LabelText(gameObject()).GetComponent<engine::Text>();
  if (!label) throw std::logic_error("BotController '" + gameObject().name() + "': its name label has no Text");
  label->SetText(Name);
}

// Switches off the text child only; the label object above it stays active.
void BotController::TurnOffDisplayName() { LabelText(gameObject()).SetActive(false); }

// What the hunter asks.

void BotController::TransformToModel() {
  auto* transformation = GetComponent<TransformToRoomItem>();
  if (!transformation)
    throw std::logic_error("BotController '" + gameObject().name() + "': no TransformToRoomItem, so no character form");
  transformation->TransformToModel();
}

void BotController::ChangeOutlineColor(glm::vec4 color) {
  // An item bot is itself the object to outline, while a runner's outline belongs on its disguise.
  if (Type() == BotType::Item)
    SetItemOutlineColor(gameObject(), color);
  else
    SetItemOutlineColor(RunnerDisguise(gameObject()), color);
}

void BotController::SetActiveArrow(bool isActive) {
  // Thrown for false as well, so callers need to check Type() even when hiding the arrow.
  if (Type() == BotType::Item)
    throw std::logic_error("BotController '" + gameObject().name() + "': an item bot has no arrow");
  RunnerArrow(gameObject()).SetActive(isActive);
}

}  // namespace game
