/*
 * Builds the server on the first LogServer call and returns that same object afterwards.
 */
#include "sdk/analytics/UserLogServer.h"

#include <vector>

#include "sdk/analytics/FirebaseLogServer.h"
#include "sdk/analytics/MockLogServer.h"
#include "sdk/analytics/MultiLogServer.h"

namespace sdk {

IUserLog& UserLogServer::LogServer() {
  // A function-local static is initialised once, even when threads make the first call together.
  static const std::unique_ptr<IUserLog> logServer = ServerFactory();
  return *logServer;
}

std::unique_ptr<IUserLog> UserLogServer::ServerFactory() {
  std::vector<std::unique_ptr<IUserLog>> serverList;
  // The flags are tested as bits: with 2, 2 & 1 is 0 and 2 & 2 is not, so only the second server
  // is added.
  if (_serverType & Debug) serverList.push_back(std::make_unique<MockLogServer>());
  if (_serverType & Firebase) serverList.push_back(std::make_unique<FirebaseLogServer>());
  return std::make_unique<MultiLogServer>(std::move(serverList));
}

}  // namespace sdk
