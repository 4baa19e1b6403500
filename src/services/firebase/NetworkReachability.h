#pragma once
// NetworkReachability: whether the device reports a network connection. Online unless the
// game was started offline or the automation protocol switched the network off. One per
// runtime (Get()); the platform-service start-up polls it (FirebaseService).
#include "engine/core/Runtime.h"

namespace services {

class NetworkReachability {
 public:
  explicit NetworkReachability(engine::Runtime&) {}
  static NetworkReachability& Get() { return engine::Runtime::Current().Subsystem<NetworkReachability>(); }

  bool IsReachable() const { return _reachable; }
  void SetReachable(bool reachable) { _reachable = reachable; }

 private:
  bool _reachable = true;
};

}  // namespace services
