#pragma once
// HouseAdSettings: how the house ad network behaves, from "ads.json" in the data directory:
//   { "adNetwork": "house", "country": "US",
//     "interstitial":  { "fillRate": 1, "loadDelay": 0.5, "showLength": 2 },
//     "rewardedVideo": { "fillRate": 1, "loadDelay": 0.5, "showLength": 5 },
//     "banner":        { "fillRate": 1, "loadDelay": 0.5 },
//     "appOpen":       { "fillRate": 1, "loadDelay": 0.5, "showLength": 0 } }
// Every field is optional. fillRate is the share of loads that get an ad (0 to 1), loadDelay the
// game seconds a load takes, showLength the seconds before an interstitial or app-open ad can be
// closed, and the length of a rewarded video (which pays only when watched to its end).
// adNetwork and country go into every impression; an empty adNetwork means impressions that name
// no network (and so report no revenue).
#include <filesystem>
#include <string>
#include <string_view>

namespace sdk {

struct HouseAdSettings {
  static constexpr std::string_view FILE_NAME = "ads.json";

  struct Unit {
    double fillRate = 1;
    double loadDelay = 0.5;
    double showLength = 0;

    bool operator==(const Unit&) const = default;
  };

  std::string adNetwork = "house";
  std::string country = "US";
  Unit interstitial{.showLength = 2};
  Unit rewardedVideo{.showLength = 5};
  Unit banner;
  Unit appOpen;

  // The settings of "ads.json" in dataDirectory; the defaults when it is missing, and when it is
  // malformed (with one warning naming the file and the fault).
  static HouseAdSettings Load(const std::filesystem::path& dataDirectory);

  bool operator==(const HouseAdSettings&) const = default;
};

}  // namespace sdk
