/*
 * Maps one ad impression onto two events with different parameter names and records them in
 * AnalyticsEventStore, one for the analytics sink and one for the attribution sink. The two
 * functions share no state and do not depend on each other's order. The order inside each list
 * matters, because the store keeps it in the JSON it writes.
 */
#include "sdk/analytics/AnalyticsRevenueAds.h"

#include <vector>

#include "sdk/analytics/AnalyticsEventStore.h"

namespace sdk {
namespace {

// Keeps the parameter even without a revenue, so an unknown amount (null) stays distinct from a
// revenue of 0.
AnalyticsParameter Revenue(std::string name, const ImpressionData& data) {
  if (data.revenue) return {std::move(name), *data.revenue};
  return {std::move(name), std::monostate{}};
}

}  // namespace

void AnalyticsRevenueAds::SendEventRealtime(const ImpressionData& data) {
  const std::vector<AnalyticsParameter> parameters{{"ad_platform", std::string("iron_source")},
                                                   {"ad_source", data.adNetwork},
                                                   {"ad_unit_name", data.adUnit},
                                                   {"currency", std::string("USD")},
                                                   Revenue("value", data),
                                                   {"placement", data.placement},
                                                   {"country_code", data.country},
                                                   {"ad_format", data.instanceName}};
  // Record copies the name and the parameters before it returns, so a local list is enough.
  AnalyticsEventStore::Get().Record(EventSink::Analytics, REVENUE_EVENT, parameters);
}

void AnalyticsRevenueAds::SendEventAF(const ImpressionData& data) {
  // The ad unit and instance name appear here as "ad_unit" and "ad_type", against "ad_unit_name"
  // and "ad_format" in the analytics event. The mediation number is an integer and is stored as a
  // JSON number, not as text.
  const std::vector<AnalyticsParameter> parameters{{"monetization_network", data.adNetwork},
                                                   {"mediation_network", MEDIATION_NETWORK_ID},
                                                   Revenue("revenue", data),
                                                   {"currency", std::string("USD")},
                                                   {"country", data.country},
                                                   {"ad_unit", data.adUnit},
                                                   {"ad_type", data.instanceName},
                                                   {"placement", data.placement},
                                                   {"ecpm_payload", data.encryptedCPM}};
  AnalyticsEventStore::Get().Record(EventSink::Attribution, AD_REVENUE_REPORT, parameters);
}

}  // namespace sdk
