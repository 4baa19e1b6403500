#pragma once
// ColorRunnerController: the player's runner in colour mode. It plays "Run"
// while its move skill moves it and "Idle" when it stops, and tells the round
// it has won when it enters a trigger on the layer "WinArea". Its children:
// 0 the character model, 1 the name label, 2 the arrow.
#include "engine/anim/Animator.h"
#include "engine/assets/ModelLibrary.h"
#include "engine/core/Ref.h"
#include "game/inventory/Skin.h"
#include "game/skills/MoveSkillBehavior.h"

namespace game {

class ColorRunnerController : public engine::Behaviour {
  ENGINE_COMPONENT(game::ColorRunnerController)

  static constexpr const char* WIN_AREA_LAYER = "WinArea";

  explicit ColorRunnerController(const engine::ModelLibrary& models) : m_models(&models) {}

  // Child 0 becomes the activated runner skin's model.
  void LoadSkinPlayer();
  void LoadSkinPlayer(const Skin& skin);
  // The arrow shows, the name label hides (and the other way round).
  void SetActiveArrow(bool isActive);
  void PlayWinAnimation();
  MoveSkillBehavior* MoveSkill() const { return _moveSkillBehavior.get(); }

  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void Start() override;

 private:
  const engine::ModelLibrary* m_models;
  engine::Ref<MoveSkillBehavior> _moveSkillBehavior;
  engine::Ref<engine::Animator> _animator;
};

}  // namespace game
