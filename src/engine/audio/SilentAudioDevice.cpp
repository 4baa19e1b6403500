#include "engine/audio/SilentAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"

namespace engine {

SilentAudioDevice::SilentAudioDevice(double keepSeconds)
    : m_ring(std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(keepSeconds * AudioMixer::kSampleRate)))) {}

void SilentAudioDevice::Write(std::span<const float> frames) {
  for (float frame : frames) {
    m_ring[m_next] = frame;
    m_next = (m_next + 1) % m_ring.size();
  }
  m_framesWritten += frames.size();
}

std::vector<float> SilentAudioDevice::Recent(double seconds) const {
  const auto wanted = static_cast<std::uint64_t>(std::llround(std::max(seconds, 0.0) * AudioMixer::kSampleRate));
  const std::size_t count = std::min({wanted, m_framesWritten, static_cast<std::uint64_t>(m_ring.size())});
  std::vector<float> recent(count);
  for (std::size_t i = 0; i < count; ++i) recent[i] = m_ring[(m_next + m_ring.size() - count + i) % m_ring.size()];
  return recent;
}

float SilentAudioDevice::RecentRms(double seconds) const {
  const std::vector<float> recent = Recent(seconds);
  if (recent.empty()) return 0;
  double sum = 0;
  for (float frame : recent) sum += static_cast<double>(frame) * frame;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(recent.size())));
}

}  // namespace engine
