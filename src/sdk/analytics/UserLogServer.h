#pragma once
// UserLogServer: builds, on first use, the one IUserLog the game sends user events to, from the
// built-in server type: Firebase sends them to the analytics SDK, Debug writes them to the log
// (MockLogServer); with both flags, both get every event. The server lives for the process.
#include <memory>

#include "sdk/analytics/IUserLog.h"

namespace sdk {

class UserLogServer {
 public:
  enum ServerType : unsigned { Debug = 1, Firebase = 2 };

  static IUserLog& LogServer();

 private:
  static constexpr unsigned _serverType = Firebase;

  static std::unique_ptr<IUserLog> ServerFactory();
};

}  // namespace sdk
