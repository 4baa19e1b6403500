// Cost of one Fire that makes a transition and runs one entry action (target: under 1 µs).
#include <benchmark/benchmark.h>

#include <string_view>

#include "engine/fsm/StateMachine.h"

namespace {

enum class Side { Left, Right };
enum class Move { Flip };

std::string_view ToString(Side side) { return side == Side::Left ? "Left" : "Right"; }
std::string_view ToString(Move) { return "Flip"; }

void BM_FireTransitionWithEntryAction(benchmark::State& state) {
  engine::StateMachine<Side, Move> machine(Side::Left);
  int entries = 0;
  machine.Configure(Side::Left).Permit(Move::Flip, Side::Right).OnEntry([&] { ++entries; });
  machine.Configure(Side::Right).Permit(Move::Flip, Side::Left).OnEntry([&] { ++entries; });

  for (auto _ : state) {
    machine.Fire(Move::Flip);
  }
  benchmark::DoNotOptimize(entries);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FireTransitionWithEntryAction);

}  // namespace
