/*
 * Reads checkpoints and rated routes from content and turns a step along a route into a position.
 * Checkpoint numbers count from 1 in content and in Route, and only the final lookup subtracts
 * one.
 */
#include "game/colorlayouts/Route.h"

#include <stdexcept>

namespace game {

glm::vec3 Route::GetPositionBy(std::size_t index) const {
  // With five checkpoints, number 3 reads entry 2, while 0 and 6 throw. An index past the route's
  // end already throws in at().
  const int number = checkPointsIndex.at(index);
  if (!allPointSettings || number < 1 || number > static_cast<int>(allPointSettings->allPoints.size()))
    throw std::out_of_range("route checkpoint " + std::to_string(number) + " is not one of its room's checkpoints");
  return allPointSettings->allPoints[static_cast<std::size_t>(number - 1)];
}

AllPointSettings ReadAllPointSettings(const engine::ContentNode& node, std::string assetName) {
  node.ExpectFields({"allPoints"});
  AllPointSettings settings{std::move(assetName), {}};
  for (const auto& point : node["allPoints"].Elements()) settings.allPoints.push_back(point.Vec3());
  if (settings.allPoints.empty()) node["allPoints"].Fail("at least one checkpoint");
  return settings;
}

// Appends to the route in out, so it expects a fresh RouteQuality.
void ReadRouteQualityEntry(const engine::ContentNode& entry, const AllPointSettings& points, RouteQuality& out) {
  Route& route = out.routesSettings.route;
  // Only the address is kept: the checkpoints must outlive the route and stay where they are in
  // memory.
  route.allPointSettings = &points;
  for (const auto& number : entry["route"]["checkPointsIndex"].Elements()) {
    const int n = number.Int();
    if (n < 1 || n > static_cast<int>(points.allPoints.size()))
      number.Fail("a checkpoint number from 1 to " + std::to_string(points.allPoints.size()) + " of \"" +
                  points.assetName + "\"");
    route.checkPointsIndex.push_back(n);
  }
  if (route.checkPointsIndex.empty()) entry["route"]["checkPointsIndex"].Fail("at least one checkpoint number");
  for (const auto& [name, value] : entry["colorQuality"].Fields()) {
    const auto color = ColorLayoutFromString(name);
    if (!color)
      entry["colorQuality"].Fail("colour names (Red, Orange, Blue, Pink, Purple, Yellow, Green), not \"" + name + "\"");
    // The match is exact, so "good" in lower case fails the node.
    const std::string quality = value.String();
    if (quality == "Good")
      out.colorQuality[*color] = RouteQualityEnum::Good;
    else if (quality == "Normal")
      out.colorQuality[*color] = RouteQualityEnum::Normal;
    else if (quality == "Bad")
      out.colorQuality[*color] = RouteQualityEnum::Bad;
    else
      value.Fail("\"Good\", \"Normal\" or \"Bad\"");
  }
}

}  // namespace game
