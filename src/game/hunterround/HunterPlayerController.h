#pragma once
// HunterPlayerController: the player's hunter in hunter mode, seen in first
// person. Child 0 is the hands model of the activated hunter skin (its
// animator, its HunterRig with the "ItemHolder" hand, and the
// AnimationEventHunterPlayer that answers the hands' events); child 1 is the
// aiming object, whose forward is the line of sight (the camera looks along
// it).
//
// Aiming, every physics step while nothing is in hand: the bot closest to
// the line of sight within ANGLE_TO_CATCH_ITEM degrees (strictly; ties keep
// the earlier bot) is the target: green outline, every other bot yellow, the
// cross-hair's target picture, and IsGetTargetItem true (the HUD shows the
// unmask button). None in the cone clears the target at once.
//
// UnmaskItem (the unmask button): the hands snap, the view lunges most of
// the way to the target at eye height and back over a second, and the bot leaves the list for good. An
// item bot (layer "RoomItem") is a wrong guess: the round counts it, the
// hands catch it and throw it away by physics (destroyed 4 s later). A
// running bot (layer "Runner") is caught: it turns back into its character
// in the hand and is eaten; after the last one the round is told it is over
// and its End trigger fires 1.5 s later.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/assets/ModelLibrary.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/Image.h"
#include "game/characters/BotController.h"

namespace game {

class HunterPlayerController final : public engine::Behaviour {
  ENGINE_COMPONENT(game::HunterPlayerController)

  static constexpr float ANGLE_TO_CATCH_ITEM = 5;
  static constexpr float FORCE = 10;
  static constexpr float ZOOM_LEG_SECONDS = 0.5f;
  static constexpr float LUNGE_FRACTION = 0.6f;  // of the way to the target
  static constexpr float THROWN_ITEM_MASS = 2;
  static constexpr double THROWN_ITEM_LIFETIME = 4;
  static constexpr double END_ROUND_DELAY = 1.5;
  static constexpr glm::vec4 YELLOW_OUTLINE{1, 0.92156863f, 0.015686275f, 1};
  static constexpr glm::vec4 GREEN_OUTLINE{0, 1, 0, 1};
  static constexpr glm::vec4 CLEAR_OUTLINE{0, 0, 0, 0};

  // The hands models come from the content's model library.
  explicit HunterPlayerController(const engine::ModelLibrary& models) : m_models(&models) {}

  // The cross-hair and its two pictures (set by the scene).
  engine::Ref<engine::Image> TargetImage;
  std::string TargetSprite;
  std::string NonTargetSprite;

  // True while a bot is in sight and can be unmasked.
  engine::ReactiveProperty<bool> IsGetTargetItem{false};
  // The smallest sight angle of the last aiming step, degrees.
  float angle = ANGLE_TO_CATCH_ITEM;

  // Called by the round as it sets up: the skin's hands as child 0, their
  // animator, and the round's bots to aim at.
  void LoadSkin();
  void LoadAnimator();
  void SetBotControllerList();

  void UnmaskItem();
  // The hands' animation events.
  void CatchItem();
  void ThrowItem();
  void EndEatRunner();

  // Index in BotControllers() of the bot in sight, -1 for none.
  int TargetItem() const { return _targetItem.Value(); }
  const std::vector<engine::Ref<BotController>>& BotControllers() const { return _botControllers; }
  bool IsHandle() const { return _isHandle; }
  int NumberRunnerCatched() const { return _numberRunnerCatched; }
  // The angle between the line of sight and the direction to the bot,
  // degrees; 0 when either direction has no length.
  float SightAngle(const BotController& bot) const;
  // The aiming choice over sight angles in list order: the index of the
  // smallest angle below limit (the earlier one on a tie), or current when
  // none is; bestAngle gets that smallest angle, or limit.
  static int ChooseTarget(const std::vector<float>& angles, float limit, int current, float& bestAngle);

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  void CalAngleItemWithItems();
  void OnTargetItemChange(int targetIndex);
  void ShowSprite(const std::string& sprite);
  void OutlineAll(glm::vec4 color);
  engine::Transform& Aim() const;
  glm::vec3 LungePoint(glm::vec3 target) const;
  engine::Routine ZoomToItem(glm::vec3 target);
  // One leg of the lunge, one physics step at a time, over ZOOM_LEG_SECONDS.
  engine::Routine ZoomLeg(glm::vec3 from, glm::vec3 to);
  engine::Routine EndRoundAfterDelay();

  const engine::ModelLibrary* m_models;
  std::vector<engine::Ref<BotController>> _botControllers;
  std::vector<float> _sightAngles;  // of each bot, kept across physics steps: a step allocates nothing
  engine::ReactiveProperty<int> _targetItem{-1};
  engine::Ref<engine::GameObject> _handleItem;
  engine::Ref<engine::Animator> _animator;
  bool _isHandle = false;
  int _numberRunnerCatched = 0;
};

}  // namespace game
