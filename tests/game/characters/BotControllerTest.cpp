// The runner bots on the first room: their skills, their choice of a hiding
// area by match value, the run along its road, the teleports, the name label
// and what the hunter asks of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Outline.h"
#include "engine/ui/Text.h"
#include "game/characters/RoomScene.h"

namespace {

using game::BotController;
using game::RunnerRoundState;
using game::SmartLevel;
using services::Constants;

struct BotControllerTest : test::RoomScene {
  // An item bot: the i-th handed-out item's own object, set up as the round does.
  BotController& ItemBot(std::size_t item, SmartLevel smartLevel = SmartLevel::Noob) {
    engine::GameObject& object = *room->RoomItemObjects.at(item);
    auto& bot = object.AddComponent<BotController>();
    bot.SmartLevel = smartLevel;
    bot.SetupSkills();
    bot.SetRoomItem(ItemOf(object));
    return bot;
  }
  // Takes every area in which the item has one of these match values.
  void TakeAreasOf(const game::RoomItem& item, std::initializer_list<int> values) {
    for (int value : values)
      while (room->GetArea(item, value)) {
      }
  }
  bool ItemForm(const BotController& bot) { return bot.GetComponent<game::TransformToRoomItem>()->IsItemForm(); }
};

TEST_F(BotControllerTest, RunningBotsGetAllThreeSkillsAndItemBotsNoJump) {
  BotController& running = RunningBot(SmartLevel::Pro, Start());
  EXPECT_EQ(running.Type(), game::BotType::Runner);
  ASSERT_NE(running.MoveSkill(), nullptr);
  EXPECT_EQ(running.MoveSkill()->Speed().Point(), BotController::DEFAULT_BOT_SPEED);
  EXPECT_NE(running.ThinkSkill(), nullptr);
  EXPECT_NE(running.JumpSkill(), nullptr);

  BotController& item = ItemBot(4);
  EXPECT_EQ(item.Type(), game::BotType::Item);
  EXPECT_NE(item.MoveSkill(), nullptr);
  EXPECT_NE(item.ThinkSkill(), nullptr);
  EXPECT_EQ(item.JumpSkill(), nullptr);
  EXPECT_EQ(item.GetComponent<game::JumpSkillBehavior>(), nullptr);
}

TEST_F(BotControllerTest, ARunningBotChoosesAnAreaByMatchValueAndRunsItsRoad) {
  const std::vector<int> middleValues{50, 30, 0};
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    engine::Random::InitState(seed);
    BotController& bot = RunningBot(SmartLevel::Middle, Start(), seed);
    SetState(RunnerRoundState::Running);
    bot.RunToHide();
    ASSERT_NE(bot.area, nullptr);
    EXPECT_TRUE(bot.area->IsSelected);
    EXPECT_NE(std::find(middleValues.begin(), middleValues.end(), bot.MatchValue), middleValues.end());
    EXPECT_EQ(bot.MatchValue, room->GetMatchValue(*bot.RoomItem, *bot.area)) << "the value of its item in that area";

    // It passes each road point in order and stops at the hiding spot, in item form.
    const std::vector<glm::vec3> road = *bot.area->road;
    std::size_t next = 0;
    for (int frame = 0; frame < 400 && next < road.size(); ++frame) {
      Frames(1);
      glm::vec3 at = bot.transform().position();
      if (glm::distance(glm::vec2(at.x, at.z), glm::vec2(road[next].x, road[next].z)) <= 1.05f) ++next;
    }
    EXPECT_EQ(next, road.size()) << "reached every point of the road to " << bot.area->Name();
    Frames(5);
    const glm::vec3 at = bot.transform().position();
    EXPECT_LE(glm::distance(glm::vec2(at.x, at.z), glm::vec2(road.back().x, road.back().z)), 1.05f);
    EXPECT_TRUE(ItemForm(bot)) << "standing at the spot";
  }
}

TEST_F(BotControllerTest, TeleportToHideFallsBackToTheFirstFreeAreaAndThenToStayingPut) {
  BotController& first = ItemBot(4, SmartLevel::Noob);
  game::RoomItem& item = *first.RoomItem;
  first.TeleportToHide();
  ASSERT_NE(first.area, nullptr);
  EXPECT_EQ(first.transform().position(), first.area->road->back());
  EXPECT_EQ(first.MatchValue, room->GetMatchValue(item, *first.area));

  // No free area at any of its values: the room's first free area, match value kept.
  BotController& second = ItemBot(5, SmartLevel::Noob);
  TakeAreasOf(*second.RoomItem, {100, 70, 0});
  const auto freeArea =
      std::find_if(Room().areas.begin(), Room().areas.end(), [](const game::Area& a) { return !a.IsSelected; });
  ASSERT_NE(freeArea, Room().areas.end()) << "the room keeps an area that fits this item at none of those values";
  second.TeleportToHide();
  EXPECT_EQ(second.area, &*freeArea);
  EXPECT_EQ(second.MatchValue, 0);
  EXPECT_EQ(second.transform().position(), freeArea->road->back());

  // Every area taken: the bot stays where it is.
  while (room->GetAreaIfNull()) {
  }
  BotController& third = ItemBot(6);
  const glm::vec3 before = third.transform().position();
  third.TeleportToHide();
  EXPECT_EQ(third.area, nullptr);
  EXPECT_EQ(third.transform().position(), before);
}

TEST_F(BotControllerTest, TeleportWhenTimeUpPutsABotStillOnItsWayIntoItsSpotAsItsItem) {
  BotController& bot = RunningBot(SmartLevel::Noob, Start());
  SetState(RunnerRoundState::Running);
  bot.RunToHide();
  Frames(5);
  ASSERT_TRUE(bot.MoveSkill()->isMoving.Value()) << "still on its way";
  ASSERT_FALSE(ItemForm(bot));

  SetState(RunnerRoundState::HideAndSeek);
  bot.TeleportWhenTimeUp();
  Frames(10);  // the rest of the road is given up, one point a frame
  const glm::vec3 spot = bot.area->road->back();
  EXPECT_LE(glm::distance(bot.transform().position(), spot), 0.05f);
  EXPECT_TRUE(ItemForm(bot));
}

TEST_F(BotControllerTest, NameLabelAndTheHuntersQuestions) {
  BotController& running = RunningBot(SmartLevel::Noob, Start());
  running.SetName("Zed");
  engine::GameObject& label = game::RunnerNameLabel(running.gameObject()).transform().GetChild(0).gameObject();
  EXPECT_EQ(label.GetComponent<engine::Text>()->text(), "Zed");
  running.TurnOffDisplayName();
  EXPECT_FALSE(label.activeSelf());

  auto& hunted = *running.GetComponent<game::IHuntedRunner>();
  EXPECT_EQ(hunted.FoundName(), "Zed");
  hunted.MarkFound();
  EXPECT_TRUE(running.IsFound);
  running.GetComponent<game::TransformToRoomItem>()->TransformToItem();
  hunted.TransformToModel();
  EXPECT_FALSE(running.GetComponent<game::TransformToRoomItem>()->IsItemForm());

  // The outline of the visible item: the item model's for a running bot, its own for an item bot.
  const glm::vec4 clear(0);
  hunted.ChangeOutlineColor(clear);
  auto outlineOf = [](const engine::GameObject& itemObject) {
    return itemObject.transform().GetChild(0).gameObject().GetComponent<engine::Outline>();
  };
  ASSERT_NE(outlineOf(game::RunnerDisguise(running.gameObject())), nullptr);
  EXPECT_EQ(outlineOf(game::RunnerDisguise(running.gameObject()))->color(), clear);
  BotController& item = ItemBot(4);
  item.ChangeOutlineColor(clear);
  EXPECT_EQ(outlineOf(item.gameObject())->color(), clear);
  EXPECT_THROW(item.TransformToModel(), std::logic_error) << "an item bot has no character form";
}

}  // namespace
