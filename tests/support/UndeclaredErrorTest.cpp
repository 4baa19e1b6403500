// Run by CTest expecting failure: the game logs an error this test does not
// declare, so the tests' main must fail it (and its declared one passes).
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/LoggedErrors.h"

namespace {

TEST(LoggedErrors, ADeclaredErrorPasses) {
  test::ExpectLoggedError("declared fault");
  engine::Log::Error("a declared fault");
}

TEST(LoggedErrors, AnUndeclaredErrorFails) { engine::Log::Error("an undeclared fault"); }

}  // namespace
