// round_workload [--runners N] [--agents N] [--frames N] [--seed N] [--navmesh-dir DIR]:
// runs the synthetic round and prints its frames, trigger entries, CPU time and
// peak memory. With --navmesh-dir the baked room is kept there, as the game
// keeps its rooms in its data directory: a later run reads it instead of
// baking it again.
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "RoundWorkload.h"
#include "engine/nav/NavMeshCache.h"

namespace {

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec); };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

int Usage() {
  std::fprintf(stderr,
               "usage: round_workload [--runners N] [--agents N] [--frames N] [--seed N] [--navmesh-dir DIR]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bench::RoundWorkloadOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (i + 1 >= argc) return Usage();
    if (flag == "--navmesh-dir") {
      engine::NavMeshCache::Shared().SetFolder(argv[++i]);
      continue;
    }
    char* end = nullptr;
    const long value = std::strtol(argv[++i], &end, 10);
    if (*end != '\0' || value < 0 || value > 100000) return Usage();
    if (flag == "--runners")
      options.runners = static_cast<int>(value);
    else if (flag == "--agents")
      options.agents = static_cast<int>(value);
    else if (flag == "--frames")
      options.frames = static_cast<int>(value);
    else if (flag == "--seed")
      options.seed = static_cast<uint32_t>(value);
    else
      return Usage();
  }
  const double start = CpuSeconds();
  const bench::RoundWorkloadResult result = bench::RunRoundWorkload(options);
  const double cpu = CpuSeconds() - start;
  if (!result.navMeshBaked) std::fprintf(stderr, "round_workload: the room has no navigation mesh\n");
  std::printf(
      "runners %d agents %d frames %llu fixed_steps %llu trigger_entries %llu cpu_s %.3f "
      "us_per_runner_step %.2f peak_rss_mb %.1f\n",
      options.runners, options.agents, static_cast<unsigned long long>(result.frames),
      static_cast<unsigned long long>(result.fixedSteps), static_cast<unsigned long long>(result.triggerEntries), cpu,
      result.fixedSteps && options.runners ? 1e6 * cpu / static_cast<double>(result.fixedSteps) / options.runners : 0.0,
      static_cast<double>(PeakKilobytes()) / 1024);
  return result.navMeshBaked ? 0 : 1;
}
