#pragma once
// The remote-config keys the game reads, with the value each has until a fetch
// brings another. The remote-config service registers them before its first fetch.
#include <string_view>

namespace services {

struct RemoteConfigDefaults {
  // Whether backup interstitials are shown (the ads read it; see sdk::AdsConfig).
  static constexpr std::string_view InterBackupKey = "config_tarnwick_show_inter_backup";
  static constexpr bool InterBackupValue = false;
};

}  // namespace services
