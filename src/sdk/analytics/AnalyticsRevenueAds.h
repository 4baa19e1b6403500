#pragma once
// AnalyticsRevenueAds: reports the revenue of one ad impression, straight to the SDKs (not through
// the user-event log, so it is not held back while the platform services are not connected).
// The mediation sends both reports for every impression whose ad network is named.
// - SendEventRealtime: analytics event "ad_Impression_ironsource" with "ad_platform"
//   ("iron_source"), "ad_source", "ad_unit_name", "currency" ("USD"), "value", "placement",
//   "country_code" and "ad_format", in this order; a missing revenue is stored as null.
// - SendEventAF: the attribution SDK's ad-revenue report "ad_revenue": "monetization_network",
//   "mediation_network" (the attribution SDK's number for the mediation), "revenue", "currency",
//   then the string values "country", "ad_unit", "ad_type", "placement" and "ecpm_payload".
#include <cstdint>
#include <string_view>

#include "sdk/analytics/ImpressionData.h"

namespace sdk {

class AnalyticsRevenueAds {
 public:
  static constexpr std::string_view REVENUE_EVENT = "ad_Impression_ironsource";
  static constexpr std::string_view AD_REVENUE_REPORT = "ad_revenue";
  // The attribution SDK's number for the mediation network the game uses.
  static constexpr std::int64_t MEDIATION_NETWORK_ID = 1;

  AnalyticsRevenueAds() = delete;

  static void SendEventRealtime(const ImpressionData& data);
  static void SendEventAF(const ImpressionData& data);
};

}  // namespace sdk
