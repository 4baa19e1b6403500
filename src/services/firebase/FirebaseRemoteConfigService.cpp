/*
 * Starts a fetch as soon as it is constructed and forwards reads to the platform SDK, which holds
 * the values.
 */
#include "services/firebase/FirebaseRemoteConfigService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "sdk/ads/AdsConfig.h"
#include "services/firebase/IRemoteConfigListener.h"

namespace services {

FirebaseRemoteConfigService::FirebaseRemoteConfigService() {
  // Defaults go in before the fetch because the SDK checks the type of fetched values against
  // them.
  PlatformSdk::Get().SetDefaults({{std::string(sdk::AdsConfig::InterBackupRemoteConfigKey),
                                   sdk::AdsConfig::InterBackupDefaultValue}});
  FetchDataAsync();
}

void FirebaseRemoteConfigService::FetchDataAsync() {
  engine::Log::Info("Fetching data...");
  auto task = PlatformSdk::Get().FetchAndActivateAsync();
  // Attaching the continuation after the call is in time, since tasks complete on a later frame.
  task->continuation = [] {
    for (IRemoteConfigListener* listener : engine::FindObjectsOfType<IRemoteConfigListener>())
      listener->OnRemoteConfigFetched();
  };
}

RemoteConfigValue FirebaseRemoteConfigService::GetValue(std::string_view key) const {
  return PlatformSdk::Get().GetValue(key);
}

}  // namespace services
