#pragma once
// SilentAudioDevice: the headless device. Nothing is heard, but the mix is
// made all the same and its latest seconds are kept, so tests and tools can
// measure what the player would hear (RMS) or save it (WriteWav).
//
// It mixes at a low rate by default: a headless run's clips are synthesised
// at its rate, and making and mixing them is most of the CPU time such a run
// spends on sound, in proportion to the rate. At 8000 Hz, the lowest common
// rate, every shipped sound keeps its length, rhythm, pitch and loudness
// (within 3 dB of the listening rate's); what is lost is what lies above
// 4 kHz: the hiss of hats and glitter, and the very top of the shimmer's
// arpeggio and of the scanner's sweep, which nobody hears headless.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class SilentAudioDevice final : public AudioDevice {
 public:
  static constexpr int kSampleRate = 8000;

  explicit SilentAudioDevice(int sampleRate = kSampleRate, double keepSeconds = 1);

  int sampleRate() const override { return m_sampleRate; }
  void Write(std::span<const float> frames) override;

  // The last `seconds` of output, oldest first (less when less was written or kept).
  std::vector<float> Recent(double seconds) const;
  // The root mean square of Recent(seconds); 0 when nothing was written.
  float RecentRms(double seconds) const;
  // Frames written since the device was made.
  std::uint64_t framesWritten() const { return m_framesWritten; }

 private:
  int m_sampleRate;
  std::vector<float> m_ring;
  std::size_t m_next = 0;  // where the next frame goes
  std::uint64_t m_framesWritten = 0;
};

}  // namespace engine
