/*
 * Runs start-up as one routine that waits for the network, awaits the dependency check and
 * publishes the outcome. The check hands its result over through _fixResult, which InitService
 * reads after the await.
 */
#include "services/firebase/FirebaseService.h"

#include "engine/core/Log.h"
#include "services/firebase/NetworkReachability.h"

namespace services {

bool FirebaseService::InternetAvailable() { return NetworkReachability::Get().IsReachable(); }

RemoteConfigValue FirebaseService::GetRemoteConfigByKey(std::string_view key) const {
  if (!_remoteConfigService) {
    engine::Log::Info("Must Init Firebase Remote Config");
    return {};
  }
  return _remoteConfigService->GetValue(key);
}

void FirebaseService::OnAwake() { StartRoutine(InitService()); }

engine::Routine FirebaseService::InitService() {
  do {
    // The wait comes before the first test, so start-up takes at least a second even when online.
    co_await engine::WaitForSecondsRealtime(1);
  } while (!InternetAvailable());
  co_await CheckAndFixDependenciesAsync();
  if (_fixResult) _remoteConfigService = std::make_unique<FirebaseRemoteConfigService>();
  // Published after the remote-config service is created, so code reacting to true can already
  // call GetRemoteConfigByKey.
  IsConnected.SetValue(_fixResult);
  engine::Log::Info(std::string("Firebase initialize : ") + (_fixResult ? "True" : "False"));
}

engine::Routine FirebaseService::CheckAndFixDependenciesAsync() {
  auto task = PlatformSdk::Get().CheckAndFixDependenciesAsync();
  while (!task->isCompleted) co_await engine::NextFrame();
  _fixResult = !task->isFaulted && task->result == DependencyStatus::Available;
}

}  // namespace services
