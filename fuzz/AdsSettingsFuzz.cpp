// fuzz_ads_settings: libFuzzer writes each input as "ads.json" of a data
// directory and reads it as the house ad network does: a malformed file gives
// the defaults with a warning, and nothing ever throws.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/Log.h"
#include "sdk/ads/HouseAdSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path dir = [] {
    engine::Log::SetStderr(false);
    auto path = std::filesystem::temp_directory_path() / ("hideaway-fuzz-ads-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  std::ofstream(dir / std::string(sdk::HouseAdSettings::FILE_NAME), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  (void)sdk::HouseAdSettings::Load(dir);
  return 0;
}
