// A purchase, a room unlock and a skin claimed with a video each change two
// saved values. The game is stopped (SIGKILL, in a forked copy of it) right
// after the first of them reached the store: the file must hold both changes or
// neither.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/control/ControlServer.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/manager/GameManager.h"
#include "game/manager/GameResources.h"
#include "support/HeadlessOptions.h"
#include "support/TempStore.h"

namespace {

// Drives a headless game to the brink of a two-value save, then lets a forked copy of the process
// perform the save and die in the middle of it. Each test sets a starting balance with ToTheLobby,
// plays up to the deciding step in the parent, and hands that step to KilledAfterWriting with the
// key expected to be written first. The parent then reads the file both processes share and
// expects the values from before the step.
struct AtomicSaves : testing::Test {
  test::TempStore store;
  app::Options options = test::HeadlessOptions(store.dir() / "data");
  app::GameApp game{options};
  app::ControlServer server{game};

  void Play(std::initializer_list<const char*> lines) {
    for (const char* line : lines) ASSERT_TRUE(server.HandleLine(line)["ok"].get<bool>()) << line;
  }

  void ToTheLobby(const char* prefsLine) {
    // Ads are left unfilled so that the app-open ad does not cover the lobby. The tutorial flag
    // and the test's own balance go into the store before the restart, so the second start finds
    // both.
    Play({R"({"cmd":"ads","fill":false})", R"({"cmd":"wait","for":{"active":"PopupGDPR"},"timeout":1})",
          R"({"cmd":"tap","path":"PopupGDPR/Panel/BtnAgree"})",
          R"({"cmd":"wait","for":{"game":"LobbyHome"},"timeout":10})",
          R"({"cmd":"tap","path":"LobbyHomeUIScene/HowToPlayPanel/Card/GotItButton"})", R"({"cmd":"frames","count":1})",
          R"({"cmd":"prefs","op":"set","key":"IsTutorialDone","type":"int","value":1})", prefsLine,
          R"({"cmd":"restart"})", R"({"cmd":"ads","fill":false})",
          R"({"cmd":"wait","for":{"game":"LobbyHome"},"timeout":10})"});
  }

  void WinARound() {
    Play({R"({"cmd":"fire","machine":"game","trigger":"LoadGameRound","arg":"Game"})",
          R"({"cmd":"wait","for":{"round":"WaitingStart"},"timeout":9})",
          R"({"cmd":"fire","machine":"round","trigger":"StartRun"})",
          R"({"cmd":"fire","machine":"round","trigger":"StartHideAndSeek"})",
          R"({"cmd":"wait","for":{"log":"Hunter move skill!"},"timeout":5})",
          R"({"cmd":"fire","machine":"round","trigger":"End"})",
          R"({"cmd":"wait","for":{"game":"Won"},"timeout":10})"});
  }

  // Plays `lines` in a copy of the game that is killed right after `key` is first written;
  // then reads the store the copy left.
  void KilledAfterWriting(const std::string& key, std::initializer_list<const char*> lines) {
    // fork copies the running game as it stands, so the copy goes on from the exact state the
    // parent reached, while the parent's game never performs the step.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      engine::Log::SetStderr(false);
      engine::Prefs::SetWriteHook([key](std::string_view written) {
        // SIGKILL cannot be caught, so no destructor, commit or flush of the copy runs after this
        // write. The hook is set in the copy only.
        if (written == key) raise(SIGKILL);
      });
      for (const char* line : lines) server.HandleLine(line);
      // Reached when the key was never written. The plain exit status makes the signal check below
      // fail, and _exit skips the destructors and exit handlers inherited from the parent.
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the copy never wrote " << key;
    ASSERT_TRUE(engine::Prefs::Open(options.dataDir / "prefs.db"));
  }

  // The keys of the Ninja skin's ownership and of its reward's collection.
  static std::pair<std::string, std::string> NinjaKeys() {
    for (game::RoomReward& reward : game::GameManager::Instance().Resources().roomRewarsSettings->roomRewards)
      if (reward.rewardSettings && reward.rewardSettings->skin.name == "Ninja")
        return {reward.rewardSettings->skin.ownedItemKey(), reward.isCollectedKey()};
    ADD_FAILURE() << "no reward gives the Ninja";
    return {};
  }
};

TEST_F(AtomicSaves, APurchaseIsPaidAndOwnedInOneWrite) {
  ToTheLobby(R"({"cmd":"prefs","op":"set","key":"AccountCoin","type":"float","value":600})");
  // A drag of 400 units to the left, with a frame after each move so that the lobby sees it as a
  // swipe; the name plate then confirms which skin is up for sale.
  Play({R"({"cmd":"frames","count":2})", R"({"cmd":"pointer","action":"down","x":800,"y":1180})",
        R"({"cmd":"frames","count":1})", R"({"cmd":"pointer","action":"move","x":600,"y":1180})",
        R"({"cmd":"frames","count":1})", R"({"cmd":"pointer","action":"move","x":400,"y":1180})",
        R"({"cmd":"frames","count":1})", R"({"cmd":"pointer","action":"up","x":400,"y":1180})",
        R"({"cmd":"advance","seconds":1})"});
  ASSERT_EQ(server.HandleLine(
                R"({"cmd":"find","path":"LobbyHomeUIScene/LobbyHomePanel/NamePlate/NameOfCharacterCard"})")["text"],
            "Ninja");
  const auto [owned, collected] = NinjaKeys();
  KilledAfterWriting("AccountCoin", {R"({"cmd":"tap","path":"LobbyHomeUIScene/LobbyHomePanel/BuyButton"})",
                                     R"({"cmd":"frames","count":1})"});
  EXPECT_EQ(engine::Prefs::GetFloat("AccountCoin"), 600) << "not paid";
  EXPECT_FALSE(engine::Prefs::HasKey(owned)) << "and not owned";
}

TEST_F(AtomicSaves, ARoomUnlockSpendsThePointsAndActivatesTheRoomInOneWrite) {
  // Three points and the one for the win make the four that a room costs.
  ToTheLobby(R"({"cmd":"prefs","op":"set","key":"AccountWinpoint","type":"float","value":3})");
  WinARound();
  ASSERT_EQ(engine::Prefs::GetFloat("AccountWinpoint"), 4);
  const int room = engine::Prefs::GetInt("ActivatedRoom", -1);
  // No tap is needed: the unlock happens while the win panel opens, so waiting for its card is
  // enough to reach the write.
  KilledAfterWriting(
      "AccountWinpoint",
      {R"({"cmd":"wait","for":{"active":"GameRoundRunnerUIScene/WinPanel/ClaimRewardPanel/CardPanel"},"timeout":2})"});
  EXPECT_EQ(engine::Prefs::GetFloat("AccountWinpoint"), 4) << "the points are not spent";
  EXPECT_EQ(engine::Prefs::GetInt("ActivatedRoom", -1), room) << "and the room is not unlocked";
}

TEST_F(AtomicSaves, ASkinClaimedWithAVideoIsOwnedAndCollectedInOneWrite) {
  // One point plus the win's makes two, the count at which the panel offers a room reward's skin.
  ToTheLobby(R"({"cmd":"prefs","op":"set","key":"AccountWinpoint","type":"float","value":1})");
  WinARound();
  Play({R"({"cmd":"ads","fill":true})",
        R"({"cmd":"wait","for":{"active":"GameRoundRunnerUIScene/WinPanel/ClaimRewardPanel/CardPanel"},"timeout":2})",
        R"({"cmd":"advance","seconds":0.5})",
        R"({"cmd":"tap","path":"GameRoundRunnerUIScene/WinPanel/ClaimRewardPanel/CardPanel/SkinClaimButton"})",
        R"({"cmd":"frames","count":1})"});
  const auto [owned, collected] = NinjaKeys();
  // Ending the video with its reward is what triggers both writes, so that command is left to the
  // copy; ownership is the key expected first.
  KilledAfterWriting(owned, {R"({"cmd":"ads","finish":"reward"})", R"({"cmd":"frames","count":1})"});
  EXPECT_FALSE(engine::Prefs::HasKey(owned)) << "not owned";
  EXPECT_FALSE(engine::Prefs::HasKey(collected)) << "and not collected";
}

}  // namespace
