// Authoring faults are reported with the file, the JSON pointer and what was expected.
#include <gtest/gtest.h>

#include "engine/assets/ContentNode.h"

namespace {

using engine::ContentError;
using engine::ContentNode;

// Reads a small "room" the way the game's readers do.
void ReadRoom(const ContentNode& room) {
  // Rejects unknown fields only; a missing one is found when it is read below. The error lists the
  // names in this order, so a change here changes the messages in the table.
  room.ExpectFields({"name", "price", "areas", "tint"});
  (void)room["name"].String();
  (void)room.FloatOr("price", 0);
  // Find makes the field optional, whereas the [] used for "name" and "areas" reports a missing
  // one.
  if (auto tint = room.Find("tint")) (void)tint->Color();
  for (const ContentNode& area : room["areas"].Elements()) {
    area.ExpectFields({"name", "road"});
    for (const ContentNode& point : area["road"].Elements()) (void)point.Vec3();
  }
}

// A JSON text and the complete error message that reading it must give.
struct FaultCase {
  const char* text;
  const char* message;
};

class ContentFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(ContentFaults, NameFilePointerAndExpectation) {
  try {
    ReadRoom(ContentNode::Parse(GetParam().text, "rooms/Office.json"));
    // Without this a text that reads without error would pass. FAIL returns from the test and
    // throws nothing, so the catch below does not see it.
    FAIL() << "no error";
  } catch (const ContentError& e) {
    EXPECT_STREQ(e.what(), GetParam().message);
  }
}

// A pointer of "/" is the document itself, and array positions count from 0. In a field name "/"
// is written ~1 and "~" is written ~0, so "a/b~c" becomes a~1b~0c.
INSTANTIATE_TEST_SUITE_P(
    Table, ContentFaults,
    testing::Values(
        FaultCase{R"({"areas": []})", "rooms/Office.json: /: missing field \"name\""},
        FaultCase{R"({"name": 3, "areas": []})", "rooms/Office.json: /name: expected a string, found a number"},
        FaultCase{
            R"({"name": "Office", "areas": [], "colour": 1})",
            "rooms/Office.json: /colour: expected no field \"colour\" here (known fields: name, price, areas, tint)"},
        FaultCase{R"({"name": "Office", "areas": [{"name": "Desk", "road": [[0, 0, 1], [2, 0]]}]})",
                  "rooms/Office.json: /areas/0/road/1: expected an array of 3 numbers"},
        FaultCase{R"({"name": "Office", "areas": {}})",
                  "rooms/Office.json: /areas: expected an array, found an object"},
        FaultCase{
            R"({"name": "Office", "areas": [], "a/b~c": 1})",
            "rooms/Office.json: /a~1b~0c: expected no field \"a/b~c\" here (known fields: name, price, areas, tint)"},
        FaultCase{R"({"name": "Office", "areas": [], "tint": [1, 2, 0]})",
                  "rooms/Office.json: /tint/1: expected a colour channel between 0 and 1"},
        FaultCase{R"({"name": "Office", "areas": [], "tint": "#12345"})",
                  "rooms/Office.json: /tint: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\""}));

TEST(ContentNode, BrokenJsonNamesTheFile) {
  // A syntax error, and a number no double holds (found by fuzz_settings).
  for (const char* text : {"{\"name\": ", "{\"scale\": 7e888}"}) {
    try {
      ContentNode::Parse(text, "rooms/Broken.json");
      FAIL() << text;
    } catch (const ContentError& e) {
      // rfind from position 0 can only match at the start, so this tests the prefix and leaves the
      // parser's own wording open.
      EXPECT_EQ(std::string(e.what()).rfind("rooms/Broken.json: not valid JSON", 0), 0u) << e.what();
    }
  }
}

TEST(ContentNode, ReadsValuesAndHexColours) {
  // The colour has eight digits, the last two being alpha. Hex 80 is 128, so green and alpha are
  // both 128/255, about 0.502.
  const auto node = ContentNode::Parse(R"({"a": [0.5, 1, 0], "c": "#FF800080", "n": 7})", "t.json");
  EXPECT_EQ(node["a"].Vec3(), glm::vec3(0.5f, 1, 0));
  const glm::vec4 c = node["c"].Color();
  EXPECT_FLOAT_EQ(c.g, 128 / 255.f);
  EXPECT_FLOAT_EQ(c.a, 128 / 255.f);
  // The fallback 0 differs from the stored 7, so a result of 7 proves that the field was read.
  EXPECT_EQ(node.IntOr("n", 0), 7);
  EXPECT_EQ(node.IntOr("missing", 3), 3);
}

}  // namespace
