// fuzz_remote_config: libFuzzer writes each input as "remote-config.json" of a
// data directory and fetches it as the platform SDK does: a malformed file
// fails the fetch with a warning, the values from before stand, and nothing
// ever throws.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "sdk/ads/AdsConfig.h"
#include "services/firebase/PlatformSdk.h"

namespace {

struct Session {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("hideaway-fuzz-remote-" + std::to_string(::getpid()));
  engine::Runtime runtime;

  Session() {
    engine::Log::SetStderr(false);
    std::filesystem::create_directories(dir);
    services::PlatformSdk& sdk = services::PlatformSdk::Get();
    sdk.SetDataDirectory(dir);
    sdk.SetDefaults({{std::string(sdk::AdsConfig::InterBackupRemoteConfigKey), true}});
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Session& session = *new Session;  // never destroyed, like the game's own runtime at exit
  std::ofstream(session.dir / std::string(services::PlatformSdk::REMOTE_CONFIG_FILE),
                std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  const auto fetch = services::PlatformSdk::Get().FetchAndActivateAsync();
  for (int frame = 0; frame < 3; ++frame) session.runtime.RunFrame(1 / 60.0);
  (void)services::PlatformSdk::Get().GetValue(sdk::AdsConfig::InterBackupRemoteConfigKey).BooleanValue();
  return 0;
}
