// A steady frame of a round's running phase, in each mode (the runners
// running, the hunter seeking, the colour round's green and red lights),
// allocates nothing on the heap: this test binary counts every allocation
// made while the frames run (support/CountingNew.h). Frames
// where something happens (a bot reaches its spot and turns into its item, a
// runner enters a trigger, the hunter unmasks an item) may allocate as they
// change the scene; a frame where the characters only move must not, so that
// nothing is allocated frame after frame.
// STEADY_TRACE=1 prints a backtrace of every allocation counted.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "app/control/ControlServer.h"
#include "engine/core/Log.h"
#include "support/CountingNew.h"

namespace {

// A running phase of a round and the lines that bring a fresh game to it,
// past the mode's tutorial, the ads loaded.
struct RunningPhase {
  const char* name;
  std::vector<const char*> lines;
  const char* roundState;  // the round's state all through the frames counted
};
void PrintTo(const RunningPhase& phase, std::ostream* out) { *out << phase.name; }

const std::vector<const char*> kToTheLobby{
    R"({"cmd":"ads","fill":false})",
    R"({"cmd":"wait","for":{"active":"PopupGDPR"},"timeout":1})",
    R"({"cmd":"tap","path":"PopupGDPR/Panel/BtnAgree"})",
    R"({"cmd":"wait","for":{"game":"LobbyHome"},"timeout":10})",
    R"({"cmd":"prefs","op":"set","key":"IsTutorialDone","type":"int","value":1})",
    R"({"cmd":"prefs","op":"set","key":"IsTutorialColorDone","type":"int","value":1})",
    R"({"cmd":"ads","fill":true})",
    R"({"cmd":"advance","seconds":5})",
};

std::vector<RunningPhase> Phases() {
  return {
      // The player runs through the room, the bots are on their way, the clock counts.
      {"RunnerRunning",
       {R"({"cmd":"fire","machine":"game","trigger":"LoadGameRound","arg":"Game"})",
        R"({"cmd":"wait","for":{"round":"WaitingStart"},"timeout":10})", R"({"cmd":"joystick","x":0.6,"y":0.8})",
        R"({"cmd":"wait","for":{"round":"Running"},"timeout":1})", R"({"cmd":"advance","seconds":1})"},
       "Running"},
      // The hunter walks the room looking for the hidden runners.
      {"HunterSeeking",
       {R"({"cmd":"fire","machine":"game","trigger":"LoadGameRound","arg":"HunterGame"})",
        R"({"cmd":"wait","for":{"round":"ReadyToStart"},"timeout":10})", R"({"cmd":"joystick","x":0.3,"y":1})",
        R"({"cmd":"wait","for":{"round":"Seeking"},"timeout":1})", R"({"cmd":"advance","seconds":1})"},
       "Seeking"},
      // The runners run for the win area at the green light.
      {"ColourGreenLight",
       {R"({"cmd":"fire","machine":"game","trigger":"LoadGameRound","arg":"ColorRunnerGame"})",
        R"({"cmd":"wait","for":{"round":"WaitingStart"},"timeout":15})",
        R"({"cmd":"fire","machine":"round","trigger":"StartRun"})", R"({"cmd":"joystick","x":0.2,"y":1})",
        R"({"cmd":"advance","seconds":1})"},
       "GreenLight"},
      // Everyone stands still at the red light while the hunter looks.
      {"ColourRedLight",
       {R"({"cmd":"fire","machine":"game","trigger":"LoadGameRound","arg":"ColorRunnerGame"})",
        R"({"cmd":"wait","for":{"round":"WaitingStart"},"timeout":15})",
        R"({"cmd":"fire","machine":"round","trigger":"StartRun"})",
        R"({"cmd":"fire","machine":"round","trigger":"TurnOnYellowLight"})",
        R"({"cmd":"wait","for":{"round":"RedLight"},"timeout":5})", R"({"cmd":"advance","seconds":0.2})"},
       "RedLight"},
  };
}

class SteadyFrame : public testing::TestWithParam<RunningPhase> {};

TEST_P(SteadyFrame, ARunningRoundFrameAllocatesNothing) {
  const RunningPhase& phase = GetParam();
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
    std::vector<const char*> lines = kToTheLobby;
    lines.insert(lines.end(), phase.lines.begin(), phase.lines.end());
    for (const char* line : lines) {
      const auto answer = server.HandleLine(line);
      ASSERT_TRUE(answer["ok"].get<bool>()) << line << " -> " << answer.dump();
    }
    // Half a second to two seconds of the phase.
    const int frames = std::string_view(phase.roundState) == "RedLight" ? 30 : 120;
    std::string allocating;  // "frame: allocations" of each frame that allocated
    int framesAllocating = 0;
    test::CountAllocations(true);
    for (int frame = 0; frame < frames; ++frame) {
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
    EXPECT_LE(framesAllocating, frames / 10) << "frames that allocated (frame:allocations):" << allocating;
    const auto still = server.HandleLine(nlohmann::json{
        {"cmd", "expect"},
        {"that", {{"cmd", "state"}}},
        {"path", "round.current"},
        {"equals", phase.roundState}}.dump());
    EXPECT_TRUE(still["ok"].get<bool>()) << "the frames counted left the phase: " << still.dump();
  }
  std::filesystem::remove_all(dataDir);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, SteadyFrame, testing::ValuesIn(Phases()),
                         [](const testing::TestParamInfo<RunningPhase>& phase) {
                           return std::string(phase.param.name);
                         });

}  // namespace
