#pragma once
// FirebaseRemoteConfigService: the game's remote configuration. Created once the platform services
// are up; it registers the game's defaults (the backup-interstitial switch, false), fetches and
// activates the remote values, and when the fetch completes, succeeded or not, tells every
// IRemoteConfigListener (the ad manager reads its switch then: the fetched value or the default).
#include <string_view>

#include "services/firebase/PlatformSdk.h"

namespace services {

class FirebaseRemoteConfigService {
 public:
  FirebaseRemoteConfigService();

  void FetchDataAsync();
  RemoteConfigValue GetValue(std::string_view key) const;
};

}  // namespace services
