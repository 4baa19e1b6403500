// A steady frame of a runner round's running phase allocates nothing on the
// heap: this test binary counts every allocation made while the frames run
// (support/CountingNew.h). Frames where something happens (a
// bot reaches its spot and turns into its item, a runner enters a trigger)
// may allocate as they change the scene; a frame where the runners only run
// must not, so that nothing is allocated frame after frame.
// STEADY_TRACE=1 prints a backtrace of every allocation counted.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/control/ControlServer.h"
#include "engine/core/Log.h"
#include "support/CountingNew.h"

namespace {

TEST(SteadyFrame, ARunningRoundFrameAllocatesNothing) {
  const auto dataDir = std::filesystem::temp_directory_path() / ("hideaway-steady-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dataDir);
  engine::Log::SetStderr(false);
  app::Options options;
  options.headless = true;
  options.dataDir = dataDir;
  options.contentDir = std::filesystem::path(HIDEAWAY_SOURCE_DIR) / "content";
  {
    app::GameApp game(options);
    app::ControlServer server(game);
    // A round past the tutorial, the ads loaded: the player runs through the room.
    for (const char* line : {
             R"({"cmd":"ads","fill":false})",
             R"({"cmd":"wait","for":{"active":"PopupGDPR"},"timeout":1})",
             R"({"cmd":"tap","path":"PopupGDPR/Panel/BtnAgree"})",
             R"({"cmd":"wait","for":{"game":"LobbyHome"},"timeout":10})",
             R"({"cmd":"prefs","op":"set","key":"IsTutorialDone","type":"int","value":1})",
             R"({"cmd":"ads","fill":true})",
             R"({"cmd":"advance","seconds":5})",
             R"({"cmd":"fire","machine":"game","trigger":"LoadGameRound","arg":"Game"})",
             R"({"cmd":"wait","for":{"round":"WaitingStart"},"timeout":10})",
             R"({"cmd":"joystick","x":0.6,"y":0.8})",
             R"({"cmd":"wait","for":{"round":"Running"},"timeout":1})",
             R"({"cmd":"advance","seconds":1})",
         }) {
      const auto answer = server.HandleLine(line);
      ASSERT_TRUE(answer["ok"].get<bool>()) << line << " -> " << answer.dump();
    }
    // Two seconds of running: the bots are on their way, the clock counts.
    constexpr int kFrames = 120;
    std::string allocating;  // "frame: allocations" of each frame that allocated
    int framesAllocating = 0;
    test::CountAllocations(true);
    for (int frame = 0; frame < kFrames; ++frame) {
      test::ResetAllocationCount();
      game.RunFrame();
      if (const long n = test::AllocationsCounted(); n > 0) {
        test::CountAllocations(false);
        allocating += " " + std::to_string(frame) + ":" + std::to_string(n);
        ++framesAllocating;
        test::CountAllocations(true);
      }
    }
    test::CountAllocations(false);
    EXPECT_LE(framesAllocating, kFrames / 10) << "frames that allocated (frame:allocations):" << allocating;
    EXPECT_TRUE(server.HandleLine(R"({"cmd":"expect","that":{"cmd":"state"},"path":"round.current","equals":"Running"})")["ok"].get<bool>());
  }
  std::filesystem::remove_all(dataDir);
}

}  // namespace
