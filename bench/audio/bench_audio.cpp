// Mixing cost: one second of audio with 8 sources playing (the lobby tune and
// seven effects looping, two of them pitched), mixed in frames of 1/60 s as the
// frame hook does. Target: under 2 ms of CPU per second of audio.
// Also the start-up cost of synthesising every shipped clip.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

const std::filesystem::path kSounds = std::filesystem::path(HIDEAWAY_SOURCE_DIR) / "content/sounds";

void MixOneSecondWithEightSources(benchmark::State& state) {
  engine::Runtime runtime;
  auto& mixer = runtime.Subsystem<engine::AudioMixer>();
  mixer.AddGroup("Music", "MusicSettings");
  mixer.AddGroup("FX", "FXSettings");
  mixer.SetClips(
      std::make_shared<engine::ClipLibrary>(engine::ClipLibrary::Load(kSounds, engine::AudioMixer::kSampleRate)));
  const std::vector<std::string> clips{"LobbyHomeBGM", "Footstep",  "RoundWin",  "Transform",
                                       "Scan",         "GetCaught", "HunterWin", "CoinCollect"};
  for (std::size_t i = 0; i < clips.size(); ++i) {
    auto& source =
        engine::GameObject::Create(clips[i]).AddComponent<engine::AudioSource>(clips[i], i == 0 ? "Music" : "FX");
    source.SetLoop(true);
    if (i % 4 == 3) source.SetPitch(1.1f);
    source.Play();
  }
  constexpr std::size_t kFrames = engine::AudioMixer::kSampleRate / 60;
  std::vector<float> block(kFrames);
  for (auto _ : state) {
    for (int frame = 0; frame < 60; ++frame) {
      mixer.Mix(block);
      benchmark::DoNotOptimize(block.data());
    }
  }
  state.SetLabel("per second of audio");
}
BENCHMARK(MixOneSecondWithEightSources)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly();

void SynthesiseShippedClips(benchmark::State& state) {
  for (auto _ : state) engine::ClipLibrary::Load(kSounds, engine::AudioMixer::kSampleRate).SynthesiseAll();
}
BENCHMARK(SynthesiseShippedClips)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
