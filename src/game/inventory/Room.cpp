/*
 * Computes inventory ids, applies a room's textures and colours, orders and filters its props, and
 * reads whole rooms from content. ReadRoomSettings fills a Room section by section and reports bad
 * entries on the node that holds them. Items and areas are read before the match table, because
 * each match entry is checked against their names and then stored with the ids that MatchValueOf
 * compares.
 */
#include "game/inventory/Room.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/render/MaterialLibrary.h"
#include "game/utils/Functions.h"
#include "sdk/inventory/ItemHash.h"

namespace game {

// The type word in front of the name gives an item and an area of the same name different hash
// inputs. ReadRoomSettings repeats the "RoomItem" and "Area" forms for the match table, so they
// must change together.
int32_t RoomItem::Id() const { return sdk::ItemHash("RoomItem" + name); }
int32_t Area::Id() const { return sdk::ItemHash("Area" + name); }
int32_t Spring::Id() const { return sdk::ItemHash("Spring" + name); }
int32_t Room::Id() const { return sdk::ItemHash("Room" + name); }

// The dot product is the squared length over all four channels. {0, 0, 0, 0} gives 0 and becomes
// white, while opaque black {0, 0, 0, 1} gives 1 and stays black.
glm::vec4 TextureMaterial::EffectiveColor() const { return glm::dot(color, color) < 1e-10f ? glm::vec4(1) : color; }

void TextureMaterial::SetTextureForMaterial() const {
  engine::Material& shared = *engine::Runtime::Current().Subsystem<engine::MaterialLibrary>().Get(material);
  // With no texture named, the material keeps the one it already has; the colour is set either
  // way.
  if (!texture.empty()) {
    shared.SetTexture("_MainTex", texture);
    shared.SetTexture("_BaseMap", texture);
  }
  shared.SetColor(EffectiveColor());
}

void Room::ChangedMaterialTextures() const {
  engine::Log::Info("CHANGE TEXTURES FOR MATERIALS");
  // When two entries name the same material, the later one decides its colour.
  for (const TextureMaterial& entry : texturesMaterials) entry.SetTextureForMaterial();
}

// The pointers lead into roomItems, so adding or removing items can invalidate them. A shuffle
// keeps them valid but changes which item each one shows.
std::vector<RoomItem*> Room::NormalRoomItems() {
  std::vector<RoomItem*> items;
  for (RoomItem& item : roomItems)
    if (!item.isSpecial) items.push_back(&item);
  return items;
}

// If several items are special, the first in the current order wins, so a shuffle can change the
// answer.
RoomItem* Room::SpecialItem() {
  for (RoomItem& item : roomItems)
    if (item.isSpecial) return &item;
  return nullptr;
}

void Room::ShuffleRoomItems(bool mustDefineTutorialItem, std::string_view tutorialItem) {
  // The shuffle has to come first, or it would move the tutorial item away from the front again.
  Functions::Shuffle(roomItems);
  if (mustDefineTutorialItem) TakeTutorialItemToFirstOfList(tutorialItem);
}

void Room::TakeTutorialItemToFirstOfList(std::string_view tutorialItem) {
  auto it = std::find_if(roomItems.begin(), roomItems.end(), [&](const RoomItem& i) { return i.name == tutorialItem; });
  // A swap, not a shift: the item that was first takes the tutorial item's old place and the
  // others stay put. An unknown name or an empty list changes nothing.
  if (it != roomItems.end()) std::iter_swap(it, roomItems.begin());
}

void Room::SaveWinNumber(std::string_view) const { engine::Prefs::SetInt(WIN_NUMBER, NumberWin); }

// The first matching entry wins. A result of 0 can mean either a missing pair or a pair authored
// as 0.
int Room::MatchValueOf(int32_t roomItemId, int32_t areaId) const {
  for (const MatchValue& m : matchValues)
    if (m.roomItemId == roomItemId && m.areaId == areaId) return m.value;
  return 0;
}

namespace {

// Rotations are authored as three Euler angles and kept as a quaternion.
glm::quat ReadRotation(const engine::ContentNode& node) { return engine::math::Euler(node.Vec3()); }

RoomCamera ReadCamera(const engine::ContentNode& node) {
  node.ExpectFields({"position", "rotation"});
  RoomCamera camera;
  camera.SetCamera(node["position"].Vec3(), ReadRotation(node["rotation"]));
  return camera;
}

// items and nodes must run in parallel, since index i finds the node to blame. For the names A, B,
// A the failure lands on the third entry's name.
template <class T>
void CheckUniqueNames(const std::vector<T>& items, const std::vector<engine::ContentNode>& nodes, const char* what) {
  std::set<std::string> seen;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (!seen.insert(items[i].name).second)
      nodes[i]["name"].Fail(std::string("a ") + what + " name not used before in this room");
}

}  // namespace

RoomSettings ReadRoomSettings(const engine::ContentNode& node, std::string assetName) {
  node.ExpectFields({"room"});
  const engine::ContentNode data = node["room"];
  // Optional fields are listed as well, so a new field belongs here in addition to the code that
  // reads it.
  data.ExpectFields({"name",
                     "contrastFloorColor",
                     "roomModel",
                     "roomModelColorMode",
                     "avatar",
                     "rewardProcessSprite",
                     "specialItemSprite",
                     "hunterStartPosition",
                     "hunterStartRotation",
                     "hunterGoOutRoomPosition",
                     "runnerPlayerStartPosition",
                     "runnerPlayerWinPosition",
                     "hunterPlayerStartPosition",
                     "texturesMaterials",
                     "lookHunterCamera",
                     "startCutSceneCamera",
                     "endCutSceneCamera",
                     "roomItems",
                     "areas",
                     "springs",
                     "matchValues",
                     "colorLayoutSettings"});
  RoomSettings settings;
  settings.assetName = std::move(assetName);
  Room& room = settings.room;
  room.name = data["name"].String();
  if (auto c = data.Find("contrastFloorColor")) room._contrastFloorColor = c->Color();
  room._roomModel = data["roomModel"].String();
  // Falls back to the room model, so _roomModel must be read before this line. rewardProcessSprite
  // depends on avatar in the same way.
  room._roomModelColorMode = data.StringOr("roomModelColorMode", room._roomModel);
  room.avatar = data["avatar"].String();
  room.rewardProcessSprite = data.StringOr("rewardProcessSprite", room.avatar);
  room.specialItemSprite = data.StringOr("specialItemSprite", "");
  room._hunterStartPosition = data["hunterStartPosition"].Vec3();
  room._hunterStartRotation = ReadRotation(data["hunterStartRotation"]);
  room._hunterGoOutRoomPosition = data["hunterGoOutRoomPosition"].Vec3();
  room._runnerPlayerStartPosition = data["runnerPlayerStartPosition"].Vec3();
  room._runnerPlayerWinPosition = data["runnerPlayerWinPosition"].Vec3();
  room._hunterPlayerStartPosition = data["hunterPlayerStartPosition"].Vec3();
  if (auto list = data.Find("texturesMaterials"))
    for (const auto& entry : list->Elements()) {
      entry.ExpectFields({"material", "texture", "color"});
      // A missing colour is stored as transparent black, which EffectiveColor later turns into
      // white.
      room.texturesMaterials.push_back({entry["material"].String(), entry.StringOr("texture", ""),
                                        entry.Has("color") ? entry["color"].Color() : glm::vec4(0)});
    }
  room.lookHunterCamera = ReadCamera(data["lookHunterCamera"]);
  room.startCutSceneCamera = ReadCamera(data["startCutSceneCamera"]);
  room.endCutSceneCamera = ReadCamera(data["endCutSceneCamera"]);

  // The nodes are kept in a variable because CheckUniqueNames needs them in the same order as the
  // items built from them.
  const auto itemNodes = data["roomItems"].Elements();
  for (const auto& entry : itemNodes) {
    entry.ExpectFields({"name", "model", "isSpecial", "rotationWhenHolded"});
    RoomItem item;
    item.name = entry["name"].String();
    item.model = entry["model"].String();
    item.isSpecial = entry.BoolOr("isSpecial", false);
    item.rotationWhenHolded = entry["rotationWhenHolded"].Vec3();
    room.roomItems.push_back(std::move(item));
  }
  CheckUniqueNames(room.roomItems, itemNodes, "room item");

  const auto areaNodes = data["areas"].Elements();
  for (const auto& entry : areaNodes) {
    entry.ExpectFields({"name", "road", "sensorArea", "position", "scale", "rotation"});
    Area area;
    area.name = entry["name"].String();
    // Each new Area starts with a road vector of its own, so filling one here does not touch the
    // areas read before it.
    for (const auto& point : entry["road"].Elements()) area.road->push_back(point.Vec3());
    // The last two points have fixed roles, so a shorter road would leave the area without a
    // tutorial destination.
    if (area.road->size() < 2)
      entry["road"].Fail("a road of at least 2 points (the tutorial destination and the hiding spot)");
    area.sensorArea = entry.StringOr("sensorArea", "AreaSensor");
    area.position = entry["position"].Vec3();
    // Without these fields the area keeps its defaults, scale 1 and no rotation.
    if (auto s = entry.Find("scale")) area.scale = s->Vec3();
    if (auto r = entry.Find("rotation")) area.rotation = ReadRotation(*r);
    room.areas.push_back(std::move(area));
  }
  CheckUniqueNames(room.areas, areaNodes, "area");

  // A room may leave out its springs; the list then stays empty.
  if (auto list = data.Find("springs")) {
    const auto springNodes = list->Elements();
    for (const auto& entry : springNodes) {
      entry.ExpectFields({"name", "model", "position"});
      Spring spring;
      spring.name = entry["name"].String();
      spring.model = entry["model"].String();
      spring.position = entry["position"].Vec3();
      room.springs.push_back(std::move(spring));
    }
    CheckUniqueNames(room.springs, springNodes, "spring");
  }

  if (auto list = data.Find("matchValues"))
    for (const auto& entry : list->Elements()) {
      entry.ExpectFields({"item", "area", "value"});
      MatchValue match;
      match.roomItemName = entry["item"].String();
      match.areaName = entry["area"].String();
      match.value = entry["value"].Int();
      // Names must match exactly. The check catches a misspelt name here, which would otherwise
      // give an id that no lookup finds and so a silent match value of 0.
      const bool itemKnown = std::any_of(room.roomItems.begin(), room.roomItems.end(),
                                         [&](const RoomItem& i) { return i.name == match.roomItemName; });
      if (!itemKnown) entry["item"].Fail("the name of a room item of this room");
      const bool areaKnown =
          std::any_of(room.areas.begin(), room.areas.end(), [&](const Area& a) { return a.name == match.areaName; });
      if (!areaKnown) entry["area"].Fail("the name of an area of this room");
      // The allowed numbers are those of MatchValueType, so a new value has to be added in both
      // places.
      if (match.value != 0 && match.value != 30 && match.value != 50 && match.value != 70 && match.value != 100)
        entry["value"].Fail("a match value of 0, 30, 50, 70 or 100");
      // Must hash the same text as RoomItem::Id() and Area::Id(). For an item named Box that is
      // "RoomItemBox".
      match.roomItemId = sdk::ItemHash("RoomItem" + match.roomItemName);
      match.areaId = sdk::ItemHash("Area" + match.areaName);
      room.matchValues.push_back(std::move(match));
    }
  // Only the asset names are stored here; the colorLayouts pointers stay empty until the content
  // resolves them.
  if (auto list = data.Find("colorLayoutSettings"))
    for (const auto& entry : list->Elements()) room.colorLayoutSettings.push_back(entry.String());
  return settings;
}

}  // namespace game
