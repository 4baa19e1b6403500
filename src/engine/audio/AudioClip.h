#pragma once
// AudioClip: a mono sound in memory, samples in -1..1 at sampleRate.
#include <vector>

namespace engine {

struct AudioClip {
  int sampleRate = 48000;
  std::vector<float> samples;

  double length() const { return static_cast<double>(samples.size()) / sampleRate; }
};

}  // namespace engine
