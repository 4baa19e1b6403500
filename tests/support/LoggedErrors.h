#pragma once
// Every test fails when the game logs an error during it (a behaviour's
// exception caught and logged so that the frame goes on, a content fault, a
// broken store...), unless the test declares the error first:
//   test::ExpectLoggedError("has no panel");
// An expected error must then be logged, at least once, before the test ends.
// The check is installed by the tests' main (TestMain.cpp).
#include <string>

namespace test {

void ExpectLoggedError(std::string contains);

}  // namespace test
