#pragma once
// The shipped first room in a test scene: the lobby booted (game manager,
// skill library, inventories), a RoomController that has loaded the room, and
// a runner round whose state the test sets. Runners are built from the
// content's runner models with a room item's object as child 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "game/characters/BotController.h"
#include "game/characters/RunnerChildren.h"
#include "game/characters/TransformToRoomItem.h"
#include "game/content/GameContent.h"
#include "game/manager/GameManager.h"
#include "game/round/IRunnerRound.h"
#include "game/round/RoomController.h"
#include "game/scenes/GameScenes.h"
#include "sdk/money/Account.h"
#include "services/constants/Constants.h"
#include "support/FirstRoom.h"
#include "support/Frames.h"

namespace test {

// The round as the characters see it; only its state matters here.
class Round final : public engine::Behaviour, public game::IRunnerRound {
  ENGINE_COMPONENT(test::Round)

  engine::Ref<game::RoomController> room;
  engine::ReactiveProperty<game::RunnerRoundState> state{game::RunnerRoundState::InitRound};
  engine::ReactiveProperty<game::RunnerRoundState> previous{game::RunnerRoundState::InitRound};
  engine::Event<sdk::AbstractItem&> unlockReward;
  sdk::Account winPoints{sdk::Currency::Winpoint};

  sdk::GameState PlayingState() const override { return sdk::GameState::PlayingRunner; }
  game::RoomController& RoomController() override { return *room; }
  engine::Event<sdk::AbstractItem&>& UnlockReward() override { return unlockReward; }
  sdk::Account& WinPointAccount() override { return winPoints; }
  void EnableFollowCamera() override {}
  void OwnSkinReward(game::Skin&) override {}
  void CheckWinpointToCollectReward() override {}
  void FireRunStateWhenFirstInput() override {}
  bool IsHideAndSeek() const override { return IsInState(game::RunnerRoundState::HideAndSeek); }
  bool TakesMoveInput() const override { return !IsInState(game::RunnerRoundState::InitRound); }
  bool TakesRestInput() const override { return IsInState(game::RunnerRoundState::Running); }
  engine::ReactiveProperty<game::RunnerRoundState>& CurrentState() override { return state; }
  engine::ReactiveProperty<game::RunnerRoundState>& PreviousState() override { return previous; }
  bool IsInState(game::RunnerRoundState s) const override { return state.Value() == s; }
  void Fire(game::RunnerRoundTrigger) override { throw std::logic_error("the test sets the state"); }
  engine::GameObject& Player() override { throw std::logic_error("no player in this round"); }
  void LoadSpecialItemForPlayer() override { throw std::logic_error("no special item in this round"); }
};

struct RoomScene : testing::Test, FirstRoom {
  Round* round = nullptr;

  void SetUp() override {
    Load();
    round = &engine::GameObject::Create("Round").AddComponent<Round>();
    round->room = room;
    // The bots hide in the room of the mode played.
    game::GameManager::Instance().StateMachine().Fire(sdk::GameTrigger::PlayRunner);
  }
  void TearDown() override {
    EXPECT_TRUE(runtime->TakeErrors().empty());
    runtime.reset();
  }

  void SetState(game::RunnerRoundState state) { round->state.SetValue(state); }
  void Frames(int count) { test::Frames(count, 0.02); }  // one physics step each
  game::Room& Room() { return room->CurrentRoom(); }
  glm::vec3 Start() { return Room().RunnerPlayerStartPosition(); }

  // The room item an instantiated item object stands for (named after it).
  game::RoomItem& ItemOf(const engine::GameObject& itemObject) {
    for (game::RoomItem* item : Room().NormalRoomItems())
      if (item->Name() == itemObject.name()) return *item;
    throw std::logic_error("no room item named " + itemObject.name());
  }

  // The i-th handed-out item's object made a runner model's disguise, as the
  // round does.
  engine::GameObject& RunnerWithItem(const std::string& model, std::size_t item, glm::vec3 position) {
    engine::GameObject& runner = engine::Instantiate(content->models().Get(model), position, glm::quat(1, 0, 0, 0));
    engine::GameObject& itemObject = *room->RoomItemObjects.at(item);
    game::SetRunnerDisguise(runner, itemObject);
    return runner;
  }
  // A running bot of runner mode, set up in the round's order, disguised as
  // the i-th handed-out item.
  game::BotController& RunningBot(game::SmartLevel smartLevel, glm::vec3 position, std::size_t item = 1) {
    engine::GameObject& runner = RunnerWithItem("RunnerChef", item, position);
    auto& bot = runner.AddComponent<game::BotController>();
    bot.SmartLevel = smartLevel;
    bot.SetupSkills();
    bot.SetName("Bot" + std::to_string(item));
    bot.SetRoomItem(ItemOf(game::RunnerDisguise(runner)));
    runner.AddComponent<game::TransformToRoomItem>();
    return bot;
  }
};

}  // namespace test
