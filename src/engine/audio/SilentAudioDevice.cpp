/*
 * Keeps the newest output in a ring of fixed size: Write copies over the oldest frames and moves
 * m_next on, Recent unrolls the ring into a plain vector, and RecentRms measures that copy.
 * m_framesWritten counts on past the ring's size, and stops Recent from returning frames not yet
 * written.
 */
#include "engine/audio/SilentAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace engine {

SilentAudioDevice::SilentAudioDevice(int sampleRate, double keepSeconds)
    : m_sampleRate(sampleRate),
      m_ring(std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(keepSeconds * sampleRate)))) {}

void SilentAudioDevice::Write(std::span<const float> frames) {
  m_framesWritten += frames.size();
  if (frames.size() > m_ring.size()) frames = frames.last(m_ring.size());
  // At most two rounds: with 8000 slots and m_next at 7900, 300 frames go 100 to the end and 200
  // to the start.
  while (!frames.empty()) {
    const std::size_t run = std::min(frames.size(), m_ring.size() - m_next);
    std::copy_n(frames.begin(), run, m_ring.begin() + static_cast<std::ptrdiff_t>(m_next));
    m_next = (m_next + run) % m_ring.size();
    frames = frames.subspan(run);
  }
}

std::vector<float> SilentAudioDevice::Recent(double seconds) const {
  const auto wanted = static_cast<std::uint64_t>(std::llround(std::max(seconds, 0.0) * m_sampleRate));
  const auto count =
      static_cast<std::size_t>(std::min({wanted, m_framesWritten, static_cast<std::uint64_t>(m_ring.size())}));
  std::vector<float> recent(count);
  // Adding the size first keeps the unsigned subtraction from wrapping: m_next 100, count 300 and
  // size 8000 start at 7800.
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
