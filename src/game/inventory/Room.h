#pragma once
// Rooms: the playing fields. A room is an inventory item carrying its model,
// props (room items), hiding areas with the roads into them, springs, start
// and camera poses, material textures and the item-versus-area match table.
// All of it is authored in content/settings/rooms and read only at run time,
// except areas' IsSelected, the order of the item list and the item flags.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/ContentNode.h"
#include "game/colorlayouts/ColorLayout.h"
#include "sdk/inventory/AbstractItem.h"

namespace game {

class RoomItem : public sdk::AbstractItem {
 public:
  std::string model;  // model prefab; its child 0 is the visible item with the collider
  bool isSpecial = false;
  glm::vec3 rotationWhenHolded{0};  // local Euler degrees while the hunter holds it up
  int32_t Id() const override;
};

class Area : public sdk::AbstractItem {
 public:
  // Walking order into the area; the last point is the hiding spot, the one
  // before it the tutorial destination. Copies of an area share it.
  std::shared_ptr<std::vector<glm::vec3>> road = std::make_shared<std::vector<glm::vec3>>();
  std::string sensorArea;  // prefab of the box volume
  glm::vec3 position{0};
  glm::vec3 scale{1};
  glm::quat rotation{1, 0, 0, 0};
  bool IsSelected = false;  // claimed by a bot this round; never stored
  int32_t Id() const override;
};

class Spring : public sdk::AbstractItem {
 public:
  std::string model;
  glm::vec3 position{0};
  int32_t Id() const override;
};

enum class MatchValueType { Zero = 0, Thirty = 30, Fifty = 50, Seventy = 70, Hundred = 100 };

struct MatchValue {
  int32_t roomItemId = 0;
  std::string roomItemName;
  int32_t areaId = 0;
  std::string areaName;
  int value = 0;
};

struct RoomCamera {
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};
  void SetCamera(glm::vec3 p, glm::quat r) {
    position = p;
    rotation = r;
  }
};

struct TextureMaterial {
  std::string material;  // name of the shared material
  std::string texture;   // empty: none
  glm::vec4 color{0};
  // The colour the material gets: white when the authored colour is left at
  // transparent black.
  glm::vec4 EffectiveColor() const;
  // Puts the texture (if any) under "_MainTex" and "_BaseMap" and the colour
  // on the shared material of that name.
  void SetTextureForMaterial() const;
  const std::string& GetMaterialName() const { return material; }
  std::string GetTextureName() const { return texture.empty() ? "None-texture" : texture; }
};

class Room : public sdk::AbstractItem {
 public:
  static constexpr const char* WIN_NUMBER = "WinNumber";
  static constexpr int ROOM_ITEMS_INDEX = 0;
  static constexpr int ITEM_MODEL_INDEX = 0;
  static constexpr int BOX_COLLIDER_INDEX = 1;
  static constexpr int FULL_RIGHT_DESTINATIONS = 2;

  glm::vec4 _contrastFloorColor{1};
  std::string _roomModel;
  std::string _roomModelColorMode;
  std::string avatar;
  std::string rewardProcessSprite;
  std::string specialItemSprite;
  glm::vec3 _hunterStartPosition{0};
  glm::quat _hunterStartRotation{1, 0, 0, 0};
  glm::vec3 _hunterGoOutRoomPosition{0};
  glm::vec3 _runnerPlayerStartPosition{0};
  glm::vec3 _runnerPlayerWinPosition{0};
  glm::vec3 _hunterPlayerStartPosition{0};
  int NumberWin = 0;
  std::vector<TextureMaterial> texturesMaterials;
  RoomCamera lookHunterCamera, startCutSceneCamera, endCutSceneCamera;
  std::vector<RoomItem> roomItems;
  std::vector<Area> areas;
  std::vector<Spring> springs;
  std::vector<MatchValue> matchValues;
  std::vector<std::string> colorLayoutSettings;          // colour layout asset names
  std::vector<const ColorLayoutSettings*> colorLayouts;  // the same, resolved by the content

  int32_t Id() const override;

  const glm::vec4& ContrastFloorColor() const { return _contrastFloorColor; }
  const std::string& RoomModel() const { return _roomModel; }
  const std::string& RoomModelColorMode() const { return _roomModelColorMode; }
  glm::vec3 HunterStartPosition() const { return _hunterStartPosition; }
  glm::quat HunterStartRotation() const { return _hunterStartRotation; }
  glm::vec3 HunterGoOutRoomPosition() const { return _hunterGoOutRoomPosition; }
  glm::vec3 RunnerPlayerStartPosition() const { return _runnerPlayerStartPosition; }
  glm::vec3 RunnerPlayerWinPosition() const { return _runnerPlayerWinPosition; }
  glm::vec3 HunterPlayerStartPosition() const { return _hunterPlayerStartPosition; }
  std::vector<RoomItem>& AllRoomItems() { return roomItems; }
  std::vector<Area>& RoomAreas() { return areas; }
  std::vector<Spring>& RoomSprings() { return springs; }

  // Items that can be handed out as props (not special), in list order.
  std::vector<RoomItem*> NormalRoomItems();
  // The room's special disguise, or nullptr.
  RoomItem* SpecialItem();
  // Shuffles the items in place; while the tutorial is pending the named
  // item is then swapped to the front.
  void ShuffleRoomItems(bool mustDefineTutorialItem, std::string_view tutorialItem);
  void TakeTutorialItemToFirstOfList(std::string_view tutorialItem);
  // Applies every texture-material entry, in order, to the shared materials.
  void ChangedMaterialTextures() const;
  void SaveWinNumber(std::string_view keyPrefix) const;
  void LoadWinNumber() {}
  // The match value of an item in an area (0 when the table has no entry).
  int MatchValueOf(int32_t roomItemId, int32_t areaId) const;
};

struct RoomSettings {
  std::string assetName;
  Room room;
  Room& Item() { return room; }
  std::string gameObjectNameHolder() const { return "==== " + room.name + " Settings ===="; }
};

// Reads {"room": {...}} (see content/settings/README.md). The match table
// names items and areas of the same room; ids are computed, never authored.
RoomSettings ReadRoomSettings(const engine::ContentNode& node, std::string assetName);

}  // namespace game
