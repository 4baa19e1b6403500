// Whole-process costs of the game: booting and quitting at once, and booting
// to the lobby home (wall time, CPU time and peak memory), and one autoplay
// runner, hunter and colour round (CPU time and game seconds per CPU second),
// headless; the start-up to the first frame rendered offscreen, and the peak
// memory of a runner round rendered offscreen. A first launch runs on a fresh
// data directory; a later launch ("Warm") on one a launch has filled (kept
// navmeshes, clips and rendered pictures).
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

extern char** environ;

namespace {

struct Run {
  double wallSeconds = 0;
  double cpuSeconds = 0;
  long peakKb = 0;
  double gameSeconds = 0;  // the game time of the last answer
  bool ok = false;
};

enum class Launch { First, Warm };
enum class Display { Headless, Offscreen };

std::filesystem::path DataDir() {
  return std::filesystem::temp_directory_path() / ("hideaway-bench-" + std::to_string(::getpid()));
}

// Plays a script in a new game process; the data directory stays for a later
// launch (each benchmark removes it when done).
Run PlayScript(const std::string& script, Launch launch = Launch::First, Display display = Display::Headless) {
  const std::string game = HIDEAWAY_EXECUTABLE;
  const auto dataDir = DataDir();
  if (launch == Launch::First) std::filesystem::remove_all(dataDir);
  std::filesystem::create_directories(dataDir);
  const std::string answers = (dataDir / "answers.jsonl").string();
  std::vector<std::string> args{game, "--headless", "--data-dir", dataDir.string(), "--script", script};
  if (display == Display::Offscreen) args.push_back("--offscreen");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, answers.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  Run run;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, game.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.peakKb = usage.ru_maxrss;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  posix_spawn_file_actions_destroy(&actions);
  // The time of the last answer that carries one.
  std::ifstream in(answers);
  for (std::string line; std::getline(in, line);) {
    const auto at = line.find("\"time\":");
    if (at != std::string::npos) run.gameSeconds = std::strtod(line.c_str() + at + 7, nullptr);
  }
  return run;
}

// Fills the data directory as a first launch of the script would.
void Warm(const std::string& script, Display display = Display::Headless) {
  PlayScript(script, Launch::First, display);
}

// A later launch first fills the data directory with warmScript (by default
// the script itself).
void Boot(benchmark::State& state, const std::string& script, Launch launch = Launch::First,
          Display display = Display::Headless, const std::string& warmScript = {}) {
  if (launch == Launch::Warm) Warm(warmScript.empty() ? script : warmScript, display);
  long peakKb = 0;
  double cpuSeconds = 0;
  for (auto _ : state) {
    const Run run = PlayScript(script, launch, display);
    if (!run.ok) {
      state.SkipWithError("the boot script failed");
      break;
    }
    state.SetIterationTime(run.wallSeconds);
    peakKb = std::max(peakKb, run.peakKb);
    cpuSeconds += run.cpuSeconds;
  }
  std::filesystem::remove_all(DataDir());
  state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024.0;
  // The process's own CPU time: steadier than wall time on a busy machine.
  state.counters["cpu_ms"] = benchmark::Counter(cpuSeconds * 1e3, benchmark::Counter::kAvgIterations);
}

void BootOnly(benchmark::State& state) { Boot(state, HIDEAWAY_BOOT_ONLY_SCRIPT); }
BENCHMARK(BootOnly)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BootToLobby(benchmark::State& state) { Boot(state, HIDEAWAY_BOOT_SCRIPT); }
BENCHMARK(BootToLobby)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BootOnlyWarm(benchmark::State& state) { Boot(state, HIDEAWAY_BOOT_ONLY_SCRIPT, Launch::Warm); }
BENCHMARK(BootOnlyWarm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The window's start-up on SDL's offscreen driver: GL context, pictures,
// clips made ahead, and one rendered frame.
void OffscreenFirstFrameWarm(benchmark::State& state) {
  Boot(state, HIDEAWAY_FIRST_FRAME_SCRIPT, Launch::Warm, Display::Offscreen);
}
BENCHMARK(OffscreenFirstFrameWarm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// A whole autoplay runner round rendered offscreen: its peak memory (peak_MB),
// at a first launch (the pictures made at boot) and a later one (read back).
void OffscreenRunnerRound(benchmark::State& state) {
  Boot(state, HIDEAWAY_ROUND_SCRIPT, Launch::First, Display::Offscreen);
}
BENCHMARK(OffscreenRunnerRound)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
void OffscreenRunnerRoundWarm(benchmark::State& state) {
  Boot(state, HIDEAWAY_LATER_ROUND_SCRIPT, Launch::Warm, Display::Offscreen, HIDEAWAY_ROUND_SCRIPT);
}
BENCHMARK(OffscreenRunnerRoundWarm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// One autoplay round after the boot: the process's CPU time, and how many
// seconds of game time it plays per CPU second. A later launch first fills
// the data directory with warmScript.
void AutoplayRound(benchmark::State& state, const std::string& script, Launch launch = Launch::First,
                   const std::string& warmScript = {}) {
  if (launch == Launch::Warm) Warm(warmScript);
  double gamePerCpu = 0;
  for (auto _ : state) {
    const Run run = PlayScript(script, launch);
    if (!run.ok) {
      state.SkipWithError("the round script failed");
      break;
    }
    state.SetIterationTime(run.cpuSeconds);
    gamePerCpu = run.gameSeconds / run.cpuSeconds;
  }
  std::filesystem::remove_all(DataDir());
  state.counters["game_s_per_cpu_s"] = gamePerCpu;
}

void AutoplayRunnerRound(benchmark::State& state) { AutoplayRound(state, HIDEAWAY_ROUND_SCRIPT); }
BENCHMARK(AutoplayRunnerRound)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
void AutoplayRunnerRoundWarm(benchmark::State& state) {
  AutoplayRound(state, HIDEAWAY_LATER_ROUND_SCRIPT, Launch::Warm, HIDEAWAY_ROUND_SCRIPT);
}
BENCHMARK(AutoplayRunnerRoundWarm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void AutoplayHunterRound(benchmark::State& state) { AutoplayRound(state, HIDEAWAY_HUNTER_ROUND_SCRIPT); }
BENCHMARK(AutoplayHunterRound)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
void AutoplayColourRound(benchmark::State& state) { AutoplayRound(state, HIDEAWAY_COLOUR_ROUND_SCRIPT); }
BENCHMARK(AutoplayColourRound)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
