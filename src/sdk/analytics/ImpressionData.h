#pragma once
// ImpressionData: what the ad network reports about one shown ad, as the revenue reports read it.
#include <optional>
#include <string>

namespace sdk {

struct ImpressionData {
  std::string adUnit;
  std::string country;
  std::string placement;
  std::string adNetwork;  // empty when the network did not say which ad network served it
  std::string instanceName;
  std::optional<double> revenue;  // US dollars
  std::string encryptedCPM;
  std::string allData;  // the whole notice as JSON
};

}  // namespace sdk
