// The frame loop's own cost: a frame over many trivial behaviours, and many
// routines resumed in one frame.
#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"

namespace {

class Spinner : public engine::Behaviour {
  ENGINE_COMPONENT(bench::Spinner)
  int turns = 0;

 protected:
  void Update() override { ++turns; }
};

// One frame with 10,000 behaviours that each do a trivial Update.
void BM_FrameOverTrivialBehaviours(benchmark::State& state) {
  engine::Runtime runtime;
  for (int i = 0; i < 10000; ++i) engine::GameObject::Create("Spinner").AddComponent<Spinner>();
  runtime.RunFrame(1.0 / 60);  // starts them all
  for (auto _ : state) runtime.RunFrame(1.0 / 60);
}
BENCHMARK(BM_FrameOverTrivialBehaviours)->Unit(benchmark::kMicrosecond);

class Host : public engine::Behaviour {
  ENGINE_COMPONENT(bench::Host)
};

engine::Routine Tick(int& ticks) {
  for (;;) {
    ++ticks;
    co_await engine::NextFrame();
  }
}

// One frame that resumes 10,000 routines waiting for the next frame.
void BM_ResumeRoutines(benchmark::State& state) {
  engine::Runtime runtime;
  auto& host = engine::GameObject::Create("Host").AddComponent<Host>();
  int ticks = 0;
  for (int i = 0; i < 10000; ++i) host.StartRoutine(Tick(ticks));
  for (auto _ : state) runtime.RunFrame(1.0 / 60);
  benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_ResumeRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
