#pragma once
// SilentAudioDevice: the headless device. Nothing is heard, but the mix is
// made all the same and its latest seconds are kept, so tests and tools can
// measure what the player would hear (RMS) or save it (WriteWav).
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class SilentAudioDevice final : public AudioDevice {
 public:
  explicit SilentAudioDevice(double keepSeconds = 1);

  void Write(std::span<const float> frames) override;

  // The last `seconds` of output, oldest first (less when less was written or kept).
  std::vector<float> Recent(double seconds) const;
  // The root mean square of Recent(seconds); 0 when nothing was written.
  float RecentRms(double seconds) const;
  // Frames written since the device was made.
  std::uint64_t framesWritten() const { return m_framesWritten; }

 private:
  std::vector<float> m_ring;
  std::size_t m_next = 0;  // where the next frame goes
  std::uint64_t m_framesWritten = 0;
};

}  // namespace engine
