#pragma once
// WriteWav: saves mono samples (-1..1) as a 16-bit PCM WAV file, to listen to
// or measure a clip or a mix (sox FILE -n stat). Samples outside -1..1 are
// clamped. Throws std::runtime_error naming the file when it cannot be written.
#include <filesystem>
#include <span>

namespace engine {

void WriteWav(const std::filesystem::path& path, std::span<const float> samples, int sampleRate);

}  // namespace engine
