// The room controller on the shipped first room: loading, hand-out order,
// area claims and queries.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "game/manager/GameManager.h"
#include "game/round/RoomController.h"
#include "game/scenes/GameScenes.h"
#include "services/constants/Constants.h"
#include "support/FirstRoom.h"

namespace {

using game::RoomController;

struct RoomLoad : testing::Test, test::FirstRoom {
  RoomController* controller = nullptr;
  void SetUp() override {
    Load("OldRoom");  // a room model left in the scene
    controller = room;
  }
  void TearDown() override {
    EXPECT_TRUE(runtime->TakeErrors().empty());
    runtime.reset();
  }
};

TEST_F(RoomLoad, LoadsTheRoomItsItemsAreasAndSprings) {
  game::Room& current = controller->CurrentRoom();
  EXPECT_EQ(current.name, "HomeOffice");
  ASSERT_TRUE(controller->RoomObject);
  EXPECT_EQ(controller->RoomObject->name(), "HomeOffice");
  EXPECT_EQ(controller->RoomItemObjects.size(), current.NormalRoomItems().size());
  EXPECT_EQ(controller->RoomAreaObjects.size(), current.areas.size());
  EXPECT_EQ(controller->childsRoom.size(), 3u) << "the holders are kept";
  runtime->RunFrame(1.0 / 60);
  EXPECT_EQ(engine::GameObject::Find("OldRoom"), nullptr) << "a left-over room model is destroyed";
  // First round: the tutorial's mouse is handed out first.
  EXPECT_EQ(controller->GetNextRoomItem().name, "ComputerMouse");
  EXPECT_EQ(controller->GetTutorialItem()->name, "ComputerMouse");
  const auto& desk = *current.areas.front().road;
  EXPECT_EQ(controller->GetTutorialDestination(), desk.back()) << "the guide line ends at the hiding spot";
}

TEST_F(RoomLoad, AreasAreClaimedOnceAndFoundByPosition) {
  game::Room& current = controller->CurrentRoom();
  game::RoomItem& mouse = *controller->GetTutorialItem();
  // Every area that fits the mouse at 100, in table order, then none.
  std::vector<std::string> claimed;
  while (game::Area* area = controller->GetArea(mouse, 100)) claimed.push_back(area->name);
  ASSERT_FALSE(claimed.empty());
  for (const game::MatchValue& entry : current.matchValues)
    if (entry.roomItemName == "ComputerMouse" && entry.value == 100) {
      EXPECT_EQ(claimed.front(), entry.areaName) << "the table's order decides";
      break;
    }
  EXPECT_EQ(controller->GetArea(mouse, 100), nullptr);
  std::size_t free = 0;
  while (controller->GetAreaIfNull()) ++free;
  EXPECT_EQ(free + claimed.size(), current.areas.size());

  // A position inside an area's volume finds that area; the room's centre finds none.
  auto& probe = engine::GameObject::Create("Probe");
  probe.transform().SetPosition(current.areas.front().road->back());
  const game::AreaObject* found = controller->GetAreaGameObjectIn(probe);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->area->name, "ComputerDesk");
  probe.transform().SetPosition({0, 0.5f, 0});
  EXPECT_EQ(controller->GetAreaGameObjectIn(probe), nullptr);
  game::RoomItem other;
  other.name = "NotInTheTable";
  EXPECT_EQ(controller->GetMatchValue(other, current.areas.front()), 0);
}

}  // namespace
