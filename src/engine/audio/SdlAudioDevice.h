#pragma once
// SdlAudioDevice: the mix heard through the system's default output (SDL2),
// for a game with a window; headless runs never open one.
//
// It asks for AudioMixer::kListeningSampleRate and takes the rate the system
// grants (sampleRate()), so that the mix is made at the output's own rate; the
// mixer's frames are queued on the device (SDL converts them to what the
// hardware takes). A small cushion of silence is queued first, and again after
// the queue ran dry (a stall, or time stopped while the window was unfocused),
// so that the device never starves in the middle of a frame; when the queue
// has grown too long (the clocks drifted apart) new frames are dropped until
// it shortens, so latency stays bounded.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class SdlAudioDevice final : public AudioDevice {
 public:
  static constexpr double kCushionSeconds = 0.05;
  static constexpr double kMaximumQueueSeconds = 0.25;

  // Opens the default output, or logs a warning and returns nullptr when there
  // is none (no sound card, no audio server): the game then plays in silence.
  static std::unique_ptr<SdlAudioDevice> Open();
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  int sampleRate() const override { return m_sampleRate; }
  void Write(std::span<const float> frames) override;

 private:
  SdlAudioDevice(std::uint32_t device, int sampleRate) : m_device(device), m_sampleRate(sampleRate) {}

  std::uint32_t m_device;
  int m_sampleRate;
  std::vector<float> m_stereo;  // reused for each write
  bool m_failureReported = false;
};

}  // namespace engine
