// fuzz_sounds: libFuzzer feeds the reader of the sound recipes
// (content/sounds) and sizes the clip as the validation does. A faulty recipe
// must stop with a ContentError; the sanitizers report the rest.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/assets/ContentNode.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/Synth.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const engine::SoundRecipe recipe = engine::SoundRecipe::Read(
        engine::ContentNode::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json"));
    engine::Synth::Frames(recipe, engine::AudioMixer::kListeningSampleRate);
  } catch (const engine::ContentError&) {
  }
  return 0;
}
