/*
 * Turns the inventory's activating room into scene objects and hands out its props and hiding
 * areas during a round. A load first fixes _currentRoom, then spawns the model; that step also
 * collects the child objects under which props, areas and springs are later placed, and the
 * navigation mesh is baked last. The selection marks live in the room's own area data, so
 * LoadAreas clears them before areas are given out again.
 */
#include "game/round/RoomController.h"

#include <stdexcept>

#include "engine/core/Prefab.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Outline.h"
#include "game/manager/GameManager.h"
#include "sdk/logger/DebugPro.h"
#include "services/constants/Constants.h"

namespace game {

IRoomInventory& RoomController::RoomInventory() const { return GameManager::Instance().RoomInventory(); }

void RoomController::InitCurrentRoom() { _currentRoom = RoomInventory().ActivatingItem(); }

void RoomController::LoadRoomTransformMode() {
  InitCurrentRoom();
  LoadRoomFromCurrentRoom(_currentRoom->RoomModel());
  _currentRoom->ShuffleRoomItems(!GameManager::Instance().IsTutorialDone(), TUTORIAL_ITEM);
  LoadRoomItems();
  LoadAreas();
  LoadSprings();
  BuildNavmesh();
}

void RoomController::LoadRoomColorMode() {
  InitCurrentRoom();
  LoadRoomFromCurrentRoom(_currentRoom->RoomModelColorMode());
  BuildNavmesh();
}

void RoomController::LoadRoomFromCurrentRoom(const std::string& model) {
  // Walks a copy, so the loop does not depend on the live child list while objects are being
  // destroyed.
  for (engine::Transform* child : std::vector<engine::Transform*>(transform().children())) {
    engine::GameObject& object = child->gameObject();
    if (object.name() != _currentRoom->name && object.name().find(ROOM) != std::string::npos) {
      engine::Destroy(object);  // a room model left in the scene
    } else {
      // Holder searches just these kept children; the new model is spawned afterwards and is not
      // among them.
      childsRoom.emplace_back(object);
    }
  }
  _currentRoom->ChangedMaterialTextures();
  engine::GameObject& room = engine::Instantiate(m_models->Get(model), &transform());
  room.SetName(_currentRoom->name);
  RoomObject = room;
}

engine::GameObject& RoomController::Holder(const char* name) const {
  for (const auto& child : childsRoom)
    if (child && child->name() == name) return *child;
  throw std::logic_error(std::string("the room controller's object has no holder \"") + name + "\"");
}

void RoomController::ClearHolder(engine::GameObject& holder) {
  for (engine::Transform* child : holder.transform().children()) engine::Destroy(child->gameObject());
}

void RoomController::LoadRoomItems() {
  const std::vector<RoomItem*> items = _currentRoom->NormalRoomItems();
  sdk::DebugPro::RedBold("Load " + _currentRoom->name + "items : " + std::to_string(items.size()) + " items");
  engine::GameObject& holder = Holder(ITEM);
  ClearHolder(holder);
  for (RoomItem* item : items) {
    engine::GameObject& instance = engine::Instantiate(m_models->Get(item->model), &holder.transform());
    instance.SetName(item->name);
    AddOutlineForRoomItemObject(instance);
    RoomItemObjects.emplace_back(instance);
  }
}

void RoomController::LoadAreas() {
  engine::GameObject& holder = Holder(AREA);
  ClearHolder(holder);
  for (Area& area : _currentRoom->areas) {
    engine::GameObject& volume = engine::Instantiate(m_models->Get(area.sensorArea), area.position, area.rotation);
    volume.SetName(area.name);
    // The mark is stored with the room and can outlast a round; left set, it would make GetArea
    // skip this area.
    area.IsSelected = false;
    volume.transform().SetParent(&holder.transform(), true);
    // Keeps a pointer into the room's own list, so areas must not be added or removed while these
    // entries are in use.
    RoomAreaObjects.push_back({volume, &area});
  }
}

void RoomController::LoadSprings() {
  engine::GameObject& holder = Holder(SPRING);
  ClearHolder(holder);
  for (const Spring& spring : _currentRoom->springs) {
    engine::GameObject& instance = engine::Instantiate(m_models->Get(spring.model), &holder.transform());
    instance.SetName(spring.name);
    instance.transform().SetPosition(spring.position);
  }
}

void RoomController::BuildNavmesh() {
  auto* surface = RoomObject ? RoomObject->GetComponentInChildren<engine::NavMeshSurface>(true) : nullptr;
  if (!surface)
    throw std::logic_error("the room model \"" + _currentRoom->name + "\" has no navigation surface to bake");
  surface->BuildNavMesh();
}

void RoomController::ActiveRoomById(int32_t roomId) {
  IRoomInventory& inventory = RoomInventory();
  // Changes the inventory only; _currentRoom stays as it is until the next load calls
  // InitCurrentRoom.
  inventory.Deactivate();
  inventory.Activate(roomId);
}

RoomItem& RoomController::GetNextRoomItem() {
  const std::vector<RoomItem*> items = _currentRoom->NormalRoomItems();
  // Advanced before use, so the index names the item last given out. With 5 items, index 4 is the
  // last valid one and the call after it throws. The list is fetched anew each time, so its order
  // must not change during a round.
  ++_roomItemIndex;
  if (_roomItemIndex >= static_cast<int>(items.size()))
    throw std::logic_error("the round asks for more than the " + std::to_string(items.size()) + " items of room " +
                           _currentRoom->name);
  return *items[static_cast<std::size_t>(_roomItemIndex)];
}

Area* RoomController::GetArea(const RoomItem& item, int matchValue) {
  const int32_t itemId = item.Id();
  for (const MatchValue& entry : _currentRoom->matchValues) {
    if (entry.value != matchValue || entry.roomItemId != itemId) continue;
    for (Area& area : _currentRoom->areas) {
      // An area already taken does not end the search: later entries with the same item and value
      // are tried, and null is returned when none is free. Marking the area here keeps two items
      // from receiving the same one.
      if (area.IsSelected || area.Id() != entry.areaId) continue;
      area.IsSelected = true;
      return &area;
    }
  }
  return nullptr;
}

Area* RoomController::GetAreaIfNull() {
  // Takes the first free area whatever its match value, and gives null once all are taken.
  for (Area& area : _currentRoom->areas) {
    if (area.IsSelected) continue;
    area.IsSelected = true;
    return &area;
  }
  return nullptr;
}

const AreaObject* RoomController::GetAreaGameObjectIn(const engine::GameObject& object) const {
  const glm::vec3 position = object.transform().position();
  for (const AreaObject& entry : RoomAreaObjects) {
    if (!entry.gameObject) continue;
    // Tests just the object's position, not its extent; where areas overlap, the one loaded first
    // wins.
    for (engine::BoxCollider* box : entry.gameObject->GetComponentsInChildren<engine::BoxCollider>(true))
      if (box->bounds().Contains(position)) return &entry;
  }
  return nullptr;
}

int RoomController::GetMatchValue(const RoomItem& roomItem, const Area& area) const {
  return _currentRoom->MatchValueOf(roomItem.Id(), area.Id());
}

glm::vec3 RoomController::GetTutorialDestination() const {
  for (const Area& area : _currentRoom->areas) {
    if (area.name != TUTORIAL_AREA) continue;
    return area.road->back();  // the hiding spot, where the hide hint waits
  }
  // Without the tutorial area the result is the origin, which a caller cannot tell from a real
  // destination there.
  return glm::vec3(0);
}

RoomItem* RoomController::GetTutorialItem() const {
  for (RoomItem& item : _currentRoom->roomItems)
    if (item.name == TUTORIAL_ITEM) return &item;
  return nullptr;
}

bool RoomController::CheckTutorialModeByRoomName(const std::string& roomName) const {
  sdk::DebugPro::RedBold("Check tutorial by room name: " + (RoomObject ? RoomObject->name() : std::string()));
  // The answer comes from the room data; the spawned object's name is only logged.
  return _currentRoom->name == roomName;
}

void RoomController::AddOutlineForRoomItemObject(engine::GameObject& roomItemObject) {
  // A prop without children has no model to outline; the two switches below skip it by the same
  // test.
  if (roomItemObject.transform().childCount() == 0) return;
  engine::GameObject& model = roomItemObject.transform().GetChild(MODEL_INDEX).gameObject();
  auto* outline = model.GetComponent<engine::Outline>();
  if (!outline) outline = &model.AddComponent<engine::Outline>();
  outline->SetColor({1, 235.f / 255.f, 4.f / 255.f, 1});
  outline->SetWidth(services::Constants::ROOM_ITEM_OUTLINE_WIDTH);
  outline->SetMode(engine::OutlineMode::VisibleOnly);  // a prop behind a wall shows no edge over the wall
  // Starts off; TurnOnOutlineRoomItemObjects switches it later.
  outline->SetEnabled(false);
}

void RoomController::TurnOnOutlineRoomItemObjects(bool isTurnOn) {
  for (const auto& item : RoomItemObjects) {
    if (!item || item->transform().childCount() == 0) continue;
    if (auto* outline = item->transform().GetChild(MODEL_INDEX).gameObject().GetComponent<engine::Outline>())
      outline->SetEnabled(isTurnOn);
  }
}

void RoomController::TurnOnColliderForRoomItems() {
  for (const auto& item : RoomItemObjects) {
    if (!item || item->transform().childCount() == 0) continue;
    // Looks at the model child itself, not at deeper objects, and passes over a model without a
    // collider.
    if (auto* collider = item->transform().GetChild(MODEL_INDEX).gameObject().GetComponent<engine::Collider>())
      collider->SetEnabled(true);
  }
}

}  // namespace game
