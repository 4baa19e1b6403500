/*
 * Times one float write at a time to a store opened in a temporary folder and already holding 50
 * integer keys. The store is closed before its folder is deleted.
 */
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

// One committed SetFloat, as the settings slider writes while it is dragged.
void BM_PrefsSetFloat(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / ("hideaway-bench-prefs-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  if (!engine::Prefs::Open(folder / "prefs.db")) {
    state.SkipWithError("cannot open the store");
    return;
  }
  for (int i = 0; i < 50; ++i) engine::Prefs::SetInt("Key" + std::to_string(i), i);

  float volume = 0.0f;
  for (auto _ : state) {
    // Climbs by 0.01 and drops back to 0 once it reaches 1, so no write repeats the value before
    // it.
    volume = volume >= 1.0f ? 0.0f : volume + 0.01f;
    engine::Prefs::SetFloat("MusicVolume", volume);
  }
  engine::Prefs::Close();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PrefsSetFloat);

}  // namespace
