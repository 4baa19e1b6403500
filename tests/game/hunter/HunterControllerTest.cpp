// The computer hunter in a small baked room: it wears its skin, carries a
// caught runner, then visits the runners it chose, throws item runners away,
// eats bots and the player, and ends the round by cheering or by walking out.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/ModelLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/hunter/HunterController.h"
#include "game/hunter/HunterRig.h"
#include "game/skills/SkillLibrary.h"
#include "game/utils/Functions.h"
#include "sdk/game/AbstractGameManager.h"
#include "support/CaseName.h"
#include "support/Frames.h"
#include "support/TempStore.h"

namespace {

using engine::GameObject;

// Time moves in steps of 0.02 s, so 50 frames make a second: Frames(200) below covers 4 s and
// Frames(100) covers 2 s.
constexpr double kFrame = 0.02;
const glm::vec3 kHunterStart(-15, 0, 0);
// The exit is 8 m from the start. A hunt with no runners therefore begins more than 5 m from it,
// which the check that the door stays open during the walk relies on.
const glm::vec3 kGoOut(-15, 0, -8);

// The events of a visit, in the order the hunter's clips fire them.
constexpr const char* kHunterAnimator = R"({
  "parameters": {"Run": "bool", "Throw": "trigger", "Eat": "trigger"},
  "clips": {
    "Idle": {"length": 1}, "Run": {"length": 0.5}, "Win": {"length": 1},
    "Snap": {"length": 0.5, "events": [{"time": 0.4, "name": "OnSetInteractAnimation"}]},
    "Grab": {"length": 0.6, "events": [{"time": 0.1, "name": "OnCatchItemAnimation"},
                                        {"time": 0.3, "name": "OnEndInteractItemAnim"},
                                        {"time": 0.5, "name": "OnMoveNextItem"}]}
  },
  "layers": [{
    "states": [{"name": "Idle", "clip": "Idle", "loop": true}, {"name": "Run", "clip": "Run", "loop": true},
               {"name": "Snap", "clip": "Snap"}, {"name": "Throw", "clip": "Grab"}, {"name": "Eat", "clip": "Grab"},
               {"name": "Win", "clip": "Win", "loop": true}],
    "transitions": [{"from": "Snap", "to": "Throw", "conditions": {"Throw": true}},
                    {"from": "Snap", "to": "Eat", "conditions": {"Eat": true}},
                    {"from": "Throw", "to": "Run", "conditions": {"Run": true}, "exitTime": 1},
                    {"from": "Throw", "to": "Idle", "conditions": {"Run": false}, "exitTime": 1},
                    {"from": "Eat", "to": "Run", "conditions": {"Run": true}, "exitTime": 1},
                    {"from": "Eat", "to": "Idle", "conditions": {"Run": false}, "exitTime": 1},
                    {"from": "Idle", "to": "Run", "conditions": {"Run": true}},
                    {"from": "Run", "to": "Idle", "conditions": {"Run": false}}]
  }]
})";

// The skin's template: its first child is the model; the hand is below it.
constexpr const char* kHunterModel = R"({
  "name": "TestHunter",
  "children": [
    {"name": "Model", "components": [{"type": "Animator", "controller": "TestHunter"}],
     "children": [{"name": "Arm", "children": [{"name": "ItemHolder", "position": [0, 1.5, 0.6]}]}]},
    {"name": "Stand"}
  ]
})";

// There are no parameters or transitions here, so a runner stays in Idle unless the Arrest state
// is played directly. Seeing Arrest in a test is proof that the hunter's code asked for it.
constexpr const char* kRunnerAnimator = R"({
  "clips": {"Idle": {"length": 1}, "Arrest": {"length": 1}},
  "layers": [{"states": [{"name": "Idle", "clip": "Idle", "loop": true},
                         {"name": "Arrest", "clip": "Arrest", "loop": true}]}]
})";

// The controller is parsed on the first call and then shared as const by the runners of later
// tests too, so nothing in it may depend on one test's Runtime.
std::shared_ptr<const engine::AnimatorController> RunnerAnimator() {
  static const auto controller = engine::AnimatorController::Parse(kRunnerAnimator, "Runner.json");
  return controller;
}

void Frames(int count) { test::Frames(count, kFrame); }

// Steps frame by frame until done() holds, testing it before each frame, so a condition that
// already holds costs no time. The limit is in engine seconds: 20 s is about 1000 frames. Running
// out of time is silent, so the caller has to check the outcome itself.
template <class Done>
void RunUntil(Done done, double seconds = 20) {
  const double end = engine::Time::time() + seconds;
  while (!done() && engine::Time::time() < end) Frames(1);
}

// Gives the scene a game manager with a real skill library. Its start and init hooks are empty and
// its two routines finish at once, so no round is loaded behind the test's back.
class TestGameManager : public sdk::AbstractGameManager {
  ENGINE_COMPONENT(test::TestGameManager)
  game::SkillLibrary library;
  sdk::ISkillLibrary* SkillLibrary() override { return &library; }
  void OnStart() override {}
  void OnGameInit() override {}
  engine::Routine LoadGameRound(std::string) override { co_return; }
  engine::Routine OnLobbyHomeScreen() override { co_return; }
};

// A runner that records what the hunter did to it.
class FakeRunner : public engine::Behaviour, public game::IHuntedRunner {
  ENGINE_COMPONENT(test::FakeRunner)
  std::vector<std::string> calls;
  // A bot is announced by its object's name, which is how "found Bob" gets into the round's
  // record.
  std::string FoundName() const override { return gameObject().name(); }
  void MarkFound() override { calls.push_back("found"); }
  void TransformToModel() override { calls.push_back("model"); }
  // Only a colour with all four components at zero is recorded as cleared; any other value is
  // recorded as "outline". The comparison is exact.
  void ChangeOutlineColor(glm::vec4 color) override {
    calls.push_back(color == glm::vec4(0) ? "outline cleared" : "outline");
  }
  void SetActiveArrow(bool isActive) override { calls.push_back(isActive ? "arrow on" : "arrow off"); }
};

// The round: it lists the candidates it was given and records every call.
class FakeRound : public engine::Behaviour, public game::IHuntRound {
  ENGINE_COMPONENT(test::FakeRound)
  std::vector<game::HuntCandidate> candidates;
  game::Room room;
  // Must be set before the hunter asks for RoomControllerObject(), which dereferences it. SetUp
  // points it at the room.
  engine::Ref<GameObject> roomController;
  // Starts as true, so a lost round shows up as a change, and a walk-out can be checked to have
  // left it alone.
  bool isWinGame = true;
  std::vector<std::string> calls;

  // Returns a copy, so changing candidates afterwards does not alter a list that was already
  // handed out.
  std::vector<game::HuntCandidate> HuntCandidates() const override { return candidates; }
  bool GetIsWinGame() const override { return isWinGame; }
  void SetIsWinGame(bool value) override {
    isWinGame = value;
    calls.push_back(value ? "win" : "lose");
  }
  // The flag is folded into the recorded text, so one string comparison covers the name, the
  // player flag and the order of the calls.
  void SetNameWasFound(const std::string& name, bool isRunnerPlayer) override {
    calls.push_back("found " + name + (isRunnerPlayer ? " (player)" : ""));
  }
  void FollowHunter() override { calls.push_back("follow"); }
  void CloseTheDoor() override { calls.push_back("door"); }
  void FireEnd() override { calls.push_back("end"); }
  const game::Room& CurrentRoom() const override { return room; }
  GameObject& RoomControllerObject() const override { return *roomController; }
};

// The fixture builds one room, round and hunter per test. The store is declared before the
// runtime, so it is destroyed after it. The raw pointers own nothing and stay null until SetUp has
// assigned them.
struct HunterRoom : testing::Test {
  test::TempStore store;  // the model and animator files
  engine::Runtime runtime;
  std::unique_ptr<engine::ModelLibrary> models;
  FakeRound* round = nullptr;
  game::HunterController* hunter = nullptr;
  GameObject* hunterObject = nullptr;

  // The order matters: the layers are defined before objects name them, both files are written
  // before the library loads the directory, and the room is baked before the hunter gets its
  // agent. The skin comes last, because it is looked up in the loaded models.
  void SetUp() override {
    engine::Layers::Define(8, "Runner");
    engine::Layers::Define(9, "RoomItem");
    engine::Layers::Define(10, "RunnerPlayer");
    Write("animators/TestHunter.json", kHunterAnimator);
    Write("models/TestHunter.json", kHunterModel);
    models = engine::ModelLibrary::Load(store.dir(), engine::ModelComponentKinds::Engine());
    GameObject::Create("GameManager").AddComponent<TestGameManager>();

    // A 40 x 20 m floor with a wall along its -x end, and three furniture items.
    auto& roomObject = GameObject::Create("RoomController");
    // Each box becomes a child of the room object, which also carries the navigation surface.
    // Positions are box centres.
    auto box = [&](const char* name, glm::vec3 position, glm::vec3 size) {
      auto& object = GameObject::Create(name, &roomObject.transform());
      object.transform().SetPosition(position);
      object.AddComponent<engine::BoxCollider>(size);
    };
    // A centre at -0.1 with a height of 0.2 puts the top of the floor at y = 0, the height at
    // which the hunter and the runners are placed.
    box("Floor", {0, -0.1f, 0}, {40, 0.2f, 20});
    // Spans x from -20 to -19.6, flush with the edge of the floor.
    box("Wall", {-19.8f, 1.5f, 0}, {0.4f, 3, 20});
    // The furniture leaves the strip from z = -6.5 to z = 5 free, and the hunted runners stand
    // inside it, so none of them starts within a piece.
    box("Desk", {0, 0.4f, 6}, {3, 0.8f, 1.5f});
    box("Shelf", {8, 1, -7}, {3, 2, 1});
    box("Sofa", {12, 0.4f, 6}, {4, 0.8f, 2});
    // If the bake fails, the assertion leaves SetUp and gtest skips the test body, so the hunter
    // pointers that are still null are not used.
    ASSERT_TRUE(roomObject.AddComponent<engine::NavMeshSurface>().BuildNavMesh());

    round = &GameObject::Create("Round").AddComponent<FakeRound>();
    round->roomController = roomObject;
    round->room._hunterGoOutRoomPosition = kGoOut;
    // The names match those of the item runners. The two rotations use different axes, so a test
    // can tell whether the hunter picked the right entry: Lamp gives z = 90 with x = 0, while Mug
    // would turn x instead.
    for (auto [name, rotation] : {std::pair{"Lamp", glm::vec3(0, 0, 90)}, std::pair{"Mug", glm::vec3(-90, 0, 0)}}) {
      game::RoomItem item;
      item.name = name;
      item.rotationWhenHolded = rotation;
      round->room.roomItems.push_back(item);
    }

    hunterObject = &GameObject::Create("Hunter");
    hunterObject->transform().SetPosition(kHunterStart);
    hunterObject->AddComponent<engine::NavMeshAgent>();
    hunter = &hunterObject->AddComponent<game::HunterController>(*models);
    hunter->SetRound(*round);
    game::Skin skin;
    skin.name = "Test";
    skin.model = "TestHunter";
    hunter->LoadSkinHunter(skin);
  }

  // The parent folders are created first because ofstream does not make them. The stream is a
  // temporary, so the file is closed by the end of the statement, before the library reads it.
  void Write(const std::string& file, const char* text) {
    std::filesystem::create_directories((store.dir() / file).parent_path());
    std::ofstream(store.dir() / file) << text;
  }

  // An item runner: a room item's object with its collider switched off on child 0.
  GameObject& ItemRunner(const char* name, glm::vec3 position) {
    // The item starts without a Rigidbody and with its collider disabled. The test can then show
    // that the hunt supplied the body and that the throw switched the collider on.
    auto& item = GameObject::Create(name);
    item.SetLayer("RoomItem");
    item.transform().SetPosition(position);
    auto& model = GameObject::Create("Model", &item.transform());
    model.AddComponent<engine::BoxCollider>(glm::vec3(0.4f)).SetEnabled(false);
    item.AddComponent<FakeRunner>();
    return item;
  }

  // A running bot or the player: a body standing on the floor, the character
  // model with its animator as child 0, and a name label.
  GameObject& CharacterRunner(const char* name, const char* layer, glm::vec3 position) {
    auto& runner = GameObject::Create(name);
    runner.SetLayer(layer);
    runner.transform().SetPosition(position);
    // A 1.8 m capsule centred at 0.9 has its lowest point at the object's origin, so a runner
    // placed at y = 0 stands exactly on the floor.
    runner.AddComponent<engine::CapsuleCollider>(0.4f, 1.8f).SetCenter({0, 0.9f, 0});
    // Keeps the capsule from tipping over while it waits. Its position is left free, so a later
    // FreezePosition flag must come from the hunter.
    runner.AddComponent<engine::Rigidbody>().SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    // The model has to be created before the label, since the tests look for the animator on child
    // 0.
    GameObject::Create("Model", &runner.transform()).AddComponent<engine::Animator>(RunnerAnimator());
    GameObject::Create("Label", &runner.transform()).AddComponent<engine::Text>(name);
    runner.AddComponent<FakeRunner>();
    return runner;
  }

  // The candidates and the smart level are in place before SetUpSkill() and Hunt() run. The order
  // of the vector is the expected order of the visits.
  void Hunt(std::vector<game::HuntCandidate> candidates) {
    round->candidates = std::move(candidates);
    hunter->SmartLevel = game::SmartLevel::Noob;  // every runner at 0: the hunt goes in round order
    hunter->SetUpSkill();
    hunter->Hunt();
  }

  // Looked up afresh on each call and not cached, because loading a skin replaces the model and
  // its animator. A skin must be loaded first.
  engine::Animator& Animator() {
    return *hunterObject->transform().GetChild(0).gameObject().GetComponent<engine::Animator>();
  }
  // The template lists no HunterRig on the model, so finding one here depends on the skin having
  // been loaded through the hunter.
  GameObject& ItemHolder() {
    return *hunterObject->transform().GetChild(0).gameObject().GetComponent<game::HunterRig>()->ItemHolder;
  }
  static std::vector<std::string>& Calls(GameObject& runner) { return runner.GetComponent<FakeRunner>()->calls; }
  // Keeps the clips of the "FX" group in the order they were played and drops other groups, so the
  // result can be compared as one sequence.
  std::vector<std::string> Sounds() {
    std::vector<std::string> sounds;
    for (const auto& played : runtime.Subsystem<engine::AudioMixer>().playHistory())
      if (played.group == "FX") sounds.push_back(played.clip);
    return sounds;
  }
  int Count(const std::vector<std::string>& calls, const std::string& call) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }
};

TEST_F(HunterRoom, WearsItsSkinAndCarriesACaughtRunnerUntilTheRunStarts) {
  GameObject& model = hunterObject->transform().GetChild(0).gameObject();
  EXPECT_EQ(model.name(), "Model");
  // The template has two children, Model and Stand. A count of one shows that Stand was left out.
  EXPECT_EQ(hunterObject->transform().childCount(), 1) << "only the template's first child";
  EXPECT_NE(model.GetComponent<engine::Animator>(), nullptr);
  EXPECT_EQ(ItemHolder().name(), "ItemHolder");
  EXPECT_TRUE(ItemHolder().transform().IsChildOf(model.transform()));

  // Loading a second skin must replace the model, not add one. The count is taken a frame later,
  // so a destruction that waits for the end of the frame is done by then.
  game::Skin again;
  again.model = "TestHunter";
  hunter->LoadSkinHunter(again);
  Frames(1);
  EXPECT_EQ(hunterObject->transform().childCount(), 1) << "the old model is destroyed";

  // This spot is beyond the floor, which ends at x = 20 and z = 10. The runner can reach the hand
  // only through the direct OnHoldItem call, not through a visit.
  GameObject& caught = CharacterRunner("Caught", "Runner", {30, 0, 30});
  hunter->OnHoldItem(caught);
  EXPECT_EQ(caught.transform().parent(), &ItemHolder().transform());
  EXPECT_EQ(caught.transform().localPosition(), glm::vec3(0));
  auto& body = *caught.GetComponent<engine::Rigidbody>();
  EXPECT_TRUE(body.isKinematic());
  EXPECT_TRUE(HasAny(body.constraints(), engine::RigidbodyConstraints::FreezePosition));
  EXPECT_EQ(caught.GetComponentInChildren<engine::Text>()->text(), "");
  // Gives the animator time to enter the state before it is read.
  Frames(2);
  EXPECT_TRUE(
      caught.transform().GetChild(0).gameObject().GetComponent<engine::Animator>()->GetCurrentStateInfo(0).IsName(
          "Arrest"));
  EXPECT_EQ(ItemHolder().transform().position(), caught.transform().position()) << "it stays in the hand";

  hunter->DeactiveFirstHoldItem();
  EXPECT_FALSE(caught.activeSelf());
}

// An item runner, a bot and the player, all at match value 0: visited in
// round order; the player's catch loses the round and the hunter cheers.
TEST_F(HunterRoom, VisitsEachRunnerInTurnAndCheersOnceThePlayerIsCaught) {
  GameObject& lamp = ItemRunner("Lamp", {0, 0, 3});
  GameObject& bot = CharacterRunner("Bob", "Runner", {10, 0, 3});
  GameObject& player = CharacterRunner("Player", "RunnerPlayer", {10, 0, -4});
  // Remembers the current end of the log, so the line counts at the end of the test cover this
  // hunt alone.
  const std::uint64_t logged = engine::Log::Count();
  Hunt({{lamp, 0}, {bot, 0}, {player, 0}});
  ASSERT_EQ(hunter->huntItems().size(), 3u);
  EXPECT_EQ(hunter->huntItems()[0], engine::Ref<GameObject>(lamp));
  EXPECT_EQ(hunter->huntItems()[2], engine::Ref<GameObject>(player));
  EXPECT_TRUE(Animator().GetBool("Run"));

  // The item: held up turned by its rotationWhenHolded, then thrown behind the hunter.
  RunUntil([&] { return lamp.transform().parent() == &ItemHolder().transform(); });
  // RunUntil also returns when its time is up, so this separates a real pickup from a timeout
  // before the held item is examined.
  ASSERT_EQ(lamp.transform().parent(), &ItemHolder().transform());
  EXPECT_LT(game::Functions::DistanceXZ(hunterObject->transform().position(), lamp.transform().parent()->position()),
            5.1f);
  EXPECT_EQ(hunter->itemHuntIndex(), 0);
  const glm::vec3 held = lamp.transform().localEulerAngles();
  // The angles come back from a rotation, so they are compared with a small tolerance. The lamp's
  // entry is (0, 0, 90).
  EXPECT_NEAR(held.z, 90, 1e-3);
  EXPECT_NEAR(held.x, 0, 1e-3);
  ASSERT_NE(lamp.GetComponent<engine::Rigidbody>(), nullptr);
  EXPECT_TRUE(lamp.GetComponent<engine::Rigidbody>()->isKinematic());
  // Position and facing are saved before the throw, because the hunter will have walked on by the
  // time the landing is checked.
  const glm::vec3 throwFrom = hunterObject->transform().position();
  const glm::vec3 hunterForward = hunterObject->transform().forward();
  RunUntil([&] { return lamp.transform().parent() != &ItemHolder().transform(); });
  EXPECT_EQ(lamp.transform().parent(), &round->roomController->transform());
  EXPECT_FALSE(lamp.GetComponent<engine::Rigidbody>()->isKinematic());
  EXPECT_TRUE(lamp.transform().GetChild(0).gameObject().GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_TRUE(lamp.activeSelf()) << "an item is never eaten";
  // A single entry means that an item is neither turned back into a model nor marked as found,
  // unlike the bot below.
  EXPECT_EQ(Calls(lamp), std::vector<std::string>{"outline cleared"});

  // The bot: caught, held, eaten, announced by its name.
  RunUntil([&] { return bot.transform().parent() == &ItemHolder().transform(); });
  EXPECT_EQ(hunter->itemHuntIndex(), 1);
  // Projects the lamp's travel onto the direction behind the hunter. Facing (1, 0, 0) from x = -4,
  // a lamp at x = -7 gives (-3)(-1) = 3, which passes; one thrown forwards would come out
  // negative. The walk to the bot gave it time to land.
  EXPECT_GT(glm::dot(lamp.transform().position() - throwFrom, -hunterForward), 2) << "it flew backwards";
  EXPECT_GT(lamp.transform().position().y, -0.5f) << "and landed on the floor";
  EXPECT_TRUE(bot.GetComponent<engine::Rigidbody>()->isKinematic());
  EXPECT_TRUE(bot.transform().GetChild(0).gameObject().GetComponent<engine::Animator>()->GetCurrentStateInfo(0).IsName(
      "Arrest"));
  // The exact list also shows that the lamp's visit was not announced to the round.
  EXPECT_EQ(round->calls, std::vector<std::string>{"found Bob"});
  RunUntil([&] { return !bot.activeSelf(); });
  EXPECT_EQ(Calls(bot), (std::vector<std::string>{"model", "found", "outline cleared"}));

  // The player: caught, the round lost, the hunter cheers and ends the round at once.
  RunUntil([&] { return !round->calls.empty() && round->calls.back() == "end"; });
  // The object is called "Player", yet the round hears "Discovered", so the name reported for the
  // player is not the one FoundName() returns.
  EXPECT_EQ(round->calls, (std::vector<std::string>{"found Bob", "found Discovered (player)", "lose", "end"}));
  EXPECT_FALSE(round->isWinGame);
  EXPECT_FALSE(player.activeSelf());
  EXPECT_EQ(Calls(player), (std::vector<std::string>{"arrow off", "model"})) << "the player keeps its outline";
  // An item visit plays two clips and a character visit three, so one item and two characters make
  // 2 + 3 + 3 = 8 entries.
  EXPECT_EQ(Sounds(),
            (std::vector<std::string>{"Scan", "Throwing", "Scan", "GetCaught", "Bite", "Scan", "GetCaught", "Bite"}));
  Frames(2);
  EXPECT_TRUE(Animator().GetCurrentStateInfo(0).IsName("Win"));
  EXPECT_FALSE(Animator().GetBool("Run"));
  for (const char* line : {"BOT ITEM", "Move to Bob", "Move to Player", "End hunt!", "LOSEEEE"})
    EXPECT_EQ(engine::Log::LinesSince(logged, line).size(), 1u) << line;

  // Four more seconds would be enough for another walk to begin. The counts must stay at one end
  // and three scans, one per runner.
  Frames(200);
  EXPECT_EQ(Count(round->calls, "end"), 1) << "the cheering hunter goes nowhere";
  EXPECT_EQ(Count(Sounds(), "Scan"), 3);
}

struct GoingOutCase {
  const char* name;
  int runners;  // bots visited before the hunt is over
};
// gtest finds this overload by argument-dependent lookup and prints the case's name in place of
// its raw bytes.
void PrintTo(const GoingOutCase& c, std::ostream* out) { *out << c.name; }

class GoingOut : public HunterRoom, public testing::WithParamInterface<GoingOutCase> {};

// Without the player in its hunt list the hunter walks out; the door closes
// and the round ends only once it is there, and arriving there starts no visit.
TEST_P(GoingOut, WalksOutClosesTheDoorAndEndsTheRound) {
  std::vector<game::HuntCandidate> candidates;
  // The cases build on each other: 0 gives an empty list, 1 gives Bob, and 2 gives Bob followed by
  // the Mug.
  if (GetParam().runners > 0) candidates.push_back({CharacterRunner("Bob", "Runner", {10, 0, 3}), 0});
  if (GetParam().runners > 1) candidates.push_back({ItemRunner("Mug", {0, 0, -3}), 0});
  Hunt(candidates);
  EXPECT_EQ(hunter->huntItems().size(), candidates.size());

  // "follow" marks the moment the hunter sets off for the exit. The emptiness test comes first
  // because back() on an empty vector is undefined.
  RunUntil([&] { return !round->calls.empty() && round->calls.back() == "follow"; });
  ASSERT_FALSE(round->calls.empty());
  const auto atTheDoor = [&] { return game::Functions::DistanceXZ(hunterObject->transform().position(), kGoOut); };
  EXPECT_GT(atTheDoor(), 5) << "the door stays open while it walks out";
  RunUntil([&] { return round->calls.back() == "end"; });
  // Together with the check above, this brackets the walk: over 5 m away when it starts, under 5 m
  // when the round ends.
  EXPECT_LT(atTheDoor(), 5);
  std::vector<std::string> expected;
  // The Mug adds nothing to the round's record, so the cases with one and two runners expect the
  // same list.
  if (GetParam().runners > 0) expected.push_back("found Bob");
  expected.insert(expected.end(), {"follow", "door", "end"});
  EXPECT_EQ(round->calls, expected);
  EXPECT_TRUE(round->isWinGame);

  Frames(100);
  EXPECT_EQ(round->calls, expected) << "the door closes and the round ends once";
  // Each visit plays one "Scan". A count equal to the number of runners shows that reaching the
  // exit was not taken for another visit.
  EXPECT_EQ(Count(Sounds(), "Scan"), GetParam().runners) << "no visit at the exit";
}

INSTANTIATE_TEST_SUITE_P(HuntLists, GoingOut,
                         testing::Values(GoingOutCase{"NoRunners", 0}, GoingOutCase{"OneBot", 1},
                                         GoingOutCase{"ABotAndAnItem", 2}),
                         test::CaseName());

}  // namespace
