/*
 * Checks the connection, brings the arguments into the analytics SDK's parameter type and records
 * them in the event store's analytics sink. The overloads differ only in how they build the
 * parameter list, and they share Send as their last step.
 */
#include "sdk/analytics/FirebaseLogServer.h"

#include <vector>

#include "sdk/analytics/AnalyticsEventStore.h"
#include "services/firebase/FirebaseService.h"

namespace sdk {
namespace {

// Does not look at the connection itself, so a caller must test IsConnected() first.
void Send(std::string_view name, std::span<const AnalyticsParameter> parameters) {
  AnalyticsEventStore::Get().Record(EventSink::Analytics, name, parameters);
}

}  // namespace

bool FirebaseLogServer::IsConnected() {
  const services::FirebaseService* service = services::FirebaseService::Peek();
  // The pointer is tested first because Peek() can return null, and only then is the property
  // read.
  return service && service->IsConnected.Value();
}

void FirebaseLogServer::LogEvent(std::string_view key) {
  if (IsConnected()) Send(key, {});
}

void FirebaseLogServer::LogEvent(std::string_view name, std::span<const LogParameter> parameters) {
  std::vector<AnalyticsParameter> converted;
  // Conversion runs before the connection check, so a parameter of unknown type throws even while
  // events are being dropped.
  for (const LogParameter& parameter : parameters) converted.push_back(parameter.GetFirebaseParameter());
  if (IsConnected()) Send(name, converted);
}

void FirebaseLogServer::LogEvent(std::string_view name, std::string_view parameterName, std::int32_t parameterValue) {
  // The 32-bit value is widened to 64 bits, the integer type that LogParameter also hands over for
  // its Long values.
  if (IsConnected())
    Send(name, std::vector<AnalyticsParameter>{{std::string(parameterName), std::int64_t{parameterValue}}});
}

void FirebaseLogServer::LogEvent(std::string_view name, std::string_view parameterName,
                                 std::string_view parameterValue) {
  if (IsConnected())
    Send(name, std::vector<AnalyticsParameter>{{std::string(parameterName), std::string(parameterValue)}});
}

void FirebaseLogServer::LogEvent(std::string_view name, std::string_view param1, std::string_view value1,
                                 std::string_view param2, std::string_view value2) {
  if (IsConnected())
    Send(name, std::vector<AnalyticsParameter>{{std::string(param1), std::string(value1)},
                                               {std::string(param2), std::string(value2)}});
}

}  // namespace sdk
