#pragma once
// AudioDevice: where the mixer's output goes. Once per frame the mixer mixes
// the audio of the game time that frame took and writes it here, so sound
// follows the game clock: it stops while time is stopped and runs as fast as
// a headless clock does. The device's rate is the mixer's: the mix is made at
// it, and clips are best synthesised at it. Main thread only.
#include <span>

namespace engine {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Frames per second, fixed for the device's life.
  virtual int sampleRate() const = 0;
  // The next frames of the mix, mono, at sampleRate(), in -1..1.
  virtual void Write(std::span<const float> frames) = 0;
};

}  // namespace engine
