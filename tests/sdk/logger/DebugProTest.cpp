/*
 * Runs the log helpers from a table and compares the one info line that each writes with its
 * expected markup. The tags nest in a fixed order, bold around italic, then size, then colour, so
 * a changed order fails just like a wrong value.
 */
#include "sdk/logger/DebugPro.h"

#include "engine/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace sdk {
namespace {

TEST(DebugProTest, WritesOneInfoLineWithTheMarkupOfEachCall) {
  struct Case {
    const char* call;
    // Stored as a function so that the helper runs inside the loop, after the lines so far have
    // been counted.
    std::function<void()> write;
    std::string line;
  };
  const Case cases[] = {
      {"Log nests bold, italic, size, colour", [] { DebugPro::Log("msg", TextColor::red, TextStyle::boldItalic, 20); },
       "<b><i><size=20><color=red>msg</color></size></i></b>"},
      {"Log defaults", [] { DebugPro::Log("msg"); }, "<size=12><color=silver>msg</color></size>"},
      {"Log of a number", [] { DebugPro::Log(42, TextColor::darkblue, TextStyle::italic, 8); },
       "<i><size=8><color=darkblue>42</color></size></i>"},
      {"Log keeps magent", [] { DebugPro::Log("msg", TextColor::magent); },
       "<size=12><color=magent>msg</color></size>"},
      {"Pink", [] { DebugPro::Pink("msg"); }, "<color=Magenta>msg</color>"},
      {"Red", [] { DebugPro::Red(std::string("msg")); }, "<color=red>msg</color>"},
      {"Bold", [] { DebugPro::Bold("msg"); }, "<b>msg</b>"},
      {"AquaBoldItalic", [] { DebugPro::AquaBoldItalic("msg"); }, "<b><i><color=Aqua>msg</color></i></b>"},
      {"LightBlueItalic of an empty message", [] { DebugPro::LightBlueItalic(""); },
       "<i><color=LightBlue></color></i>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    // The log is not cleared between cases; this mark limits the check to the lines of one call.
    const auto start = engine::Log::Count();
    c.write();
    const auto lines = engine::Log::LinesSince(start);
    // Has to end the test on a mismatch, since lines[0] is read next.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, c.line);
    EXPECT_EQ(lines[0].level, engine::LogLevel::Info);
  }
}

}  // namespace
}  // namespace sdk
