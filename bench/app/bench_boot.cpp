// Whole-process cost of booting the headless game to the lobby home and
// quitting: wall time per run and the process's peak memory.
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

extern char** environ;

namespace {

void BootToLobby(benchmark::State& state) {
  const std::string game = HIDEAWAY_EXECUTABLE;
  const std::string script = HIDEAWAY_BOOT_SCRIPT;
  long peakKb = 0;
  for (auto _ : state) {
    const auto dataDir = std::filesystem::temp_directory_path() / ("hideaway-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    std::vector<std::string> args{game, "--headless", "--data-dir", dataDir.string(), "--script", script};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, game.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("cannot start the game");
      break;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    std::filesystem::remove_all(dataDir);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the boot script failed");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    peakKb = std::max(peakKb, usage.ru_maxrss);
  }
  state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024.0;
}

BENCHMARK(BootToLobby)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
