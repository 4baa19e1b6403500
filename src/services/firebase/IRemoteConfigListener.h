#pragma once
// IRemoteConfigListener: a behaviour that reads remote-config values once they have been fetched
// (the ad manager's backup-interstitial switch). When a fetch completes, whether it succeeded or
// not, the remote-config service calls every active one on the main thread; finding them among
// the loaded objects keeps the platform services from depending on the modules that read them.
namespace services {

class IRemoteConfigListener {
 public:
  virtual ~IRemoteConfigListener() = default;
  virtual void OnRemoteConfigFetched() = 0;
};

}  // namespace services
