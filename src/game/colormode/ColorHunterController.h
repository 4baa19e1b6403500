#pragma once
// ColorHunterController: the hammer hunter of colour mode, on the hunter's
// object (a NavMeshAgent and a FovCone beside it; child 0 the model with its
// Animator and HunterRig). Between red lights it stands at the layout's
// hunter position facing away from the room. At each red light:
//   turn to face the room (1 s) and scan the round's colour runners; nobody
//   visible: scan again 1 s later; still nobody: 1 s, turn away, and the
//   round waits for green. Otherwise walk (at Speed) to each visible runner
//   in scan order, stop 5 m in front of it, strike it with the hammer
//   ("Attack"; the clip's event strikes), then walk back to the start (1 m),
//   turn away and hand back to the round. IsArrivalStartPosition is true once
//   it is back.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/ModelLibrary.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/FovCone.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/hunter/HunterMoveSkillBehavior.h"
#include "game/hunter/IHammerHunter.h"
#include "game/inventory/Skin.h"

namespace game {

class ColorHunterController : public engine::Behaviour, public IHammerHunter {
  ENGINE_COMPONENT(game::ColorHunterController)

  static constexpr const char* HUNTER_ATTACK_HAMMER = "Attack";
  static constexpr float DISTANCE_TO_POSITION_STOP = 1;
  static constexpr float DISTANCE_TO_ITEM_STOP = 5;

  // models: where the skins, the hammer and the hit effect come from.
  explicit ColorHunterController(const engine::ModelLibrary& models) : m_models(&models) {}

  float Speed = 15;
  engine::ReactiveProperty<bool> IsArrivalStartPosition{false};

  void SetUpHunterTransform();
  void LoadSkinHunter();
  void StartHuntCouroutine();
  void StartHuntTutorial();
  void RotateBack();
  void RotateBack(std::function<void()> onComplete);
  void RotateWhenEndHunt();
  void HandleAfterHammerAttack() override;

  // The runners found visible and not struck yet, in scan order.
  const std::vector<engine::Ref<engine::GameObject>>& VisibleRunners() const { return _visibleRunners; }
  bool IsHunting() const { return _hunting; }

 protected:
  void Start() override;

 private:
  void ScanColorRunner();
  engine::Routine HuntRoutine();
  engine::Routine NoRunnerRoutine();
  void StartHunt();
  void HandleArrivalPosition();
  void ShowCone(bool show);

  const engine::ModelLibrary* m_models;
  engine::Ref<HunterMoveSkillBehavior> _hunterMoveSkillBehavior;
  std::vector<engine::Ref<engine::GameObject>> _visibleRunners;
  engine::Ref<engine::GameObject> _targetRunner;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::GameObject> _hammerHolder;
  glm::quat _startRotation{1, 0, 0, 0};
  glm::vec3 _startPosition{0};
  engine::Ref<engine::FovCone> fieldOfView;
  engine::RoutineHandle handleStuckCouroutine;
  bool _hunting = false;
};

}  // namespace game
