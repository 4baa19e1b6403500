/*
 * Drives a colour bot through the round's lights: green runs its route, yellow sends it to the
 * nearest spot of its own colour, red halts it. Setup chooses the colour, the spots and the route
 * and adds the move skill; it has to come before Start, which subscribes to isMoving only if that
 * skill is there. The running and hiding routines share the one mover, so each light stops both
 * before giving new orders. currentPointIndex outlives the routines, which lets a run resume where
 * it was broken off.
 */
#include "game/colormode/ColorBotController.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/characters/RunnerChildren.h"
#include "game/colormode/ColorRunnerGameRoundController.h"
#include "game/manager/GameManager.h"
#include "game/skills/JumpSkillLevel.h"
#include "game/skills/JumpSkillSlot.h"
#include "services/constants/Constants.h"

namespace game {

using services::Constants;
using S = ColorRunnerRoundState;

// Until the colour tutorial is done each bot is Red. After that botIndex picks from the colours
// for the round's number of bots, and an index beyond that list throws std::out_of_range.
void ColorBotController::SetupSkillsColorMode(int botIndex) {
  GameManager& manager = GameManager::Instance();
  ColorRunnerGameRoundController& round = ColorRunnerGameRoundController::Instance();
  game::ColorLayoutController& layouts = round.ColorLayoutController();
  const ColorLayoutEnum color =
      manager.IsTutorialRunnerColorDone()
          ? layouts.GetRunnerBotColor(round.NumberOfRunnerBots).at(static_cast<std::size_t>(botIndex))
          : ColorLayoutEnum::Red;
  SetupSkills(color, layouts.GetColorLayoutData());
}

void ColorBotController::SetupSkills(ColorLayoutEnum color, const ColorLayout& layout) {
  const sdk::ISkillLibrary& library = GameManager::Instance().GameSkillLibrary();
  ColorTransformSkillSlot colorSlot(library, std::make_shared<ColorTransformSkillLevel>(color));
  colorSlot.LevelUp(gameObject());
  _colorTransformBehavior = colorSlot.SkillBehavior();

  // Cleared first, so a repeated setup keeps no spots of an earlier colour.
  _sameColorRoomItems.clear();
  for (const ColorLayoutElement& element : layout.layoutElements)
    if (element.GetColorLayoutEnum() == color) _sameColorRoomItems.push_back(element);
  ThinkToEscapeSkillSlot thinkSlot(library, std::make_shared<ThinkToEscapeSkillLevel>(SmartLevel));
  thinkSlot.LevelUp(gameObject());
  _thinkToEscapeSkillBehavior = thinkSlot.SkillBehavior();
  // The route comes from the think skill, so that slot must be levelled up first. Without a table
  // or a fitting route the mover gets an empty Route and RunRoute ends at once.
  botRoute = layout.roomRouteQualitySettings
                 ? _thinkToEscapeSkillBehavior->GetRouteToRun(color, layout.roomRouteQualitySettings->roomRouteQuality)
                 : std::nullopt;

  // The navigation agent walks the bot: its body only rides along.
  if (auto* body = GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
  ColorBotMoveSkillSlot moveSlot(library,
                                 std::make_shared<ColorBotMoveSkillLevel>(BOT_SPEED, botRoute.value_or(Route())));
  moveSlot.LevelUp(gameObject());
  _colorBotMoveSkillBehavior = moveSlot.SkillBehavior();
  // Places the agent where the bot stands before the first MoveTo.
  _colorBotMoveSkillBehavior->Agent().Warp(transform().position());

  if (engine::Layers::LayerToName(gameObject().layer()) == Constants::RUNNER_BOT_LAYER) {
    JumpSkillSlot jumpSlot(library, std::make_shared<JumpSkillLevel>());
    jumpSlot.LevelUp(gameObject());
  }
}

// Name is stored even when the label has no text to show it; a runner without the label itself
// throws.
void ColorBotController::SetName(std::string name) {
  Name = std::move(name);
  engine::Transform& label = RunnerNameLabel(gameObject()).transform();
  if (label.childCount() == 0) return;
  if (auto* text = label.GetChild(0).gameObject().GetComponent<engine::Text>()) text->SetText(Name);
}

void ColorBotController::Start() {
  if (transform().childCount() > 0) {
    _animator = transform().GetChild(0).gameObject().GetComponentInChildren<engine::Animator>();
    if (_animator) _animator->Play(Constants::PLAYER_ANIM_IDLE);
  }
  if (auto* round = ColorRunnerGameRoundController::Peek())
    round->CurrentState()
        .Subscribe([this](S state) {
          // An escaped bot is deactivated, not destroyed, so its subscription still delivers
          // lights; this keeps it from starting routines again.
          if (!gameObject().activeInHierarchy()) return;
          if (state == S::GreenLight)
            RunWhenGreenLight();
          else if (state == S::YellowLight)
            HideWhenYellowLight();
          else if (state == S::RedLight)
            StopWhenRedLight();
        })
        .AddTo(gameObject());
  if (_colorBotMoveSkillBehavior)
    _colorBotMoveSkillBehavior->isMoving
        .Subscribe([this](bool moving) {
          if (_animator) _animator->Play(moving ? Constants::RUN_ANIMATION : Constants::PLAYER_ANIM_IDLE);
        })
        .AddTo(gameObject());
}

void ColorBotController::FixedUpdate() {
  auto* round = ColorRunnerGameRoundController::Peek();
  if (!_animator || !_colorBotMoveSkillBehavior || !round || !round->IsInState(S::Playing)) return;
  // Brings the run clip back if the animator has left it while the bot still moves. The name check
  // avoids restarting the clip on each step.
  if (_colorBotMoveSkillBehavior->isMoving.Value() &&
      !_animator->GetCurrentStateInfo(0).IsName(Constants::RUN_ANIMATION))
    _animator->Play(Constants::RUN_ANIMATION);
}

void ColorBotController::RunWhenGreenLight() {
  StopRoutine(hideWhenYellowLight);
  StopRoutine(runWhenGreenLight);
  runWhenGreenLight = StartRoutine(RunRoute());
}

// The index advances only after arrival. On a route 4, 2, 7, a yellow light on the way to
// checkpoint 2 leaves it at 1, so the next green light heads for 2 again. After 7 it is 3, the
// loop ends and the bot escapes.
engine::Routine ColorBotController::RunRoute() {
  if (!botRoute || botRoute->checkPointsIndex.empty() || !_colorBotMoveSkillBehavior) co_return;
  while (currentPointIndex < botRoute->checkPointsIndex.size()) {
    // The wait below relies on isMoving being true once MoveTo returns; otherwise the checkpoint
    // would count as reached at once.
    _colorBotMoveSkillBehavior->MoveTo(botRoute->GetPositionBy(currentPointIndex));
    while (_colorBotMoveSkillBehavior->isMoving.Value()) co_await engine::NextFrame();
    ++currentPointIndex;
  }
  ReachTheEscapePoint();
}

void ColorBotController::HideWhenYellowLight() {
  StopRoutine(runWhenGreenLight);
  StopRoutine(hideWhenYellowLight);
  hideWhenYellowLight = StartRoutine(HideRoutine());
}

// The spot is only a direction to run in: the bot stops as soon as its colour skill reports it not
// visible, perhaps short of the spot. Until then it checks each frame, and a red or green light
// ends the routine.
engine::Routine ColorBotController::HideRoutine() {
  if (!_colorBotMoveSkillBehavior) co_return;
  _colorBotMoveSkillBehavior->MoveTo(GetNearestSameColorItemPosition());
  while (true) {
    if (_colorTransformBehavior && !_colorTransformBehavior->IsVisible()) {
      _colorBotMoveSkillBehavior->StopMove();
      co_return;
    }
    co_await engine::NextFrame();
  }
}

void ColorBotController::StopWhenRedLight() {
  // Stopped before the mover: a running RunRoute would take the halt for an arrival and skip a
  // checkpoint.
  StopRoutine(runWhenGreenLight);
  StopRoutine(hideWhenYellowLight);
  if (_colorBotMoveSkillBehavior) _colorBotMoveSkillBehavior->StopMove();
}

// The last act of RunRoute, so deactivating the object cuts off no later step of it.
void ColorBotController::ReachTheEscapePoint() {
  if (_colorBotMoveSkillBehavior) _colorBotMoveSkillBehavior->StopMove();
  if (auto* round = ColorRunnerGameRoundController::Peek()) round->RemoveBotFromList(gameObject());
  gameObject().SetActive(false);
}

glm::vec3 ColorBotController::GetNearestSameColorItemPosition() const {
  return NearestPosition(_sameColorRoomItems, transform().position());
}

// Ties go to the earlier element: distances 5, 3, 3 give the second. An empty list, or one with
// nothing nearer than 10000, gives the origin.
glm::vec3 ColorBotController::NearestPosition(const std::vector<ColorLayoutElement>& elements, glm::vec3 from) {
  glm::vec3 nearest(0);
  float best = 10000;
  for (const ColorLayoutElement& element : elements) {
    const float d = glm::length(element.Position() - from);
    if (d < best) {
      best = d;
      nearest = element.Position();
    }
  }
  return nearest;
}

}  // namespace game
