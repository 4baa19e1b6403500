#pragma once
// Routes: the colour bots' escape routes. A room's numbered checkpoints
// (AllPointSettings, counted from 1), a route as checkpoint numbers in
// running order, and per colour layout a table rating each route good,
// normal or bad for a runner of each colour.
#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/assets/ContentNode.h"
#include "game/colorlayouts/ColorLayoutEnum.h"

namespace game {

enum class RouteQualityEnum { Good = 0, Normal = 1, Bad = 2 };

struct AllPointSettings {
  std::string assetName;
  std::vector<glm::vec3> allPoints;  // checkpoint n is entry n - 1
};

class Route {
 public:
  Route() = default;
  explicit Route(std::vector<int> points) : checkPointsIndex(std::move(points)) {}

  const AllPointSettings* allPointSettings = nullptr;
  std::vector<int> checkPointsIndex;  // checkpoint numbers, counted from 1

  // The position of the index-th checkpoint along the route (index from 0).
  glm::vec3 GetPositionBy(std::size_t index) const;
};

struct RouteSettings {
  Route route;
};

struct RouteQuality {
  RouteSettings routesSettings;
  std::map<ColorLayoutEnum, RouteQualityEnum> colorQuality;  // a colour without entry has no rating here
};

struct RoomRouteQuality {
  std::vector<RouteQuality> routesQuality;  // the order decides among equal ratings
};

struct RoomRouteQualitySettings {
  std::string assetName;
  RoomRouteQuality roomRouteQuality;
};

// Reads {"allPoints": [[x, y, z], ...]}.
AllPointSettings ReadAllPointSettings(const engine::ContentNode& node, std::string assetName);
// Reads {"roomRouteQuality": {"routesQuality": [{"route": {"allPointSettings", "checkPointsIndex"},
// "colorQuality": {"Red": "Good", ...}}]}}; findPoints resolves a checkpoints asset's name
// (and fails the node when there is none). Checkpoint numbers must exist in their asset.
template <class FindPoints>
RoomRouteQualitySettings ReadRoomRouteQualitySettings(const engine::ContentNode& node, std::string assetName,
                                                      FindPoints findPoints);

void ReadRouteQualityEntry(const engine::ContentNode& entry, const AllPointSettings& points, RouteQuality& out);

template <class FindPoints>
RoomRouteQualitySettings ReadRoomRouteQualitySettings(const engine::ContentNode& node, std::string assetName,
                                                      FindPoints findPoints) {
  node.ExpectFields({"roomRouteQuality"});
  const engine::ContentNode table = node["roomRouteQuality"];
  table.ExpectFields({"routesQuality"});
  RoomRouteQualitySettings settings{std::move(assetName), {}};
  for (const auto& entry : table["routesQuality"].Elements()) {
    entry.ExpectFields({"route", "colorQuality"});
    entry["route"].ExpectFields({"allPointSettings", "checkPointsIndex"});
    const AllPointSettings* points = findPoints(entry["route"]["allPointSettings"]);
    RouteQuality quality;
    ReadRouteQualityEntry(entry, *points, quality);
    settings.roomRouteQuality.routesQuality.push_back(std::move(quality));
  }
  return settings;
}

}  // namespace game
