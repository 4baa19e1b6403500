#pragma once
// Synth: renders a SoundRecipe into a clip at a sample rate.
//
// Each note of each layer is rendered on its own (oscillator or noise, then
// the filter, then the envelope and tremolo); a pitched note played again is
// rendered only once. Layers are rendered one after the other on the calling
// thread and summed; the echo runs over the sum; the clip is then scaled so
// that its peak is the recipe's peak level. A loop's tails (and echoes) wrap
// round to its start, so it joins without a seam. Square and saw waves are
// band-limited (polyBLEP).
//
// Deterministic: noise comes from the synthesiser's own seeded generator,
// never from the game's shared one, so a recipe always sounds the same.
#include <cstddef>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundRecipe.h"

namespace engine {

class Synth {
 public:
  // Part of the key of clips kept on disk: raise it whenever a change here
  // makes a recipe sound different, so that kept clips are made again.
  static constexpr int kVersion = 1;

  static AudioClip Render(const SoundRecipe& recipe, int sampleRate);
  // The length of the clip Render makes, in frames, without rendering it.
  static std::size_t Frames(const SoundRecipe& recipe, int sampleRate);
};

}  // namespace engine
