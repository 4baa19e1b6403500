// The colour round's rules where a scenario cannot pin them down: the field
// check, the bots' colours, route choice by smartness, the nearest field and
// the layout a round plays.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/colormode/ColorBotController.h"
#include "game/colormode/ColorLayoutController.h"
#include "game/colormode/ColorTransformBehavior.h"
#include "game/colormode/ThinkToEscapeSkill.h"
#include "game/utils/ColorHelper.h"

namespace {

using game::ColorLayoutElement;
using game::ColorLayoutEnum;
using game::RouteQualityEnum;

// A runner whose colour is blue and an empty holder for fields. The runtime is declared first
// because members are initialised in order of declaration, and the two objects are created while
// it is alive.
struct ColorFieldTest : testing::Test {
  engine::Runtime runtime;
  engine::GameObject& holder = engine::GameObject::Create("Fields");
  engine::GameObject& runner = engine::GameObject::Create("Runner");
  game::ColorTransformBehavior* colour = nullptr;

  void SetUp() override {
    // The runner's visible model, with a material of its own, is in place before the colour
    // component is added.
    engine::GameObject::Create("Model", &runner.transform())
        .AddComponent<engine::MeshRenderer>()
        .SetSharedMaterial(std::make_shared<engine::Material>());
    colour = &runner.AddComponent<game::ColorTransformBehavior>();
    colour->LevelUp(game::ColorTransformSkillLevel(ColorLayoutEnum::Blue));
    // The holder is still empty here. The tests add their fields later, so the component has to
    // look at the holder's children when it checks, not when it is given the holder.
    colour->SetItemsHolder(holder.transform());
    runtime.RunFrame(1.0 / 60);  // its first frame prepares the overlay
  }

  // A field as the colour items are made: the disc as child 0, a rim point as child 1.
  void Field(glm::vec3 centre, float radius, ColorLayoutEnum color) {
    // Each field becomes the holder's next child, so the order of the Field calls is the order in
    // which a check meets them.
    engine::GameObject& item = engine::GameObject::Create("Field", &holder.transform());
    item.transform().SetPosition(centre);
    auto& disc = engine::GameObject::Create("Model", &item.transform()).AddComponent<engine::MeshRenderer>();
    disc.SetSharedMaterial(std::make_shared<engine::Material>());
    // The disc's material is the only place where the field's colour is kept, so the check has to
    // recognise it from there. It must therefore come from the same ColorHelper table the game
    // uses.
    disc.material()->SetColor(game::ColorHelper::GetColorBy(static_cast<int>(color)));
    // The field's radius is not stored as a number: it is the distance from the item's centre to
    // this point.
    engine::GameObject::Create("SpacingPoint", &item.transform()).transform().SetLocalPosition({radius, 0, 0});
  }

  // Moves the runner and checks at once, without running a frame, so the answer depends on the
  // position and the fields alone.
  bool VisibleAt(glm::vec3 position) {
    runner.transform().SetPosition(position);
    colour->CheckColor();
    return colour->IsVisible();
  }
};

TEST_F(ColorFieldTest, OnlyInsideAFieldOfItsOwnColourIsARunnerHidden) {
  Field({0, 0, 0}, 1, ColorLayoutEnum::Blue);
  // The distance is the root of 0.25 + 0.25, about 0.71, which is inside the radius of 1.
  EXPECT_FALSE(VisibleAt({0.5f, 0, 0.5f}));
  EXPECT_TRUE(VisibleAt({1, 0, 0})) << "the rim counts as outside";
  // On the ground the distance is 0.99. Counting the height of 3 as well it would be about 3.16,
  // and the runner would be seen.
  EXPECT_FALSE(VisibleAt({0, 3, 0.99f})) << "height does not count";
  EXPECT_TRUE(VisibleAt({3, 0, 0}));
}

TEST_F(ColorFieldTest, TheFirstFieldItStandsInDecides) {
  // Both fields cover the same disc and differ only in colour and order. A check that searched on
  // for a matching field would hide the runner here.
  Field({0, 0, 0}, 1, ColorLayoutEnum::Red);
  Field({0, 0, 0}, 1, ColorLayoutEnum::Blue);
  EXPECT_TRUE(VisibleAt({0.2f, 0, 0})) << "inside a red field first, so seen, though a blue one lies there too";
}

TEST_F(ColorFieldTest, OnceTheHideTimeIsOverTheRunnerStaysVisible) {
  Field({0, 0, 0}, 1, ColorLayoutEnum::Blue);
  ASSERT_FALSE(VisibleAt({0, 0, 0}));
  // The runner stays on its blue field, so only the end of the hide time can make it visible
  // again.
  colour->OnCantColorTransform();
  runtime.RunFrame(0.1);
  EXPECT_TRUE(colour->IsVisible());
  EXPECT_FALSE(colour->CanColorTransform());
}

TEST(ColorLayoutControllerTest, BotsTakeTheLayoutsOtherColoursThenColoursDrawnFromTheList) {
  engine::Runtime runtime;
  auto& layouts = engine::GameObject::Create("Layouts").AddComponent<game::ColorLayoutController>();
  // An empty layout is enough, since the colours come from the list passed along with it.
  const game::ColorLayout layout;
  using C = ColorLayoutEnum;
  // The first colour goes to the player and the others to the bots in list order, so three bots
  // get the second to the fourth entry.
  layouts.UseLayout(layout, {C::Green, C::Red, C::Blue, C::Pink, C::Yellow}, true);
  EXPECT_EQ(layouts.GetRunnerPlayerColor(), C::Green);
  EXPECT_EQ(layouts.GetRunnerBotColor(3), (std::vector<C>{C::Red, C::Blue, C::Pink}));
  EXPECT_EQ(layouts.GetRunnerBotColor(4), (std::vector<C>{C::Red, C::Blue, C::Pink, C::Yellow}));
  // Two colours: the first bot gets the other one; the rest a colour drawn
  // from the list short of its last entry, here always the first.
  layouts.UseLayout(layout, {C::Orange, C::Purple}, true);
  EXPECT_EQ(layouts.GetRunnerBotColor(3), (std::vector<C>{C::Purple, C::Orange, C::Orange}));
  // With false the list does not decide the player's colour: red is not in it.
  layouts.UseLayout(layout, {C::Orange, C::Purple}, false);
  EXPECT_EQ(layouts.GetRunnerPlayerColor(), C::Red) << "the tutorial's player is red";
}

TEST(ColorLayoutControllerTest, TheRoundIndexPicksTheLayoutInTurn) {
  EXPECT_EQ(game::ColorLayoutController::LayoutIndexFor(1, 3), 1);
  EXPECT_EQ(game::ColorLayoutController::LayoutIndexFor(2, 3), 2);
  EXPECT_EQ(game::ColorLayoutController::LayoutIndexFor(3, 3), 0);
  // The pick is the remainder of the round index by the number of layouts: 20 is 6 times 3 plus 2,
  // so index 2. Round 3 is back at index 0.
  EXPECT_EQ(game::ColorLayoutController::LayoutIndexFor(20, 3), 2);
}

TEST(RouteTest, ARouteRunsItsCheckpointsByNumberFromOne) {
  // Checkpoint numbers start at one while the list starts at zero, so number 3 is the entry at
  // index 2.
  const game::AllPointSettings points{"checkpoints", {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}};
  game::Route route({3, 1});
  // The route keeps only a pointer to the points: it has to be set before a position is asked for,
  // and the points must outlive the route.
  route.allPointSettings = &points;
  EXPECT_EQ(route.GetPositionBy(0), glm::vec3(3, 0, 0));
  EXPECT_EQ(route.GetPositionBy(1), glm::vec3(1, 0, 0));
}

TEST(ThinkToEscapeTest, SmartnessAsksForARatingAndTheFirstRouteWithItForTheColourWins) {
  game::RoomRouteQuality table;
  // Appends one route with its ratings by colour. The order of the calls matters, because of
  // several routes with the wanted rating the first is taken.
  const auto add = [&table](std::vector<int> route, std::map<ColorLayoutEnum, RouteQualityEnum> ratings) {
    game::RouteQuality quality;
    quality.routesSettings.route = game::Route(std::move(route));
    quality.colorQuality = std::move(ratings);
    table.routesQuality.push_back(quality);
  };
  add({1}, {{ColorLayoutEnum::Red, RouteQualityEnum::Good}, {ColorLayoutEnum::Blue, RouteQualityEnum::Bad}});
  add({2}, {{ColorLayoutEnum::Red, RouteQualityEnum::Good}});
  add({3}, {{ColorLayoutEnum::Red, RouteQualityEnum::Normal}});
  add({4}, {{ColorLayoutEnum::Red, RouteQualityEnum::Bad}});

  engine::Runtime runtime;
  auto& think = engine::GameObject::Create("Bot").AddComponent<game::ThinkToEscapeSkillBehavior>();
  const struct {
    int smartness;
    ColorLayoutEnum color;
    // Each route has a single checkpoint whose number tells the routes apart; nullopt means that
    // no route may be found.
    std::optional<int> route;
  } cases[] = {
      {110, ColorLayoutEnum::Red, 1},  // Pro: good, the first of two
      {90, ColorLayoutEnum::Red, 3},   // Middle: normal
      {70, ColorLayoutEnum::Red, 4},   // Noob: bad
      {50, ColorLayoutEnum::Red, 4},   // any other: bad
      {70, ColorLayoutEnum::Blue, 1},  // rated bad for blue on route 1 only
      {110, ColorLayoutEnum::Blue, std::nullopt},
      {70, ColorLayoutEnum::Green, std::nullopt},  // no route rates green
  };
  for (const auto& c : cases) {
    // The cast lets the table pass 50 as well, which is none of the three named levels and has to
    // end up with a bad route.
    think.LevelUp(game::ThinkToEscapeSkillLevel(static_cast<game::SmartLevel>(c.smartness)));
    const std::optional<game::Route> route = think.GetRouteToRun(c.color, table);
    // An assertion, so that a wrong presence ends the test here instead of going on to compare a
    // route that is not expected.
    ASSERT_EQ(route.has_value(), c.route.has_value()) << c.smartness;
    if (route) {
      EXPECT_EQ(route->checkPointsIndex.front(), *c.route) << c.smartness;
    }
  }
}

TEST(ColorBotTest, TheNearestFieldOfItsColourTiesKeepTheEarlierAndNoneIsTheOrigin) {
  const std::vector<ColorLayoutElement> fields{{{4, 0, 0}, ColorLayoutEnum::Red, "A"},
                                               {{0, 0, 3}, ColorLayoutEnum::Red, "B"},
                                               {{0, 0, -3}, ColorLayoutEnum::Red, "C"}};
  // B and C are both 3 away and A is 4, so the tie goes to B, which comes first in the list.
  EXPECT_EQ(game::ColorBotController::NearestPosition(fields, {0, 0, 0}), glm::vec3(0, 0, 3));
  // A is 0.5 away, B and C about 4.6.
  EXPECT_EQ(game::ColorBotController::NearestPosition(fields, {3.5f, 0, 0}), glm::vec3(4, 0, 0));
  // An empty list gives the origin, which a caller cannot tell from a field that really lies
  // there.
  EXPECT_EQ(game::ColorBotController::NearestPosition({}, {3.5f, 0, 0}), glm::vec3(0));
}

}  // namespace
