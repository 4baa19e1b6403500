// Steady state over long play, on the real game played by the soak's
// autoplay rounds (src/app/soak): resident memory round after round, and the
// CPU time of every frame of whole rounds (lobby, round, result panels),
// headless and with the renderer offscreen at 540 x 960. Each benchmark runs
// once on a fresh data directory; the figures are its counters:
//   BM_ResidentMemoryOverRounds: 100 rounds of each mode, played in turn;
//     rssFirstRoundsMB once each mode has played its first round, rssLastMB
//     after the last, growthMB between them (the target: under 2 MB).
//   BM_FrameCpu/Headless, BM_FrameCpu/Offscreen: p50Ms, p99Ms and maxMs of
//     the main thread's CPU time per frame (targets: p99 under 4 ms headless,
//     under 8 ms offscreen), and, offscreen, p99WallMs of whole frames with
//     the GL work finished (a software GL renders on other threads).
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/soak/Soak.h"
#include "engine/core/Log.h"

namespace {

std::filesystem::path FreshDataDir(const char* what) {
  auto dir = std::filesystem::temp_directory_path() /
             ("hideaway-bench-" + std::string(what) + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  return dir;
}

app::SoakOptions Rounds(int rounds, const std::filesystem::path& dataDir, bool offscreen) {
  app::SoakOptions options;
  options.rounds = rounds;
  options.dataDir = dataDir;
  options.contentDir = std::filesystem::path(HIDEAWAY_SOURCE_DIR) / "content";
  options.offscreen = offscreen;
  return options;
}

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double Seconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  const auto k = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(k), values.end());
  return values[k];
}

void BM_ResidentMemoryOverRounds(benchmark::State& state) {
  const auto dataDir = FreshDataDir("memory");
  engine::Log::SetStderr(false);
  for (auto _ : state) {
    std::vector<double> rss;
    std::vector<std::string> faults;
    constexpr int kModes = 3;  // the soak plays runner, hunter and colour rounds in turn
    {
      app::Soak soak(Rounds(kModes * static_cast<int>(state.range(0)), dataDir, false));
      std::ostringstream progress;
      faults = soak.Run(progress, [&](int) { rss.push_back(ResidentMegabytes()); });
    }
    if (!faults.empty() || rss.size() < kModes) {
      state.SkipWithError(faults.empty() ? "too few rounds were played" : faults.front().c_str());
      break;
    }
    const double afterFirstRounds = rss[kModes - 1];
    state.counters["rssFirstRoundsMB"] = afterFirstRounds;
    state.counters["rssLastMB"] = rss.back();
    state.counters["growthMB"] = rss.back() - afterFirstRounds;
    state.counters["peakMB"] = *std::max_element(rss.begin(), rss.end());
  }
  std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_ResidentMemoryOverRounds)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);

void BM_FrameCpu(benchmark::State& state, bool offscreen) {
  const auto dataDir = FreshDataDir(offscreen ? "frames-offscreen" : "frames-headless");
  engine::Log::SetStderr(false);
  for (auto _ : state) {
    std::vector<double> cpu, wall;
    std::vector<std::string> faults;
    {
      app::Soak soak(Rounds(static_cast<int>(state.range(0)), dataDir, offscreen));
      // From the end of one frame to the end of the next: the whole frame,
      // a pending scene load included.
      double lastCpu = Seconds(CLOCK_THREAD_CPUTIME_ID), lastWall = Seconds(CLOCK_MONOTONIC);
      soak.OnEveryFrame([&] {
        if (offscreen) glFinish();
        const double nowCpu = Seconds(CLOCK_THREAD_CPUTIME_ID), nowWall = Seconds(CLOCK_MONOTONIC);
        cpu.push_back((nowCpu - lastCpu) * 1000);
        wall.push_back((nowWall - lastWall) * 1000);
        lastCpu = nowCpu;
        lastWall = nowWall;
      });
      std::ostringstream progress;
      faults = soak.Run(progress);
    }
    if (!faults.empty()) {
      state.SkipWithError(faults.front().c_str());
      break;
    }
    state.counters["frames"] = static_cast<double>(cpu.size());
    state.counters["p50Ms"] = Percentile(cpu, 0.5);
    state.counters["p99Ms"] = Percentile(cpu, 0.99);
    state.counters["maxMs"] = *std::max_element(cpu.begin(), cpu.end());
    if (offscreen) state.counters["p99WallMs"] = Percentile(wall, 0.99);
  }
  std::filesystem::remove_all(dataDir);
}
BENCHMARK_CAPTURE(BM_FrameCpu, Headless, false)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_FrameCpu, Offscreen, true)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
