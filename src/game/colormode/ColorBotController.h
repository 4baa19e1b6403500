#pragma once
// ColorBotController: a computer runner of colour mode. The round sets its
// smartness and calls SetupSkillsColorMode(index): its colour (the layout's
// colour for bot index, Red in the tutorial), the think-to-escape skill that
// picks its route, the colour-bot move skill (4 m/s on the navigation mesh)
// and, on the "Runner" layer, the jump skill. With the lights it
//   green:  runs its route checkpoint by checkpoint (resuming where it
//           stopped); after the last it has escaped and leaves the round;
//   yellow: stops running the route and heads for the nearest field of its
//           colour, stopping once it stands inside it;
//   red:    stands still (a bot still visible is struck by the hunter).
// A bot without a route does not run.
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/colorlayouts/ColorLayout.h"
#include "game/colormode/ColorBotMoveSkill.h"
#include "game/colormode/ColorTransformBehavior.h"
#include "game/colormode/ThinkToEscapeSkill.h"
#include "game/roundsettings/RoundTypes.h"
#include "game/skills/JumpSkillBehavior.h"

namespace game {

class ColorBotController : public engine::Behaviour {
  ENGINE_COMPONENT(game::ColorBotController)

  static constexpr float BOT_SPEED = 4;

  std::string Name;
  game::SmartLevel SmartLevel = game::SmartLevel::Noob;
  bool IsFound = false;  // struck by the hunter
  std::optional<Route> botRoute;
  std::size_t currentPointIndex = 0;

  void SetupSkillsColorMode(int botIndex);
  // The same with a given colour and layout (the tutorial, and tests).
  void SetupSkills(ColorLayoutEnum color, const ColorLayout& layout);
  void SetName(std::string name);

  void RunWhenGreenLight();
  void HideWhenYellowLight();
  void StopWhenRedLight();
  void ReachTheEscapePoint();
  // The nearest field of the bot's colour (ties keep the earlier); the origin without one.
  glm::vec3 GetNearestSameColorItemPosition() const;
  static glm::vec3 NearestPosition(const std::vector<ColorLayoutElement>& elements, glm::vec3 from);

  ColorTransformBehavior* ColorTransform() const { return _colorTransformBehavior.get(); }
  ColorBotMoveSkillBehavior* MoveSkill() const { return _colorBotMoveSkillBehavior.get(); }
  const std::vector<ColorLayoutElement>& SameColorRoomItems() const { return _sameColorRoomItems; }

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  engine::Routine RunRoute();
  engine::Routine HideRoutine();

  engine::Ref<engine::Animator> _animator;
  engine::Ref<ThinkToEscapeSkillBehavior> _thinkToEscapeSkillBehavior;
  engine::Ref<ColorTransformBehavior> _colorTransformBehavior;
  engine::Ref<ColorBotMoveSkillBehavior> _colorBotMoveSkillBehavior;
  std::vector<ColorLayoutElement> _sameColorRoomItems;
  engine::RoutineHandle runWhenGreenLight, hideWhenYellowLight;
};

}  // namespace game
