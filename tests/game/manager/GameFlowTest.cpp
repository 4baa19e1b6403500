// The game state flow from boot to each round state and back, as the game
// manager drives it headless.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "game/manager/GameManager.h"
#include "game/scenes/GameScenes.h"
#include "game/ui/Screens.h"
#include "sdk/ui/AbstractPanel.h"
#include "services/audio/AudioManager.h"
#include "support/Frames.h"
#include "support/LoggedErrors.h"
#include "support/TempStore.h"

namespace {

using game::GameManager;
using sdk::GameState;
using sdk::GameTrigger;

const std::filesystem::path kContent = std::filesystem::path(HIDEAWAY_SOURCE_DIR) / "content";

class Panel : public sdk::AbstractPanel {
  ENGINE_COMPONENT(test::Panel)
};

// Boot or BootCopy has to run before gm() or State() is used, since both reach the manager that
// the lobby scene creates. Members are destroyed in reverse order, so the runtime would go before
// the content its scenes were registered with, and the temporary store goes last.
struct GameFlow : testing::Test {
  test::TempStore store;
  std::unique_ptr<game::GameContent> content = game::GameContent::Load(kContent);
  std::unique_ptr<engine::Runtime> runtime;

  // Calling this a second time in one test acts as an app restart. The old runtime is dropped
  // first because its scenes were registered with the content that the next line replaces. The
  // content is read afresh, so changes to loaded objects are lost, while the store is left alone
  // and keeps what the earlier run saved.
  void Boot() {
    runtime.reset();
    content = game::GameContent::Load(kContent);
    runtime = std::make_unique<engine::Runtime>();
    game::RegisterGameScenes(*runtime, *content);
    runtime->LoadSceneNow("LobbyScene");
  }
  void Frames(int n) { test::Frames(n, 1.0 / 60); }
  GameManager& gm() { return GameManager::Instance(); }
  GameState State() { return gm().StateMachine().State(); }
  // The scene name travels as the trigger's argument. A state that does not permit the load makes
  // Fire throw std::logic_error, which passes straight through to the test.
  void LoadRound(const std::string& name) { gm().StateMachine().Fire(gm().LoadGameRoundTrigger(), name); }
  // An error left in the runtime fails the test, so a test that provokes one on purpose has to
  // take it out before it ends. The check comes before the reset because the errors are held by
  // the runtime.
  void TearDown() override {
    if (runtime) {
      EXPECT_TRUE(runtime->TakeErrors().empty());
    }
    runtime.reset();
  }
};

TEST_F(GameFlow, FirstLaunchEntersTheLobbyWithRoundIndicesAtOne) {
  Boot();
  Frames(1);
  EXPECT_EQ(State(), GameState::LobbyHome);
  // LobbyHome is a substate of Lobby: State() names only the inner state, while IsInState also
  // accepts the enclosing one.
  EXPECT_TRUE(gm().StateMachine().IsInState(GameState::Lobby));
  EXPECT_EQ(gm().CurrentState.Value(), GameState::LobbyHome);
  EXPECT_EQ(gm().PreviousState.Value(), GameState::Lobby) << "the initial transition raised the event again";
  sdk::Wallet& wallet = gm().Wallet();
  EXPECT_EQ(wallet.DefaultAccount().Amount.Value(), 0);
  EXPECT_EQ(wallet.WinpointAccount().Amount.Value(), 0);
  for (sdk::Account* index :
       {&wallet.RunnerRoundIndexAccount(), &wallet.HunterRoundIndexAccount(), &wallet.ColorRunnerRoundIndexAccount()})
    EXPECT_EQ(index->Amount.Value(), 1);
  EXPECT_FALSE(engine::Prefs::HasKey("AccountRunnerRoundIndex")) << "the first index is not stored until saved";
  EXPECT_NE(gm().LobbyHomeUIScene(), nullptr);
}

TEST_F(GameFlow, EachRoundModeLoadsItsSceneAndReturnsToTheLobby) {
  // The hunter and colour round scenes hold no panels yet: their wins find no win panel.
  Boot();
  Frames(1);
  struct Case {
    const char* scene;
    GameState state;
    GameTrigger end;
    GameState result;
  };
  for (const Case& c : {Case{"Game", GameState::PlayingRunner, GameTrigger::Lose, GameState::Lost},
                        Case{"HunterGame", GameState::PlayingHunter, GameTrigger::Win, GameState::Won},
                        Case{"ColorRunnerGame", GameState::PlayingColorRunner, GameTrigger::Win, GameState::Won}}) {
    SCOPED_TRACE(c.scene);
    // The count is taken before the load, so LinesSince looks only at what this pass logged and
    // cannot be satisfied by a line from an earlier one.
    const auto logged = engine::Log::Count();
    LoadRound(c.scene);
    // The state changes within the call but the scene does not. Until the frames below have run,
    // the game is already in a playing state while the lobby scene is still active.
    EXPECT_EQ(State(), c.state) << "the queued Play trigger is handled before Fire returns";
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "LobbyScene") << "the round scene loads over frames";
    EXPECT_FALSE(engine::Log::LinesSince(logged, std::string("SCENE: ==== ") + c.scene).empty());
    Frames(5);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), c.scene);
    EXPECT_FALSE(gm().isGameRoundLoading);
    gm().StateMachine().Fire(c.end);
    EXPECT_EQ(State(), c.result);
    gm().StateMachine().Fire(GameTrigger::BackToLobbyHome);
    Frames(2);
    EXPECT_EQ(State(), GameState::LobbyHome);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "LobbyScene");
  }
}

TEST_F(GameFlow, RoundLoadingRulesAndRejectedTriggers) {
  Boot();
  Frames(1);
  // A trigger with no transition from the current state throws instead of being ignored.
  EXPECT_THROW(gm().StateMachine().Fire(GameTrigger::BackToLobbyHome), std::logic_error);
  LoadRound("Game");
  LoadRound("Game");  // ignored while the round scene is still loading
  Frames(5);
  EXPECT_EQ(State(), GameState::PlayingRunner);
  // Loading another round is permitted while a runner round plays. The repeated load above was
  // therefore dropped because a load was in progress, not because of the state, and it did not
  // throw.
  LoadRound("HunterGame");  // the runner countdown's hunter offer
  EXPECT_EQ(State(), GameState::PlayingHunter);
  Frames(5);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "HunterGame");
  EXPECT_THROW(LoadRound("Game"), std::logic_error) << "LoadGameRound is not permitted while a hunter round plays";
  gm().StateMachine().Fire(GameTrigger::PlayHunter);  // re-enters PlayingHunter
  EXPECT_EQ(State(), GameState::PlayingHunter);
}

TEST_F(GameFlow, AfterAColourRoundTheColourRoomsStayCurrentUntilTheLobby) {
  Boot();
  Frames(1);
  LoadRound("ColorRunnerGame");
  Frames(5);
  gm().StateMachine().Fire(GameTrigger::Win);
  EXPECT_EQ(gm().CurrentState.Value(), GameState::Won);
  EXPECT_EQ(gm().PreviousState.Value(), GameState::PlayingColorRunner);
  // RoomInventory() returns the interface, so the concrete inventory is cast to the same base
  // before the addresses are compared. Win alone does not switch back to the normal rooms; the
  // return to the lobby below does.
  EXPECT_EQ(&gm().RoomInventory(), static_cast<game::IRoomInventory*>(&gm().ColorRoomInventory()));
  gm().StateMachine().Fire(GameTrigger::BackToLobbyHome);
  EXPECT_EQ(&gm().RoomInventory(), static_cast<game::IRoomInventory*>(&gm().NormalRoomInventory()));
}

TEST_F(GameFlow, RoundPanelsFollowTheExactGameState) {
  Boot();
  Frames(1);
  LoadRound("Game");
  Frames(5);
  // The round's panels, under its UI root.
  engine::GameObject* root = engine::GameObject::Find("GameRoundRunnerUIScene");
  ASSERT_NE(root, nullptr);
  for (const char* name : {"WinPanel", "LosePanel"}) {
    auto& panel = engine::GameObject::Create(name, &root->transform());
    panel.AddComponent<Panel>();
    // Both panels start hidden, so the checks after Lose see what the state change did.
    panel.SetActive(false);
  }
  // A new UI scene binds to the state at once.
  game::GameRoundRunnerUIScene scene("GameRoundRunnerUIScene");
  gm().StateMachine().Fire(GameTrigger::Lose);
  EXPECT_TRUE(root->transform().Find("LosePanel")->gameObject().activeSelf());
  EXPECT_FALSE(root->transform().Find("WinPanel")->gameObject().activeSelf());
  gm().StateMachine().Fire(GameTrigger::BackToLobbyHome);
  EXPECT_FALSE(root->transform().Find("LosePanel")->gameObject().activeSelf()) << "hidden when the game leaves Lost";
  // Taking the errors empties the list, without which the check in TearDown would fail this test.
  runtime->TakeErrors();  // the scene has no countdown panel; its absence is logged
}

TEST_F(GameFlow, OnlyTheExactPlayingStateShowsTheCountdownPanel) {
  Boot();
  Frames(1);
  // No round is loaded here. The root is built by hand, and its name has to match the one given to
  // the UI scene below.
  auto& root = engine::GameObject::Create("GameRoundRunnerUIScene");
  auto& countdown = engine::GameObject::Create("BeginCountdownPanel", &root.transform());
  countdown.AddComponent<Panel>();
  countdown.SetActive(false);
  // Unlike the countdown panel, this one is not switched off, so finding it inactive at the end
  // shows that something hid it.
  engine::GameObject::Create("GamePanel", &root.transform()).AddComponent<Panel>();
  game::GameRoundRunnerUIScene scene("GameRoundRunnerUIScene");

  // The framework's lobby screen: its play button fires Play.
  auto& screen = engine::GameObject::Create("LobbyHomeScreen").AddComponent<game::LobbyHomeScreen>();
  auto& play = engine::GameObject::Create("PlayButton", &screen.transform()).AddComponent<engine::Button>();
  screen.playButton = play;
  // The button is assigned after the screen component has been created, so the screen gets a frame
  // with it in place before the click.
  Frames(1);
  play.onClick.Invoke();
  EXPECT_EQ(State(), GameState::Playing);
  EXPECT_TRUE(countdown.activeSelf());
  // Hidden by hand, so that a second showing would be noticed. PlayRunner moves from Playing to
  // its substate PlayingRunner, which must not bring the countdown back.
  countdown.SetActive(false);
  gm().StateMachine().Fire(GameTrigger::PlayRunner);  // a substate of Playing: no show
  EXPECT_FALSE(countdown.activeSelf());
  EXPECT_FALSE(root.transform().Find("GamePanel")->gameObject().activeSelf()) << "leaving Playing hides the game panel";
}

TEST_F(GameFlow, MusicIsSilentInRoundsAndFollowsThePlayerInTheLobby) {
  Boot();
  Frames(1);
  auto& audio = services::AudioManager::Instance();
  auto* music = audio.transform().Find("LobbyHomeBGM")->gameObject().GetComponent<engine::AudioSource>();
  EXPECT_FALSE(music->mute());
  // The flag holds the player's setting and the call applies it to the music. The test sets both,
  // here and when it turns the music on again.
  audio.IsMutedMusic = true;
  audio.MuteMusic(true);
  LoadRound("Game");
  EXPECT_TRUE(music->mute());
  Frames(5);
  gm().StateMachine().Fire(GameTrigger::Win);
  gm().StateMachine().Fire(GameTrigger::BackToLobbyHome);
  EXPECT_TRUE(music->mute()) << "back in the lobby the music follows the player's setting";
  audio.IsMutedMusic = false;
  audio.MuteMusic(false);
  LoadRound("Game");
  // This pass proves that the round itself mutes the music. In the first pass the player's setting
  // had already muted it, so that check could not tell the two apart.
  EXPECT_TRUE(music->mute());
  Frames(5);
  gm().StateMachine().Fire(GameTrigger::Win);
  gm().StateMachine().Fire(GameTrigger::BackToLobbyHome);
  EXPECT_FALSE(music->mute());
}

TEST_F(GameFlow, ALobbyReloadsDuplicateManagerRemovesItself) {
  Boot();
  Frames(1);
  // The handle is taken before the round replaces the lobby scene, so the manager found after the
  // lobby has loaded again can be compared with the original one.
  engine::Ref<GameManager> first(gm());
  LoadRound("Game");
  Frames(5);
  gm().StateMachine().Fire(GameTrigger::Win);
  gm().StateMachine().Fire(GameTrigger::BackToLobbyHome);
  Frames(3);
  EXPECT_EQ(engine::FindObjectsOfType<GameManager>().size(), 1u);
  EXPECT_EQ(&gm(), first.get());
  EXPECT_EQ(State(), GameState::LobbyHome);
}

TEST_F(GameFlow, BackupInterstitialCountAndFlags) {
  Boot();
  Frames(1);
  EXPECT_FALSE(gm().IsOverInterBackupTime());
  gm().IncreaseInterBackupShowTime();
  gm().IncreaseInterBackupShowTime();
  EXPECT_TRUE(gm().IsOverInterBackupTime());
  // Two counted shows reached the limit. Clearing the stored count does not undo the answer, so it
  // is not worked out from the stored value on each call.
  engine::Prefs::SetInt("InterBackupShowTimes", 0);
  EXPECT_TRUE(gm().IsOverInterBackupTime()) << "stays true for the rest of the run";

  EXPECT_FALSE(gm().IsTutorialDone());
  gm().CompleteTransformRunnerTutorial();
  EXPECT_TRUE(gm().IsTutorialDone());
  // A new runtime over the same store: only what was saved can still report the tutorial as done.
  Boot();
  Frames(1);
  EXPECT_TRUE(gm().IsTutorialDone()) << "kept across a restart";
}

// The shipped rooms play the home office, the living room, the kitchen, the
// kids' bedroom, then the home office again.
TEST_F(GameFlow, TheShippedRoomsPlayInOrderAndWrapToTheFirst) {
  Boot();
  Frames(1);
  for (const char* expected : {"LivingRoom", "Kitchen", "KidsBedroom", "HomeOffice"}) {
    // GetNextRoom looks from the active room, so each pass activates the room it was given before
    // asking again. Starting from HomeOffice, the fourth pass follows KidsBedroom and checks the
    // wrap.
    game::Room& next = gm().GetNextRoom();
    EXPECT_EQ(next.name, expected);
    gm().NormalRoomInventory().Deactivate();
    gm().NormalRoomInventory().Activate(next.Id());
  }
}

// A copy of the shipped content with three rooms in the play order and a
// reward list that ends early (a reward without settings).
struct ThreeRoomFlow : GameFlow {
  // The edits are made to a copy inside the temporary store, so the shipped files stay as they
  // are. Nothing is loaded from the copy here; each test calls BootCopy for that.
  void SetUp() override {
    const auto copy = store.dir() / "content";
    std::filesystem::copy(kContent, copy, std::filesystem::copy_options::recursive);
    const auto rooms = copy / "settings" / "rooms";
    for (const char* name : {"Kitchen", "Attic"}) {
      std::ifstream in(rooms / "HomeOffice.json");
      std::string text((std::istreambuf_iterator<char>(in)), {});
      // Twelve is the length of "HomeOffice" with its two quotes. Only the first occurrence is
      // replaced, so the room gets a new name and its other settings stay equal to the home
      // office's. If the quoted name were not found, replace would throw std::out_of_range.
      text.replace(text.find("\"HomeOffice\""), 12, std::string("\"") + name + "\"");
      std::ofstream(rooms / (std::string(name) + ".json")) << text;
    }
    auto manifest = nlohmann::json::parse(std::ifstream(copy / "settings" / "GameResources.json"));
    manifest["AllRoomSettings"] =
        nlohmann::json::parse(R"([[0, "rooms/HomeOffice"], [1, "rooms/Kitchen"], [2, "rooms/Attic"]])");
    // Both lists get the same three entries, so the play order is HomeOffice, Kitchen, Attic.
    manifest["sortedListRoomsSettings"] = manifest["AllRoomSettings"];
    std::ofstream(copy / "settings" / "GameResources.json") << manifest.dump(2);
    auto rewards = nlohmann::json::parse(std::ifstream(copy / "settings" / "rewards" / "RoomRewards.json"));
    // The second reward loses its settings, while the third stays in the list behind it. The test
    // can then tell stopping at the gap from skipping over it.
    rewards["roomRewards"][1]["rewardSettings"] = nullptr;
    std::ofstream(copy / "settings" / "rewards" / "RoomRewards.json") << rewards.dump(2);
    contentDir = copy;
  }
  // Works like Boot but reads the edited copy. Boot would load the shipped content again and lose
  // the three-room order.
  void BootCopy() {
    runtime.reset();
    content = game::GameContent::Load(contentDir);
    runtime = std::make_unique<engine::Runtime>();
    game::RegisterGameScenes(*runtime, *content);
    runtime->LoadSceneNow("LobbyScene");
  }
  std::filesystem::path contentDir;
};

TEST_F(ThreeRoomFlow, NextRoomWrapsAndRewardsLoadUpToTheFirstWithoutSettings) {
  auto& rewards = content->resources.roomRewarsSettings->roomRewards;  // the shipped list, for its ids
  (void)rewards;
  BootCopy();
  // This refers into the content of the first boot, which the second BootCopy destroys. The list
  // is therefore fetched again as `loaded` afterwards.
  auto& list = content->resources.roomRewarsSettings->roomRewards;
  list[0].SetCollected();
  // The collected mark of the third reward is written straight to the preferences. After the
  // restart it is still stored, yet the reward reads as not collected, because loading ended at
  // the second one.
  engine::Prefs::SetInt(list[2].isCollectedKey(), 1);
  BootCopy();
  Frames(1);
  auto& loaded = content->resources.roomRewarsSettings->roomRewards;
  EXPECT_TRUE(loaded[0].isCollected);
  EXPECT_FALSE(loaded[2].isCollected) << "loading stops at the reward without settings";

  EXPECT_EQ(gm().GetNextRoom().name, "Kitchen");
  // Each entry pairs a number with its room settings, and position 2 is the last of the three.
  // With Attic active, the next room has to be the first one again.
  const auto& attic = content->resources.sortedListRoomsSettings[2].second->room;
  gm().NormalRoomInventory().Deactivate();
  gm().NormalRoomInventory().Activate(attic.Id());
  EXPECT_EQ(gm().GetNextRoom().name, "HomeOffice") << "the play order wraps to the first room";
  EXPECT_EQ(gm().currentRoomIndex(), 2);
  EXPECT_TRUE(gm().CheckRoomInSortedListIfCurrentRoom(attic));
}

}  // namespace
