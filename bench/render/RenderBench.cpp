// The renderer on a furnished room (40 props beyond the basic furniture) with
// a HUD, offscreen at 540 x 960: the CPU time of building and submitting a
// frame's draw lists (the render thread's CPU time; the previous frame is
// finished first so that no wait is timed; a software GL adds its vertex
// work to it, so buildMs, the draw-list build alone, is reported too), its
// draw calls, and whole frames per second on the software renderer. Run with
// --benchmark_repetitions=5 for medians.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <memory>

#include "TestScene.h"
#include "engine/core/Runtime.h"
#include "engine/gles/GlesRenderer.h"
#include "engine/platform/SdlPlatform.h"

namespace {

struct Stage {
  engine::Runtime runtime;
  std::unique_ptr<engine::SdlPlatform> platform;
  std::unique_ptr<engine::GlesRenderer> renderer;
  std::unique_ptr<test::TestRoom> room;
  std::unique_ptr<test::TestCanvas> canvas;

  bool Open(benchmark::State& state) {
    try {
      platform = std::make_unique<engine::SdlPlatform>(runtime, engine::WindowOptions{.offscreen = true});
      renderer = std::make_unique<engine::GlesRenderer>(runtime);
    } catch (const std::exception& e) {
      state.SkipWithError(e.what());
      return false;
    }
    room = std::make_unique<test::TestRoom>(40);
    canvas = std::make_unique<test::TestCanvas>();
    for (int i = 0; i < 3; ++i) Frame();  // meshes, textures, glyphs and sprites made
    return true;
  }
  void Frame() {
    runtime.RunFrame(1.0 / 60);
    renderer->Render(platform->drawableSize());
    platform->Present();
  }
};

void BM_RendererCpuPerFrame(benchmark::State& state) {
  Stage stage;
  if (!stage.Open(state)) return;
  double build = 0;
  for (auto _ : state) {
    stage.runtime.RunFrame(1.0 / 60);
    stage.renderer->Render(stage.platform->drawableSize());
    state.SetIterationTime(stage.renderer->stats().cpuMilliseconds / 1000);
    build += stage.renderer->stats().buildMilliseconds;
    glFinish();
    stage.platform->Present();
  }
  state.counters["buildMs"] = build / static_cast<double>(state.iterations());
  state.counters["drawCalls"] = stage.renderer->stats().drawCalls;
  state.counters["triangles"] = stage.renderer->stats().triangles;
}
BENCHMARK(BM_RendererCpuPerFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_OffscreenFrame(benchmark::State& state) {
  Stage stage;
  if (!stage.Open(state)) return;
  for (auto _ : state) {
    stage.Frame();
    glFinish();
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OffscreenFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
