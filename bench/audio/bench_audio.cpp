// Mixing cost: one second of audio with 8 sources playing (the lobby tune and
// seven effects looping, two of them pitched), mixed by the frame hook in
// frames of 1/60 s into the silent device, at the listening rate and at the
// headless one. Target: under 2 ms of CPU per second of audio.
// Also the start-up cost of synthesising every shipped clip, and the lobby
// tune alone (what a headless boot pays), at both rates: CPU time of the
// whole process, the synthesiser's threads included.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

const std::filesystem::path kSounds = std::filesystem::path(HIDEAWAY_SOURCE_DIR) / "content/sounds";

// The rate the player listens at and the headless one.
void AtBothRates(benchmark::internal::Benchmark* b) {
  b->Arg(engine::AudioMixer::kListeningSampleRate)->Arg(engine::SilentAudioDevice::kSampleRate);
}

// A start-up cost: CPU time of the whole process, the synthesiser's threads included.
void AsStartUpCost(benchmark::internal::Benchmark* b) {
  b->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
}

void MixOneSecondWithEightSources(benchmark::State& state) {
  const auto rate = static_cast<int>(state.range(0));
  engine::Runtime runtime;
  auto& mixer = runtime.Subsystem<engine::AudioMixer>();
  mixer.AddGroup("Music", "MusicSettings");
  mixer.AddGroup("FX", "FXSettings");
  const auto clips = std::make_shared<const engine::ClipLibrary>(engine::ClipLibrary::Load(kSounds, rate));
  mixer.SetClips(clips);
  mixer.SetDevice(std::make_unique<engine::SilentAudioDevice>(rate));
  const std::vector<std::string> names{"LobbyHomeBGM", "Footstep",  "RoundWin",  "Transform",
                                       "Scan",         "GetCaught", "HunterWin", "CoinCollect"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    clips->Find(names[i]);  // made ahead, not by the first frame measured
    auto& source =
        engine::GameObject::Create(names[i]).AddComponent<engine::AudioSource>(names[i], i == 0 ? "Music" : "FX");
    source.SetLoop(true);
    if (i % 4 == 3) source.SetPitch(1.1f);
    source.Play();
  }
  for (auto _ : state)
    for (int frame = 0; frame < 60; ++frame) runtime.RunFrame(1.0 / 60);
  state.SetLabel("per second of audio");
}
BENCHMARK(MixOneSecondWithEightSources)
    ->Apply(AtBothRates)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly();

void SynthesiseShippedClips(benchmark::State& state) {
  const auto rate = static_cast<int>(state.range(0));
  for (auto _ : state) engine::ClipLibrary::Load(kSounds, rate).SynthesiseAll();
}
BENCHMARK(SynthesiseShippedClips)->Apply(AtBothRates)->Apply(AsStartUpCost);

// What a later launch of the window does instead: every clip read back from
// the cache folder the first launch filled.
void ReadKeptShippedClips(benchmark::State& state) {
  const auto rate = static_cast<int>(state.range(0));
  const auto folder = std::filesystem::temp_directory_path() / ("hideaway-bench-clips-" + std::to_string(::getpid()));
  auto load = [&] {
    engine::ClipLibrary clips = engine::ClipLibrary::Load(kSounds, rate);
    clips.SetCacheFolder(folder);
    clips.SynthesiseAll();
  };
  load();
  for (auto _ : state) load();
  std::filesystem::remove_all(folder);
}
BENCHMARK(ReadKeptShippedClips)->Arg(engine::AudioMixer::kListeningSampleRate)->Apply(AsStartUpCost);

void SynthesiseLobbyTune(benchmark::State& state) {
  const auto rate = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(engine::ClipLibrary::Load(kSounds, rate).Find("LobbyHomeBGM"));
}
BENCHMARK(SynthesiseLobbyTune)->Apply(AtBothRates)->Apply(AsStartUpCost);

}  // namespace
