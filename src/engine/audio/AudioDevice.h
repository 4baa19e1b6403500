#pragma once
// AudioDevice: where the mixer's output goes. Once per frame the mixer mixes
// the audio of the game time that frame took and writes it here, so sound
// follows the game clock: it stops while time is stopped and runs as fast as
// a headless clock does. Main thread only.
#include <span>

namespace engine {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // The next frames of the mix, mono, at AudioMixer::kSampleRate, in -1..1.
  virtual void Write(std::span<const float> frames) = 0;
};

}  // namespace engine
