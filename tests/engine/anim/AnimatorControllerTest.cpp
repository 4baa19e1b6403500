// Controllers load from JSON, and every fault names the file, the JSON pointer and what was expected.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorController.h"

namespace {

using engine::AnimatorController;
using nlohmann::json;
using testing::HasSubstr;

// Runs a load and turns its outcome into text that can be compared. A load that wrongly succeeds
// gives "loaded", so the failed comparison shows it plainly. Just std::runtime_error is caught:
// the JSON library's own exceptions do not derive from it, so one that escaped the loader
// untranslated would fail the test instead of being taken for a message.
template <class Load>
std::string ErrorOf(Load load) {
  try {
    load();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "loaded";
}

// The valid controller both tests start from. The fault table points into it by array index, so
// reordering its states, transitions or events would aim those rows at other members. The first
// test relies on the layer having no name and on Idle's events being listed out of time order.
const char* const kController = R"({
  "parameters": {"Run": "bool", "Jump": "trigger"},
  "clips": {
    "Idle": {"length": 1, "joints": {"Body": {"position": [[0, [0, 0, 0]], [1, [0, 1, 0]]]}},
             "events": [{"time": 0.8, "name": "Late"}, {"time": 0.5, "name": "Step"}]},
    "Jump": {"length": 0.5}
  },
  "layers": [{
    "states": [{"name": "Idle", "clip": "Idle", "loop": true}, {"name": "Jump", "clip": "Jump", "speed": 2}],
    "transitions": [{"from": "*", "to": "Jump", "conditions": {"Jump": true}},
                    {"from": "Jump", "to": "Idle", "exitTime": 1, "duration": 0.1}]
  }]
})";

TEST(AnimatorController, LoadsStatesTransitionsAndClips) {
  const auto controller = AnimatorController::Parse(kController, "test.json");
  const auto& layer = controller->layers().at(0);
  // The JSON gives the layer no name, so this is the loader's default.
  EXPECT_EQ(layer.name, "Base Layer");
  EXPECT_TRUE(layer.states.at(0).loop);
  EXPECT_EQ(layer.states.at(1).speed, 2);
  EXPECT_EQ(layer.transitions.at(0).from, engine::AnimatorTransition::kAnyState);
  EXPECT_EQ(layer.transitions.at(1).exitTime, 1.f);
  // A state can be looked up by its layer and state name joined with a dot; the result is its
  // index in the layer, 1 for Jump.
  EXPECT_EQ(controller->FindState(0, "Base Layer.Jump"), 1);
  const auto& idle = controller->clips().at(layer.states[0].clip);
  ASSERT_EQ(idle.events.size(), 2u);
  EXPECT_EQ(idle.events[0].name, "Step") << "events are kept in time order";
  // Body is the one joint any clip moves, and it has position keys alone, so its rotation flag
  // must stay false.
  ASSERT_EQ(controller->joints().size(), 1u);
  EXPECT_TRUE(controller->joints()[0].position);
  EXPECT_FALSE(controller->joints()[0].rotation);
}

TEST(AnimatorController, ReportsFaultsWithTheirPath) {
  struct Fault {
    const char* at;      // where the valid controller is changed
    // This is parsed as JSON, so a string value needs its own quotes inside the C++ literal.
    const char* change;  // the JSON put there, or nullptr to remove the member
    const char* message;
  };
  // Some changes break more than one rule, and the row then fixes which is reported first. With
  // Idle's length at 0, its key at time 1 also lies outside the clip, yet the length is named.
  // Renaming Jump to Idle also leaves a transition without its target, yet the duplicate is named.
  // Event indexes follow the order in the document, not the sorted order, so events/1 is Step.
  const Fault faults[] = {
      {"/layers", nullptr, "/layers: missing"},
      {"/layers", "[]", "/layers: expected at least one layer"},
      {"/layers/0/states", "[]", "/layers/0/states: expected at least one state"},
      {"/layers/0/states/1/clip", "5", "/layers/0/states/1/clip: expected a string"},
      {"/layers/0/states/1/clip", "\"Fall\"", "/layers/0/states/1/clip: no clip named 'Fall'"},
      {"/layers/0/states/1/name", "\"Idle\"", "/layers/0/states/1/name: duplicate state 'Idle'"},
      {"/layers/0/states/1/speed", "-1", "/layers/0/states/1/speed: expected a number above 0 and at most 100"},
      {"/layers/0/states/1/speed", "0", "/layers/0/states/1/speed: expected a number above 0 and at most 100"},
      {"/layers/0/states/1/speed", "1e9", "/layers/0/states/1/speed: expected a number above 0 and at most 100"},
      {"/layers/0/states/0/looping", "true", "/layers/0/states/0/looping: unknown member"},
      {"/clips/Idle/length", "0", "/clips/Idle/length: expected at least 0.01 seconds"},
      {"/clips/Idle/joints/Body/position/1/0", "2",
       "/clips/Idle/joints/Body/position/1/0: expected a time from 0 to the clip's length 1"},
      {"/clips/Idle/joints/Body/position", "[[0.5, [0, 0, 0]], [0.2, [0, 0, 0]]]",
       "/clips/Idle/joints/Body/position/1/0: keys must be in time order"},
      {"/clips/Idle/joints/Body/position/0/1", "[0, 1]", "/clips/Idle/joints/Body/position/0/1: expected [x, y, z]"},
      {"/clips/Idle/joints/Body/position", "[]",
       "/clips/Idle/joints/Body/position: expected an array of [time, [x, y, z]] keys"},
      {"/clips/Idle/events/1/name", nullptr, "/clips/Idle/events/1/name: missing"},
      {"/parameters/Run", "\"float\"", "/parameters/Run: expected \"bool\" or \"trigger\""},
      {"/layers/0/transitions/1/to", "\"Fly\"", "/layers/0/transitions/1/to: no state named 'Fly' in this layer"},
      {"/layers/0/transitions/1/conditions", R"({"Fly": true})",
       "/layers/0/transitions/1/conditions/Fly: no parameter named 'Fly'"},
      {"/layers/0/transitions/0/conditions/Jump", "false",
       "/layers/0/transitions/0/conditions/Jump: a trigger condition must be true"},
      {"/layers/0/transitions/1/exitTime", nullptr, "/layers/0/transitions/1: needs conditions or an exit time"},
      {"/layers/0/transitions/0/conditions", R"({"Run": true})",
       "/layers/0/transitions/0: a transition from any state needs a trigger condition"},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.message);
    // Parsed afresh for each row, so that one row's change does not carry over into the next.
    json document = json::parse(kController);
    const json::json_pointer at(fault.at);
    // Assigning through the pointer also creates a member that is not there, which is how the
    // unknown "looping" gets in. Removal erases by key from the parent, so a row with nullptr must
    // name a member of an object, not an array element.
    if (fault.change)
      document[at] = json::parse(fault.change);
    else
      document[at.parent_pointer()].erase(at.back());
    // The whole message is compared, including the file name passed to Parse.
    EXPECT_EQ(ErrorOf([&] { AnimatorController::Parse(document.dump(), "test.json"); }),
              "test.json: " + std::string(fault.message));
  }
  // Matched by its beginning alone, leaving the wording of any parser detail after it free.
  EXPECT_THAT(ErrorOf([] { AnimatorController::Parse("{\"layers\": [", "test.json"); }),
              HasSubstr("test.json: not valid JSON"));
  // A number no double holds (found by fuzz_models).
  EXPECT_THAT(ErrorOf([] { AnimatorController::Parse("{\"layers\": [1e999]}", "test.json"); }),
              HasSubstr("test.json: not valid JSON"));
  // Load reports a file it cannot read in the same form, with the path as given in front.
  EXPECT_EQ(ErrorOf([] { AnimatorController::Load("/nonexistent/Hunter.json"); }),
            "/nonexistent/Hunter.json: cannot be read");
}

}  // namespace
