#pragma once
// Colour layouts: one arrangement of a room's coloured floor fields with the
// round's start, win area, hunter pose, overview camera and route table.
// A room lists its layouts (the round index picks one); the game resources
// list the tutorial layout first.
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/ContentNode.h"
#include "game/colorlayouts/ColorLayoutEnum.h"
#include "game/colorlayouts/Route.h"

namespace game {

class ColorLayoutElement {
 public:
  ColorLayoutElement(glm::vec3 position, ColorLayoutEnum color, std::string name)
      : _position(position), _colorLayoutElement(color), _name(std::move(name)) {}
  glm::vec3 Position() const { return _position; }
  ColorLayoutEnum GetColorLayoutEnum() const { return _colorLayoutElement; }
  const std::string& Name() const { return _name; }

 private:
  glm::vec3 _position;
  ColorLayoutEnum _colorLayoutElement;
  std::string _name;
};

struct ColorLayout {
  std::string room;  // the room it belongs to (authoring)
  std::vector<ColorLayoutElement> layoutElements;
  glm::vec3 startPosition{0};
  glm::vec3 winPosition{0};
  glm::vec3 hunterPosition{0};
  glm::quat hunterRotation{1, 0, 0, 0};
  glm::vec3 overviewCameraPosition{0};
  const RoomRouteQualitySettings* roomRouteQualitySettings = nullptr;
};

struct ColorLayoutSettings {
  static constexpr int ITEM_POSITION_HIERACHY = 0;
  static constexpr int START_POSITION_HIERACHY = 1;
  static constexpr int WIN_POSITION_HIERACHY = 2;
  static constexpr int HUNTER_IN_HIERACHY = 3;
  std::string assetName;
  ColorLayout colorLayout;
};

// Reads {"colorLayout": {...}} (content/settings/README.md); findRoutes
// resolves the route table's asset name (and fails the node when there is none).
template <class FindRoutes>
ColorLayoutSettings ReadColorLayoutSettings(const engine::ContentNode& node, std::string assetName,
                                            FindRoutes findRoutes);

ColorLayout ReadColorLayoutFields(const engine::ContentNode& layout);

template <class FindRoutes>
ColorLayoutSettings ReadColorLayoutSettings(const engine::ContentNode& node, std::string assetName,
                                            FindRoutes findRoutes) {
  node.ExpectFields({"colorLayout"});
  ColorLayoutSettings settings{std::move(assetName), ReadColorLayoutFields(node["colorLayout"])};
  settings.colorLayout.roomRouteQualitySettings = findRoutes(node["colorLayout"]["roomRouteQualitySettings"]);
  return settings;
}

}  // namespace game
