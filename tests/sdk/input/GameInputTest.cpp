// The joystick's streams publish on each physics step only where the game
// state, the round and the stick's deflection allow it.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/ui/Joystick.h"
#include "sdk/game/AbstractGameManager.h"
#include "sdk/input/GameInput.h"
#include "sdk/input/IInputRound.h"
#include "support/CaseName.h"

namespace {

using sdk::GameState;
using sdk::GameTrigger;

// A manager that can enter each round mode, or the lobby, straight from Init.
class TestGameManager : public sdk::AbstractGameManager {
  ENGINE_COMPONENT(test::TestGameManager)
  void OnAwake() override {
    // The base class goes first, as the lines below extend its state machine.
    AbstractGameManager::OnAwake();
    auto& machine = StateMachine();
    // Direct routes let a single Fire reach each mode. None is added for InitToLobby, which the
    // Lobby case fires.
    machine.Configure(GameState::Init)
        .Permit(GameTrigger::PlayRunner, GameState::PlayingRunner)
        .Permit(GameTrigger::PlayColorRunner, GameState::PlayingColorRunner)
        .Permit(GameTrigger::PlayHunter, GameState::PlayingHunter);
    // As substates of Playing, the three modes also pass a check for Playing itself.
    for (GameState mode : {GameState::PlayingRunner, GameState::PlayingColorRunner, GameState::PlayingHunter})
      machine.Configure(mode).SubstateOf(GameState::Playing);
  }
  // Start-up, round loading and the lobby screen do nothing here, so the state stays the one that
  // the test fired.
  void OnStart() override {}
  void OnGameInit() override {}
  // The co_return makes this a coroutine that ends as soon as it runs.
  engine::Routine LoadGameRound(std::string) override { co_return; }
  engine::Routine OnLobbyHomeScreen() override { co_return; }
};

class TestRound : public engine::Behaviour, public sdk::IInputRound {
  ENGINE_COMPONENT(test::TestRound)
  bool takesMove = false, takesRest = false;
  bool TakesMoveInput() const override { return takesMove; }
  bool TakesRestInput() const override { return takesRest; }
};

// The first five fields set up a row and the last three are what it expects. An empty move or
// rotate demands silence, which differs from publishing a zero vector.
struct StreamCase {
  const char* name;
  GameTrigger mode;
  bool takesMove, takesRest;
  glm::vec2 stick;
  std::optional<glm::vec3> move;  // published on every step, or never
  std::optional<glm::vec2> rotate;
  bool rest;
};
// Found by gtest through the namespace of StreamCase; a failure then prints the row's name instead
// of the raw bytes.
void PrintTo(const StreamCase& c, std::ostream* out) { *out << c.name; }

class Streams : public testing::TestWithParam<StreamCase> {};

TEST_P(Streams, PublishOnEveryStepWhereAllowed) {
  const StreamCase& c = GetParam();
  engine::Runtime runtime;
  auto& manager = engine::GameObject::Create("GameManager").AddComponent<TestGameManager>();
  // Relies on AddComponent having run OnAwake, which adds the route being fired.
  manager.StateMachine().Fire(c.mode);
  auto& round = engine::GameObject::Create("Round").AddComponent<TestRound>();
  round.takesMove = c.takesMove;
  round.takesRest = c.takesRest;
  auto& joystick = engine::GameObject::Create("Joystick").AddComponent<engine::Joystick>();
  joystick.SetAxes(c.stick.x, c.stick.y);

  std::vector<glm::vec3> moves;
  std::vector<glm::vec2> rotations;
  int rests = 0;
  // Declared after the lists and the counter that the callbacks write to, so it is destroyed
  // before them.
  std::vector<engine::Disposable> subscriptions;
  {
    const sdk::GameInput input(joystick);  // the streams outlive it
    // The stick's y becomes z on the ground: {0.6, -0.8} moves along (0.6, 0, -0.8). Rotation
    // keeps the pair as it is.
    subscriptions.push_back(input.MoveStream().Subscribe([&](const glm::vec3& v) { moves.push_back(v); }));
    subscriptions.push_back(input.RotateStream().Subscribe([&](const glm::vec2& v) { rotations.push_back(v); }));
    // Adds 1 for true and 0 for false, so a published false does not count as a rest.
    subscriptions.push_back(input.DontHasJoystickInput().Subscribe([&](const bool& v) { rests += v; }));
  }
  constexpr int kSteps = 5;
  // The expected counts need one physics step in each 0.02 s frame.
  for (int i = 0; i < kSteps; ++i) runtime.RunFrame(0.02);

  // Compares number and values together: a missed step fails, and so does an extra one.
  EXPECT_EQ(moves, c.move ? std::vector<glm::vec3>(kSteps, *c.move) : std::vector<glm::vec3>{});
  EXPECT_EQ(rotations, c.rotate ? std::vector<glm::vec2>(kSteps, *c.rotate) : std::vector<glm::vec2>{});
  EXPECT_EQ(rests, c.rest ? kSteps : 0);
}

constexpr auto kRunner = GameTrigger::PlayRunner;
constexpr auto kColor = GameTrigger::PlayColorRunner;

// Neighbouring rows isolate one condition. With the stick full right, takesMove alone separates
// RoundSettingUp from WaitingStartFullRight. RunningReleased and HunterReleased share flags and
// stick, so there the mode decides whether a rest is published.
INSTANTIATE_TEST_SUITE_P(
    Table, Streams,
    testing::Values(
        StreamCase{"RoundSettingUp", kRunner, false, false, {1, 0}, {}, {}, false},
        StreamCase{"WaitingStartFullRight", kRunner, true, false, {1, 0}, glm::vec3(1, 0, 0), {}, false},
        StreamCase{"WaitingStartReleased", kRunner, true, false, {0, 0}, {}, {}, false},
        StreamCase{"RunningReleased", kRunner, true, true, {0, 0}, {}, {}, true},
        StreamCase{"RunningFullUp", kRunner, true, true, {0, 1}, glm::vec3(0, 0, 1), {}, false},
        StreamCase{
            "ColorRoundPlayingDiagonal", kColor, true, true, {0.6f, -0.8f}, glm::vec3(0.6f, 0, -0.8f), {}, false},
        StreamCase{"ColorRoundOverview", kColor, false, false, {0, 1}, {}, {}, false},
        StreamCase{
            "HunterTurnsOnly", GameTrigger::PlayHunter, true, true, {0.6f, 0.8f}, {}, glm::vec2(0.6f, 0.8f), false},
        StreamCase{"HunterReleased", GameTrigger::PlayHunter, true, true, {0, 0}, {}, {}, false},
        StreamCase{"Lobby", GameTrigger::InitToLobby, true, true, {1, 0}, {}, {}, false}),
    test::CaseName());

}  // namespace
