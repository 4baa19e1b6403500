/*
 * Reads the optional settings file over the built-in defaults. Load() opens it, ReadUnit() takes
 * one ad unit's object and Number() checks each figure, with the current value as fallback, so an
 * absent field keeps its default. A content error anywhere ends up in Load(), which then returns
 * plain defaults.
 */
#include "sdk/ads/HouseAdSettings.h"

#include <limits>
#include <system_error>

#include "engine/assets/ContentNode.h"
#include "engine/core/Log.h"

namespace sdk {
namespace {

// The value must lie from 0 to max, so 1.5 fails for a fill rate; max also picks the wording of
// the error.
double Number(const engine::ContentNode& unit, std::string_view key, double fallback, double max) {
  const auto node = unit.Find(key);
  if (!node) return fallback;
  const double value = node->Float();
  if (value < 0 || value > max) node->Fail(max == 1 ? "a number from 0 to 1" : "a number of seconds, 0 or more");
  return value;
}

void ReadUnit(const engine::ContentNode& root, std::string_view key, HouseAdSettings::Unit& unit, bool hasShowLength) {
  const auto node = root.Find(key);
  if (!node) return;
  if (hasShowLength)
    node->ExpectFields({"fillRate", "loadDelay", "showLength"});
  else
    node->ExpectFields({"fillRate", "loadDelay"});
  constexpr double kUnbounded = std::numeric_limits<double>::infinity();
  unit.fillRate = Number(*node, "fillRate", unit.fillRate, 1);
  unit.loadDelay = Number(*node, "loadDelay", unit.loadDelay, kUnbounded);
  // The banner's field list has no showLength, so its default of 0 stays.
  unit.showLength = Number(*node, "showLength", unit.showLength, kUnbounded);
}

}  // namespace

HouseAdSettings HouseAdSettings::Load(const std::filesystem::path& dataDirectory) {
  const std::filesystem::path file = dataDirectory / FILE_NAME;
  std::error_code error;
  // The error_code overload does not throw: a path that cannot be examined gives the defaults
  // without a warning.
  if (dataDirectory.empty() || !std::filesystem::exists(file, error)) return {};
  try {
    const engine::ContentNode root = engine::ContentNode::LoadFile(file, file.string());
    root.ExpectFields({"adNetwork", "country", "interstitial", "rewardedVideo", "banner", "appOpen"});
    // Filled locally, so one bad unit discards the valid ones read before it.
    HouseAdSettings settings;
    settings.adNetwork = root.StringOr("adNetwork", settings.adNetwork);
    settings.country = root.StringOr("country", settings.country);
    ReadUnit(root, "interstitial", settings.interstitial, true);
    ReadUnit(root, "rewardedVideo", settings.rewardedVideo, true);
    ReadUnit(root, "banner", settings.banner, false);
    ReadUnit(root, "appOpen", settings.appOpen, true);
    return settings;
  } catch (const engine::ContentError& e) {
    engine::Log::Warning(std::string(e.what()) + "; using the default ad settings");
    return {};
  }
}

}  // namespace sdk
