// The renderer on the real game: a runner round after the tutorial, offscreen
// at 540 x 960, while the player runs through the room under the HUD. Per
// frame: the renderer's CPU time (the previous frame is finished first; a
// software GL adds its vertex work to it, so buildMs, the draw-list build
// alone, is reported too), its draw calls (the most in any frame), and whole
// game frames per second (game, render and GL finished) on the software
// renderer. Each run boots its own game on a fresh data directory.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/control/ControlServer.h"
#include "engine/core/Log.h"

namespace {

struct RunningRound {
  std::filesystem::path dataDir =
      std::filesystem::temp_directory_path() / ("hideaway-bench-render-" + std::to_string(::getpid()));
  std::unique_ptr<app::GameApp> game;
  std::unique_ptr<app::ControlServer> server;

  ~RunningRound() {
    server.reset();
    game.reset();
    std::filesystem::remove_all(dataDir);
  }

  // Empty when the round could not be started (the step's answer otherwise).
  std::string Start() {
    std::filesystem::remove_all(dataDir);
    engine::Log::SetStderr(false);  // the game's lines stay in its log file
    app::Options options;
    options.headless = options.offscreen = true;
    options.dataDir = dataDir;
    options.contentDir = std::filesystem::path(HIDEAWAY_SOURCE_DIR) / "content";
    try {
      game = std::make_unique<app::GameApp>(options);
    } catch (const std::exception& e) {
      return e.what();
    }
    server = std::make_unique<app::ControlServer>(*game);
    for (const char* line : {
             R"({"cmd":"wait","for":{"active":"PopupGDPR"},"timeout":1})",
             R"({"cmd":"tap","path":"PopupGDPR/Panel/BtnAgree"})",
             R"({"cmd":"frames","count":1})",
             R"({"cmd":"prefs","op":"set","key":"IsTutorialDone","type":"int","value":1})",
             R"({"cmd":"restart"})",
             R"({"cmd":"ads","fill":false})",
             R"({"cmd":"wait","for":{"game":"LobbyHome"},"timeout":10})",
             R"({"cmd":"fire","machine":"game","trigger":"LoadGameRound","arg":"Game"})",
             R"({"cmd":"wait","for":{"round":"WaitingStart"},"timeout":10})",
             R"({"cmd":"joystick","x":0.6,"y":0.8})",
             R"({"cmd":"wait","for":{"round":"Running"},"timeout":1})",
             R"({"cmd":"advance","seconds":0.5})",
         }) {
      const auto answer = server->HandleLine(line);
      if (!answer["ok"].get<bool>()) return std::string(line) + " -> " + answer.dump();
    }
    return {};
  }
};

constexpr int kFrames = 300;  // five seconds of the run, well inside its clock

void BM_RunnerRoundRendererCpu(benchmark::State& state) {
  RunningRound round;
  if (const std::string failed = round.Start(); !failed.empty()) {
    state.SkipWithError(failed.c_str());
    return;
  }
  engine::GlesRenderer& renderer = *round.game->renderer();
  double build = 0;
  int draws = 0;
  for (auto _ : state) {
    glFinish();
    round.game->RunFrame();
    state.SetIterationTime(renderer.stats().cpuMilliseconds / 1000);
    build += renderer.stats().buildMilliseconds;
    draws = std::max(draws, renderer.stats().drawCalls);
  }
  state.counters["buildMs"] = build / static_cast<double>(state.iterations());
  state.counters["drawCalls"] = draws;
  state.counters["triangles"] = renderer.stats().triangles;
}
BENCHMARK(BM_RunnerRoundRendererCpu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kFrames);

void BM_RunnerRoundOffscreenFrame(benchmark::State& state) {
  RunningRound round;
  if (const std::string failed = round.Start(); !failed.empty()) {
    state.SkipWithError(failed.c_str());
    return;
  }
  for (auto _ : state) {
    round.game->RunFrame();
    glFinish();
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RunnerRoundOffscreenFrame)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(kFrames);

}  // namespace
