// The shipped content loads, and faults in it are reported precisely.
#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/ui/Text.h"
#include "game/content/GameContent.h"
#include "game/springs/SpringAnimation.h"
#include "game/springs/SpringProperties.h"
#include "services/constants/Constants.h"
#include "support/TempStore.h"

namespace {

// The source folder comes from the build, so the tests do not depend on the directory they are
// started in. This is the real content and is only read; a test that breaks something works on a
// copy.
const std::filesystem::path kContent = std::filesystem::path(HIDEAWAY_SOURCE_DIR) / "content";

// A copy of the shipped content in the store's folder, to break.
std::filesystem::path CopyContent(const test::TempStore& temp) {
  // The copy's folder is again called "content", the name with which the expected fault messages
  // start.
  const auto copy = temp.dir() / "content";
  std::filesystem::copy(kContent, copy, std::filesystem::copy_options::recursive);
  return copy;
}

// Reads the whole file in text mode, so line ends arrive as "\n", which the table entry spanning
// several lines searches for. A file that cannot be opened gives an empty string, and the callers
// then stop because they do not find their text in it.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(GameContent, TheShippedContentLoads) {
  const auto content = game::GameContent::Load(kContent);
  const game::ResourceFields& r = content->resources;
  // Lower bounds, so that adding skins or names does not break the test while losing some does.
  EXPECT_GE(r.RunnerSkinSettings.size(), 7u);
  EXPECT_GE(r.HunterSkinSettings.size(), 3u);
  EXPECT_EQ(r.DefaultRunnerSkinSettings->skin.Price.Value, 0);
  EXPECT_GE(r.listOfNames->names.size(), 30u);
  ASSERT_NE(r.RunnerRoundSetting, nullptr);
  ASSERT_NE(r.skillLibrarySettings, nullptr);
  // Compares pointers: the first room in the sorted list has to be the default room's own settings
  // object, not one with the same values.
  EXPECT_EQ(r.sortedListRoomsSettings.front().second, r.DefaultRoomSettings);
  // Validation is a separate pass that returns its faults as a list instead of throwing, so an
  // empty list means that it found none.
  EXPECT_TRUE(game::GameContent::Validate(kContent).empty());
}

// Every room is complete: enough props, a special one, hiding areas, its
// springs and colour layouts; the first room has what the tutorial needs; and
// every model builds with the layout the game expects.
TEST(GameContent, TheRoomsAndTheirModelsAreComplete) {
  const auto content = game::GameContent::Load(kContent);
  for (const auto& [key, settings] : content->resources.sortedListRoomsSettings) {
    game::Room& room = settings->room;
    EXPECT_GE(room.NormalRoomItems().size(), 18u) << room.name;
    EXPECT_NE(room.SpecialItem(), nullptr) << room.name;
    EXPECT_GE(room.areas.size(), 17u) << room.name;
    // The one exact count here: a room has two springs, neither more nor fewer.
    EXPECT_EQ(room.springs.size(), 2u) << room.name;
    EXPECT_GE(room.colorLayouts.size(), 3u) << room.name;
  }
  game::Room& room = content->resources.DefaultRoomSettings->room;
  const auto items = room.NormalRoomItems();
  EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](auto* i) { return i->name == "ComputerMouse"; }));
  // The order of the areas matters too: the player controller's test takes the first area as the
  // mouse's best place, worth 100.
  EXPECT_EQ(room.areas.front().name, "ComputerDesk");

  engine::Runtime runtime;
  // Models name the layer they are on, as items do with "RoomItem", so the game's layers are
  // defined before a model is built.
  services::Constants::DefineLayers();
  const engine::ModelLibrary& models = content->models();
  // Building is itself the check: a model that throws is reported by name, and the loop goes on
  // with the others.
  for (const std::string& name : models.modelNames()) EXPECT_NO_THROW(engine::Instantiate(models.Get(name))) << name;

  for (const auto& [key, skin] : content->resources.RunnerSkinSettings) {
    engine::GameObject& runner = engine::Instantiate(models.Get(skin->skin.model));
    // An assertion, because the children are fetched by index below. In play the disguise goes in
    // at 1 and moves the label to 2 and the arrow to 3, which gives the four children of a
    // complete runner.
    ASSERT_EQ(runner.transform().childCount(), 3)
        << skin->skin.model;  // model, name label, arrow: the item goes in at 1
    EXPECT_NE(runner.transform().GetChild(0).gameObject().GetComponent<engine::Animator>(), nullptr);
    // The text is not on the label object itself but on its first child.
    EXPECT_NE(runner.transform().GetChild(1).GetChild(0).gameObject().GetComponent<engine::Text>(), nullptr);
    // The arrow has to start switched off, so that a runner shows none until it is asked to.
    EXPECT_FALSE(runner.transform().GetChild(2).gameObject().activeSelf());
  }
  for (const auto& [key, skin] : content->resources.HunterSkinSettings) {
    // The hunter's parts are looked up in the model's description without building it. A root
    // without children makes at() throw, which fails the test instead of reading past the end.
    const engine::ModelNode& model = models.Get(skin->skin.model).root().children.at(0);
    EXPECT_NE(model.FindComponent("Animator"), nullptr);
    EXPECT_NE(model.FindNode("ItemHolder"), nullptr);
  }
  engine::GameObject& spring = engine::Instantiate(models.Get(room.springs[0].model));
  EXPECT_NE(spring.GetComponent<game::SpringProperties>(), nullptr);
  // The pad's trigger bounces the pad when the player lands on it.
  engine::GameObject& trigger = spring.transform().GetChild(1).GetChild(0).gameObject();
  EXPECT_TRUE(trigger.CompareTag("Spring"));
  EXPECT_NE(trigger.GetComponent<engine::Animator>(), nullptr);
  EXPECT_NE(trigger.GetComponent<game::SpringAnimation>(), nullptr);
}

// Each room's furniture feeds the navigation mesh: the hunter walks from its
// start outside the door to every hiding spot, and a runner from the player's
// start to every spring.
TEST(GameContent, TheHunterReachesEveryHidingSpot) {
  const auto content = game::GameContent::Load(kContent);
  for (const auto& [key, settings] : content->resources.sortedListRoomsSettings) {
    game::Room& room = settings->room;
    // A fresh runtime for each room, so the furniture, mesh and walkers of the previous room are
    // gone before the next mesh is built.
    engine::Runtime runtime;
    engine::GameObject& model = engine::Instantiate(content->models().Get(room.RoomModel()));
    // The mesh has to exist before a walker gets a destination, and without one the walks below
    // would mean nothing, hence the assertion.
    ASSERT_TRUE(model.GetComponent<engine::NavMeshSurface>()->BuildNavMesh()) << room.name;
    auto walker = [&](const char* name, glm::vec3 start) -> engine::NavMeshAgent& {
      engine::GameObject& object = engine::GameObject::Create(name);
      // The object is placed before its agent is added, so the agent begins at the start position
      // and not at the origin.
      object.transform().SetPosition(start);
      auto& agent = object.AddComponent<engine::NavMeshAgent>();
      agent.SetSpeed(15);
      return agent;
    };
    // The assertion inside leaves only this lambda, so one unreachable place is reported and the
    // walks to the remaining places still run.
    auto walk = [&](engine::NavMeshAgent& agent, glm::vec3 to, const std::string& what) {
      // A reference to the live transform, so the loop below sees the walker move.
      const engine::Transform& at = agent.gameObject().transform();
      ASSERT_TRUE(agent.SetDestination(to)) << room.name << " " << what;
      // Gives up after 300 frames of a sixtieth of a second, which is 5 s. At speed 15 that is
      // enough for a path of up to about 75 units, so running out of frames means the walker is
      // stuck rather than slow.
      for (int frame = 0; frame < 300 && glm::distance(at.position(), to) > 0.2f; ++frame) runtime.RunFrame(1 / 60.0);
      EXPECT_LT(glm::distance(at.position(), to), 0.2f) << room.name << " " << what;
    };
    engine::NavMeshAgent& hunter = walker("Hunter", room.HunterStartPosition());
    // The hunter is not put back between walks: it leaves the start only for the first area and
    // goes on from each area to the next. The target is the last point of the area's road.
    for (const game::Area& area : room.areas) walk(hunter, area.road->back(), area.name);
    // A second walker, since the springs have to be reached from the player's start and not from
    // where the hunter ended.
    engine::NavMeshAgent& runner = walker("Runner", room.RunnerPlayerStartPosition());
    for (const game::Spring& spring : room.springs) walk(runner, spring.position, spring.name);
  }
}

// Copies the shipped content to a temporary folder, changes one file (or
// removes it, without `from`), and expects the load, or the first read of a
// room's model (a round in that room), to stop with the given message and
// validation to report it first.
struct ContentFault {
  // Relative to content/settings, so files outside it, such as models, sounds and animators, begin
  // with "../".
  const char* file;
  // The exact text to look for, quotes and spacing included; only its first occurrence is
  // replaced. Null removes the file instead, and then `to` is not used.
  const char* from;
  const char* to;
  // The complete message. It is compared as a whole, so any change to its wording has to be made
  // here too.
  const char* message;
};

class BrokenContent : public testing::TestWithParam<ContentFault> {};

TEST_P(BrokenContent, StopsWithFilePointerAndExpectation) {
  // Each table entry runs with its own store and its own copy, so the faults cannot add up.
  test::TempStore temp;
  const auto copy = CopyContent(temp);
  const auto path = copy / "settings" / GetParam().file;
  if (!GetParam().from) {
    std::filesystem::remove(path);
  } else {
    std::string text = ReadText(path);
    const auto at = text.find(GetParam().from);
    // Stops if the shipped file no longer holds the text. Otherwise the entry would run against
    // unbroken content and fail with a misleading "loaded".
    ASSERT_NE(at, std::string::npos) << GetParam().from;
    text.replace(at, std::string(GetParam().from).size(), GetParam().to);
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // content is read.
    std::ofstream(path) << text;
  }

  try {
    const auto content = game::GameContent::Load(copy);
    // Some faults appear only when a room's model is first read, so the model of every room is
    // fetched here after the load.
    for (const auto& entry : content->resources.AllRoomSettings) content->models().Get(entry.second->room.RoomModel());
    // Reached only if nothing was thrown. An exception of another type is not caught below and
    // fails the test as well.
    FAIL() << "loaded";
  } catch (const engine::ContentError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
  const auto faults = game::GameContent::Validate(copy);
  // An assertion, because front() on an empty list is undefined.
  ASSERT_FALSE(faults.empty());
  // Only the first fault is compared; one broken value may lead to further ones behind it.
  EXPECT_EQ(faults.front(), GetParam().message);
}

// The part of a message after the file name is the path to the value, with list positions counted
// from zero: "/names/2" is the third bot name, which repeats an earlier "Milo" after the change.
// The entry that cuts three runner skins leaves four. One is worn by the player and one by the
// hunter's caught runner, so two are left for bots, and the pattern with three no longer fits.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenContent,
    testing::Values(
        ContentFault{"skins/runner/Ninja.json", "\"Coin\"", "\"Gems\"",
                     "content/settings/skins/runner/Ninja.json: /skin/price/currency: expected a currency name such as "
                     "\"Coin\""},
        ContentFault{"skins/runner/Ninja.json", "\"value\": 500", "\"value\": \"500\"",
                     "content/settings/skins/runner/Ninja.json: /skin/price/value: expected a number, found a string"},
        ContentFault{"skins/hunter/Brute.json", "\"type\": \"Hunter\"", "\"type\": \"Wizard\"",
                     "content/settings/skins/hunter/Brute.json: /skin/type: expected \"Runner\" or \"Hunter\""},
        ContentFault{"skins/hunter/Butcher.json", "\"HunterButcherHand\"", "\"HunterButcherHands\"",
                     "content/settings/skins/hunter/Butcher.json: /skin/handModel: expected a hands model prefab "
                     "with an Animator on its root and a node \"ItemHolder\""},
        ContentFault{"GameResources.json", "\"DefaultRunnerSkinSettings\": \"skins/runner/Classic\"",
                     "\"DefaultRunnerSkinSettings\": \"skins/runner/Classik\"",
                     "content/settings/GameResources.json: /DefaultRunnerSkinSettings: expected the name of a skin "
                     "settings asset such as \"skins/runner/Classic\""},
        ContentFault{"rewards/RoomRewards.json", "skins/runner/Pirate", "skins/runner/Parrot",
                     "content/settings/rewards/RoomRewards.json: /roomRewards/1/rewardSettings: expected the name of a "
                     "skin settings asset such as \"skins/runner/Classic\""},
        ContentFault{
            "names/BotNames.json", "\"Otis\"", "\"Milo\"",
            "content/settings/names/BotNames.json: /names/2: expected a name that is not empty and not used before"},
        ContentFault{
            "rooms/HomeOffice.json", "\"avatar\"", "\"avatarr\"",
            "content/settings/rooms/HomeOffice.json: /room/avatarr: expected no field \"avatarr\" here (known "
            "fields: name, contrastFloorColor, roomModel, roomModelColorMode, avatar, rewardProcessSprite, "
            "specialItemSprite, hunterStartPosition, hunterStartRotation, hunterGoOutRoomPosition, "
            "runnerPlayerStartPosition, runnerPlayerWinPosition, hunterPlayerStartPosition, texturesMaterials, "
            "lookHunterCamera, startCutSceneCamera, endCutSceneCamera, roomItems, areas, springs, matchValues, "
            "colorLayoutSettings)"},
        ContentFault{"rooms/HomeOffice.json", "[-3.2, 0, 4.0]", "[-3.3, 0, 5.5]",
                     "content/settings/rooms/HomeOffice.json: /room/areas/0/road/1: expected a road a runner of radius "
                     "0.35 can walk, but from the point before to this point it runs into "
                     "\"HomeOfficeRoom/Furniture/ComputerDesk\" at (-3.06, 0.00, 4.69)"},
        ContentFault{"rooms/HomeOffice.json", "{\"item\": \"Globe\", \"area\": \"Sofa\", \"value\": 30}",
                     "{\"item\": \"Globe\", \"area\": \"Sofa\", \"value\": 0}",
                     "content/settings/rooms/HomeOffice.json: /room/roomItems/9/name: expected an item with areas at "
                     "match values 100, 70, 50 and 30 in the match table (none at 30)"},
        ContentFault{"rooms/HomeOffice.json", "\"model\": \"Globe\"", "\"model\": \"Glob\"",
                     "content/settings/rooms/HomeOffice.json: /room/roomItems/9/model: expected the name of a model "
                     "prefab in content/models"},
        ContentFault{
            "rooms/HomeOffice.json", "\"lookHunterCamera\": {\"position\": [0, 7, 1]",
            "\"lookHunterCamera\": {\"position\": [0, 1.5, 6]",
            "content/settings/rooms/HomeOffice.json: /room/lookHunterCamera: expected camera poses clear of "
            "walls and furniture, but the look at the hunter as it follows the hunter out ((0.00, 1.50, 6.00) "
            "to (0.00, 1.50, 4.00)) passes through \"HomeOfficeRoom/Structure/WallNorth\" at (0.00, 1.50, 6.00)"},
        // Where the hide hint used to stop the player: half a metre short of the desk.
        ContentFault{"../models/rooms/HomeOfficeRoom.json", "[-3.3, 0.5, 4.45]", "[-3.2, 0.5, 4.0]",
                     "content/settings/rooms/HomeOffice.json: /room/roomModel: expected a room model whose marker "
                     "\"HideTutorialDetect\" at (-3.20, 0.50, 4.00) lies inside an area's volume with 0.55 m to spare "
                     "on every side (a runner stopped by the hide hint stands in that area)"},
        ContentFault{"colorlayouts/HomeOffice2.json", "\"color\": \"Green\"", "\"color\": \"Teal\"",
                     "content/settings/colorlayouts/HomeOffice2.json: /colorLayout/layoutElements/0/color: expected a "
                     "colour name (Red, Orange, Blue, Pink, Purple, Yellow, Green)"},
        ContentFault{
            "routes/HomeOffice1.json", "[1, 4, 7, 10, 12, 13]", "[1, 4, 7, 10, 12, 14]",
            "content/settings/routes/HomeOffice1.json: /roomRouteQuality/routesQuality/0/route/checkPointsIndex/5: "
            "expected a checkpoint number from 1 to 13 of \"checkpoints/HomeOffice\""},
        ContentFault{
            "GameResources.json",
            "    ],\n    [\n      4,\n      \"skins/runner/Pirate\"\n    ],\n    [\n      5,\n      "
            "\"skins/runner/Robot\"\n    ],\n    [\n      6,\n      \"skins/runner/Zombie\"\n    ]",
            "    ]",
            "content/settings/rounds/RunnerRoundSettings.json: /TableListWithIndexLabels/2/pattern: expected a "
            "pattern of at most 2 bot runners (it has 3): the 4 runner skins dress the bots and the hunter's "
            "caught runner besides the player"},
        ContentFault{"../models/springs/SpringWest.json", "\"jumpSpeed\": 8.0", "\"jumpSpeed\": 5.0",
                     "content/settings/rooms/HomeOffice.json: /room/springs/0/position: expected a spring whose jump "
                     "(speed 5.000, gravity 13.00) reaches its landing point at (-0.60, 0.00, -2.80)"},
        ContentFault{"../sounds/Jump.json", "\"wave\": \"triangle\"", "\"wave\": \"trumpet\"",
                     "content/sounds/Jump.json: /layers/0/wave: expected a wave: \"sine\", \"triangle\", \"square\", "
                     "\"saw\" or \"noise\", found \"trumpet\""},
        ContentFault{"../models/items/Globe.json", "\"layer\": \"RoomItem\"", "\"layer\": \"Furniture\"",
                     "content/models/items/Globe.json: /layer: expected the name of a layer the game defines"},
        ContentFault{
            "../models/items/Globe.json", "\"layer\": \"RoomItem\",", "",
            "content/settings/rooms/HomeOffice.json: /room/roomItems/9/model: expected an item model whose root "
            "is on the layer \"RoomItem\""},
        ContentFault{
            "../animators/Runner.json", "\"clip\": \"Run\", \"loop\": true",
            "\"clip\": \"Run\", \"loop\": true, \"speed\": 1e9",
            "content/animators/Runner.json: /layers/0/states/1/speed: expected a number above 0 and at most 100"},
        ContentFault{
            "../animators/Runner.json", "\"clip\": \"Run\", \"loop\": true",
            "\"clip\": \"Run\", \"loop\": true, \"speed\": 0",
            "content/animators/Runner.json: /layers/0/states/1/speed: expected a number above 0 and at most 100"},
        ContentFault{"../animators/BeginCountdown.json", nullptr, nullptr,
                     "content/animators/BeginCountdown.json: missing (the round's countdown plays it)"}));

// Colour layouts are proven on their room's baked navigation mesh when the
// content is validated: a checkpoint inside furniture, a coloured spot off the
// floor, a colour without a bad route.
TEST(ColorLayoutContent, ValidationNamesTheFileAndPlaceOfEachFault) {
  test::TempStore temp;
  const auto copy = CopyContent(temp);
  // Replaces every occurrence.
  const auto change = [&copy](const char* file, const std::string& from, const std::string& to) {
    const auto path = copy / "settings" / file;
    std::string text = ReadText(path);
    ASSERT_NE(text.find(from), std::string::npos) << from;
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text cannot keep the loop running for ever.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
    std::ofstream(path) << text;
  };
  // All three faults go into the same copy, so validation has to collect them and not stop at the
  // first one.
  change("checkpoints/HomeOffice.json", "[-4.0, 0, -2.5]", "[-5.6, 0, -1.0]");
  change("colorlayouts/HomeOffice2.json", "[-4.2, 0, 3.0]", "[-5.7, 0, 2.2]");
  // Every bad rating in the table becomes good, so no colour is left with a bad route, the rating
  // that the less smart bots ask for.
  change("routes/LivingRoom3.json", "\"Bad\"", "\"Good\"");
  const auto faults = game::GameContent::Validate(copy);
  // Looks for the exact message anywhere in the list, so the order in which validation reports the
  // three faults does not matter.
  const auto has = [&faults](const std::string& fault) {
    return std::find(faults.begin(), faults.end(), fault) != faults.end();
  };
  // The moved checkpoint is reported where a route uses it, not in the checkpoints file. The route
  // begins 1, 4, 7, so position 2 in it is checkpoint 7, and the message gives its new
  // coordinates.
  EXPECT_TRUE(
      has("content/settings/routes/HomeOffice1.json: /roomRouteQuality/routesQuality/0/route/checkPointsIndex/2: "
          "expected a point on the room's navigation mesh; (-5.60, 0.00, -1.00) is not"));
  EXPECT_TRUE(
      has("content/settings/colorlayouts/HomeOffice2.json: /colorLayout/layoutElements/0/position: expected a "
          "coloured spot on the room's navigation mesh, clear of furniture; (-5.70, 0.00, 2.20) is not"));
  // Compares only the beginning, because the message goes on after "for" and the test does not fix
  // what follows.
  const bool badRouteMissing = std::any_of(faults.begin(), faults.end(), [](const std::string& f) {
    return f.starts_with(
        "content/settings/routes/LivingRoom3.json: /roomRouteQuality/routesQuality: expected a route "
        "table that rates a route bad for ");
  });
  EXPECT_TRUE(badRouteMissing);
  // The same broken copy still loads. The test thereby fixes that such faults are found by
  // validating alone and never keep the game from starting.
  EXPECT_NO_THROW(game::GameContent::Load(copy)) << "the navigation checks run when validating, not at every start";
}

}  // namespace
