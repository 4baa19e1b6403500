/*
 * Starts a remote-config fetch on construction and tells listeners when it ends; PlatformSdk holds
 * the values.
 */
#include "services/firebase/FirebaseRemoteConfigService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "services/firebase/IRemoteConfigListener.h"
#include "services/firebase/RemoteConfigDefaults.h"

namespace services {

FirebaseRemoteConfigService::FirebaseRemoteConfigService() {
  // Must precede the fetch, which checks remote values' types against these defaults.
  PlatformSdk::Get().SetDefaults(
      {{std::string(RemoteConfigDefaults::InterBackupKey), RemoteConfigDefaults::InterBackupValue}});
  FetchDataAsync();
}

void FirebaseRemoteConfigService::FetchDataAsync() {
  engine::Log::Info("Fetching data...");
  auto task = PlatformSdk::Get().FetchAndActivateAsync();
  // Attached in time because tasks complete on a later frame; captures nothing, so it can outlive
  // this object.
  task->continuation = [] {
    for (IRemoteConfigListener* listener : engine::FindObjectsOfType<IRemoteConfigListener>())
      listener->OnRemoteConfigFetched();
  };
}

RemoteConfigValue FirebaseRemoteConfigService::GetValue(std::string_view key) const {
  // An unknown key gives null, which BooleanValue() reads as false.
  return PlatformSdk::Get().GetValue(key);
}

}  // namespace services
