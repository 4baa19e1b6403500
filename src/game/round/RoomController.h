#pragma once
// RoomController: puts the current room into a round scene and answers the
// round's questions about it. For runner and hunter mode it instantiates the
// room model, the room's normal items (in the shuffled order the round hands
// them out), the sensor volumes of the hiding areas and the springs, and
// bakes the navigation mesh; for colour mode only the colour room model and
// the mesh.
//
// The controller's object has three holder children "Items", "Areas" and
// "Springs" (runner and hunter scenes). Model prefabs come from the content's
// model library, which the scene builder hands over.
#include <string>
#include <vector>

#include "engine/assets/ModelLibrary.h"
#include "engine/core/GameObject.h"
#include "game/inventory/RoomInventory.h"

namespace game {

struct AreaObject {
  engine::Ref<engine::GameObject> gameObject;  // the instantiated sensor volume
  Area* area = nullptr;
};

class RoomController : public engine::Behaviour {
  ENGINE_COMPONENT(game::RoomController)

  static constexpr const char* ROOM = "Room";
  static constexpr const char* ITEM = "Items";
  static constexpr const char* AREA = "Areas";
  static constexpr const char* SPRING = "Springs";
  static constexpr const char* CAMERA = "Cameras";
  static constexpr const char* POINT = "Point";
  static constexpr const char* TUTORIAL_ITEM = "ComputerMouse";
  static constexpr const char* TUTORIAL_AREA = "ComputerDesk";
  static constexpr int MODEL_INDEX = 0;

  explicit RoomController(const engine::ModelLibrary& models) : m_models(&models) {}

  std::vector<engine::Ref<engine::GameObject>> childsRoom;
  std::vector<AreaObject> RoomAreaObjects;
  std::vector<engine::Ref<engine::GameObject>> RoomItemObjects;
  engine::Ref<engine::GameObject> RoomObject;

  Room& CurrentRoom() const { return *_currentRoom; }
  // Where the room's and the characters' model prefabs come from.
  const engine::ModelLibrary& models() const { return *m_models; }

  // Loading, once per round scene.
  void LoadRoomTransformMode();
  void LoadRoomColorMode();
  void InitCurrentRoom();
  void LoadRoomFromCurrentRoom(const std::string& model);
  void LoadRoomItems();
  void LoadAreas();
  void LoadSprings();
  void BuildNavmesh();

  // During a round.
  IRoomInventory& RoomInventory() const;
  void ActiveRoomById(int32_t roomId);
  glm::vec3 CameraLookHunterPosition() const { return _currentRoom->lookHunterCamera.position; }
  // The next normal item in hand-out order; asking for more than the room
  // holds is a fault of the round tables.
  RoomItem& GetNextRoomItem();
  // A free area whose match value with the item is matchValue, now taken; or nullptr.
  Area* GetArea(const RoomItem& item, int matchValue);
  // The first free area, now taken; or nullptr when every area is taken.
  Area* GetAreaIfNull();
  // The area volume that contains the object's position (the earlier one in
  // area order when volumes overlap), or nullptr.
  const AreaObject* GetAreaGameObjectIn(const engine::GameObject& object) const;
  int GetMatchValue(const RoomItem& roomItem, const Area& area) const;
  glm::vec3 GetTutorialDestination() const;
  RoomItem* GetTutorialItem() const;
  bool CheckTutorialModeByRoomName(const std::string& roomName) const;
  void AddOutlineForRoomItemObject(engine::GameObject& roomItemObject);
  void TurnOnOutlineRoomItemObjects(bool isTurnOn);
  void TurnOnColliderForRoomItems();

 private:
  engine::GameObject& Holder(const char* name) const;
  void ClearHolder(engine::GameObject& holder);

  const engine::ModelLibrary* m_models;
  Room* _currentRoom = nullptr;
  int _roomItemIndex = -1;
};

}  // namespace game
