#pragma once
// A small headless scene for the runners' skills: a game manager holding a
// skill library (move level 1 at 7.5 m/s), a round whose state the test sets,
// a 40 x 40 m floor at y = 0 and capsule runners with a rigid body and their
// model as child 0.
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/skills/IMoveSkillRound.h"
#include "game/skills/SkillLibrary.h"
#include "sdk/game/AbstractGameManager.h"
#include "sdk/input/IInputRound.h"
#include "support/Frames.h"

namespace test {

class GameManager : public sdk::AbstractGameManager {
  ENGINE_COMPONENT(test::GameManager)
  game::SkillLibrary library;

  void OnAwake() override {
    AbstractGameManager::OnAwake();
    StateMachine().Configure(sdk::GameState::Init).Permit(sdk::GameTrigger::PlayRunner, sdk::GameState::PlayingRunner);
    StateMachine().Configure(sdk::GameState::PlayingRunner).SubstateOf(sdk::GameState::Playing);
    library.moveSkillLevels = {game::MoveSkillLevel({6, 25}, 1), game::MoveSkillLevel({5, 0}, 2)};
    library.LoadSkillDictionary();
  }
  sdk::ISkillLibrary* SkillLibrary() override { return &library; }
  void OnStart() override {}
  void OnGameInit() override {}
  engine::Routine LoadGameRound(std::string) override { co_return; }
  engine::Routine OnLobbyHomeScreen() override { co_return; }
};

// Starts running: it takes move and rest input, and hide-and-seek has not begun.
class Round : public engine::Behaviour, public sdk::IInputRound, public game::IMoveSkillRound {
  ENGINE_COMPONENT(test::Round)
  bool takesMove = true, takesRest = true, hideAndSeek = false;
  int firstInputCalls = 0;

  bool TakesMoveInput() const override { return takesMove; }
  bool TakesRestInput() const override { return takesRest; }
  void FireRunStateWhenFirstInput() override { ++firstInputCalls; }
  bool IsHideAndSeek() const override { return hideAndSeek; }
};

// Frames of one physics step each.
inline void Steps(int count) { Frames(count, 0.02); }

inline engine::GameObject& Floor() {
  auto& floor = engine::GameObject::Create("Floor");
  floor.transform().SetPosition({0, -0.1f, 0});
  floor.AddComponent<engine::BoxCollider>(glm::vec3(40, 0.2f, 40));
  return floor;
}

// Idle, and Run when played.
inline std::shared_ptr<const engine::AnimatorController> RunnerAnimator() {
  return engine::AnimatorController::Parse(R"({
    "clips": {"Idle": {"length": 1}, "Run": {"length": 0.5}},
    "layers": [{"states": [{"name": "Idle", "clip": "Idle", "loop": true}, {"name": "Run", "clip": "Run", "loop": true}]}]
  })",
                                           "Runner.json");
}

// Standing at position, upright; its model (child 0) carries the animator.
inline engine::GameObject& Runner(const std::string& name, glm::vec3 position, const std::string& tag = "Untagged") {
  auto& runner = engine::GameObject::Create(name);
  runner.SetTag(tag);
  runner.transform().SetPosition(position);
  runner.AddComponent<engine::CapsuleCollider>(0.35f, 1.5f, engine::CapsuleDirection::Y, glm::vec3(0, 0.75f, 0));
  runner.AddComponent<engine::Rigidbody>().SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
  engine::GameObject::Create("Model", &runner.transform()).AddComponent<engine::Animator>(RunnerAnimator());
  return runner;
}

}  // namespace test
