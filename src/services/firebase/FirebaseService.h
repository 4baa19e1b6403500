#pragma once
// FirebaseService: brings up the platform services (analytics and remote config) once the device
// is online, and publishes in IsConnected whether they are ready. A persistent singleton; its
// creation starts the check: every second (real time) until the network is reachable, then the
// SDK's dependency check; when that succeeds it creates the remote-config service. IsConnected
// turns true once, after the first successful check, and never back; a failed check leaves the
// services off for the run. The user-event log delivers events only while IsConnected is true.
#include <memory>
#include <string_view>

#include "engine/rx/ReactiveProperty.h"
#include "services/firebase/FirebaseRemoteConfigService.h"
#include "services/singleton/Singleton.h"

namespace services {

class FirebaseService : public GameSingleton<FirebaseService> {
  ENGINE_COMPONENT(services::FirebaseService)

 public:
  engine::ReactiveProperty<bool> IsConnected{false};

  // The device reports a network (NetworkReachability).
  static bool InternetAvailable();
  // The remote-config value of key. Before the remote-config service exists this logs
  // "Must Init Firebase Remote Config" and gives an empty value (read as false).
  RemoteConfigValue GetRemoteConfigByKey(std::string_view key) const;

  void OnAwake() override;

 private:
  engine::Routine InitService();
  engine::Routine CheckAndFixDependenciesAsync();

  bool _fixResult = false;
  std::unique_ptr<FirebaseRemoteConfigService> _remoteConfigService;
};

}  // namespace services
