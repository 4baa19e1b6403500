/*
 * Builds the whole WAV image in memory, a 44-byte header and then the samples, and writes it to
 * disk in one call. Each Put call appends to the same buffer, so the order of the calls is the
 * layout of the file.
 */
#include "engine/audio/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

// WAV is little-endian whatever the machine.
void PutLittleEndian(std::vector<char>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

void PutTag(std::vector<char>& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

void WriteWav(const std::filesystem::path& path, std::span<const float> samples, int sampleRate) {
  constexpr int kBytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  std::vector<char> file;
  file.reserve(44 + dataBytes);
  PutTag(file, "RIFF");
  // The RIFF size leaves out its own 8-byte chunk header, hence 36 and not 44: 1000 samples make
  // 2000 data bytes and 2036 here.
  PutLittleEndian(file, 36 + dataBytes, 4);
  PutTag(file, "WAVE");
  PutTag(file, "fmt ");
  PutLittleEndian(file, 16, 4);  // size of the format chunk
  PutLittleEndian(file, 1, 2);   // PCM
  PutLittleEndian(file, 1, 2);   // mono
  PutLittleEndian(file, static_cast<std::uint32_t>(sampleRate), 4);
  PutLittleEndian(file, static_cast<std::uint32_t>(sampleRate * kBytesPerSample), 4);  // bytes per second
  PutLittleEndian(file, kBytesPerSample, 2);                                           // bytes per frame
  PutLittleEndian(file, 8 * kBytesPerSample, 2);                                       // bits per sample
  PutTag(file, "data");
  PutLittleEndian(file, dataBytes, 4);
  for (float sample : samples) {
    // Clamping first keeps the rounded result within -32767..32767, so the narrowing cannot
    // overflow; 0.5 becomes 16384.
    const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767));
    // Going through uint16_t keeps the two's complement bits: -1 is stored as ff ff.
    PutLittleEndian(file, static_cast<std::uint16_t>(value), 2);
  }

  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(file.data(), static_cast<std::streamsize>(file.size()));
  // A failed open also ends up here, since writing to a failed stream leaves it failed.
  if (!out) throw std::runtime_error("cannot write the WAV file '" + path.string() + "'");
}

}  // namespace engine
