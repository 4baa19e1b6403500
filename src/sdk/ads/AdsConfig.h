#pragma once
// The ad settings: the app-open ad units, the mediation's application key, the remote switch of
// backup interstitials and the stored advertising consent. Header-only (its own target,
// sdk_ads_config).
#include <string_view>

#include "services/firebase/RemoteConfigDefaults.h"

namespace sdk {

struct AdsConfig {
  // App-open ad units of the house network, tried in tier order.
  static constexpr std::string_view ID_TIER_1 = "house/app-open/tier-1";
  static constexpr std::string_view ID_TIER_2 = "house/app-open/tier-2";
  static constexpr std::string_view ID_TIER_3 = "house/app-open/tier-3";
  static constexpr std::string_view ironSourceAppKey = "hideaway-house-ads";

  static constexpr std::string_view InterBackupRemoteConfigKey = services::RemoteConfigDefaults::InterBackupKey;
  static constexpr bool InterBackupDefaultValue = services::RemoteConfigDefaults::InterBackupValue;

  // Seconds the loading screen waits before it first offers an app-open ad.
  static constexpr int CONST_TIME_WAIT_FOR_SHOW_FIRST_AOA = 5;

  // The player's advertising consent, written by the consent popup: 1 agreed, 2 declined; a
  // missing key counts as agreed.
  static constexpr std::string_view CONSENT_KEY = "IronSource_Consent";
  static constexpr int CONSENT_AGREED = 1;
  static constexpr int CONSENT_DECLINED = 2;
};

}  // namespace sdk
