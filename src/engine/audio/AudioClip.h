#pragma once
// AudioClip: a mono sound in memory, samples in -1..1 at sampleRate.
// ClipFormat: what is known of a clip before its samples are made.
#include <cstddef>
#include <vector>

namespace engine {

struct AudioClip {
  int sampleRate = 48000;
  std::vector<float> samples;

  double length() const { return static_cast<double>(samples.size()) / sampleRate; }
};

struct ClipFormat {
  int sampleRate = 48000;
  std::size_t frames = 0;

  double length() const { return static_cast<double>(frames) / sampleRate; }
};

}  // namespace engine
