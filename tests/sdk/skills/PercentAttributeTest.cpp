// Combining attributes never changes either operand.
#include <gtest/gtest.h>

#include <string>

#include "sdk/skills/PercentAttribute.h"
#include "support/CaseName.h"

namespace {

using sdk::ModifierOperator;
using sdk::PercentAttribute;

struct ModifierCase {
  const char* name;
  ModifierOperator op;
  PercentAttribute expected;
  // What Point() must give for `expected`: the first number raised by the second as a percentage,
  // so {4, 25} gives 4 * 1.25 = 5.
  float point;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name when a case fails.
void PrintTo(const ModifierCase& c, std::ostream* out) { *out << c.name; }

class Modifiers : public testing::TestWithParam<ModifierCase> {};

TEST_P(Modifiers, GiveANewAttribute) {
  const PercentAttribute current(6, 0), with(4, 25);
  const PercentAttribute result = current.GetModifiedAttribute(GetParam().op, with);
  EXPECT_EQ(result, GetParam().expected);
  EXPECT_FLOAT_EQ(result.Point(), GetParam().point);
  EXPECT_EQ(current, PercentAttribute(6, 0));
  EXPECT_EQ(with, PercentAttribute(4, 25));
}

// Override takes the second operand whole and Add sums both fields (6 + 4, 0 + 25). Multiply, and
// a value cast from a bare number, give back the current attribute.
INSTANTIATE_TEST_SUITE_P(Table, Modifiers,
                         testing::Values(ModifierCase{"Override", ModifierOperator::Override, {4, 25}, 5},
                                         ModifierCase{"Add", ModifierOperator::Add, {10, 25}, 12.5f},
                                         ModifierCase{"Multiply", ModifierOperator::Multiply, {6, 0}, 6},
                                         ModifierCase{"Unknown", static_cast<ModifierOperator>(7), {6, 0}, 6}),
                         test::CaseName());

TEST(PercentAttribute, AddingAgainRaisesAgain) {
  PercentAttribute speed;
  // Percentages add up and do not compound: 0 + 50 + 50 = 100, so the point is 12 * 2 = 24.
  for (int i = 0; i < 2; ++i) speed = speed.GetModifiedAttribute(ModifierOperator::Add, {6, 50});
  EXPECT_EQ(speed, PercentAttribute(12, 100));
  EXPECT_FLOAT_EQ(speed.Point(), 24);
}

TEST(PercentAttribute, CloneIsAnEqualCopy) {
  const PercentAttribute original(6, 50);
  const auto clone = original.Clone();
  // A failed cast must stop the test here, because the next line dereferences the same cast.
  ASSERT_NE(dynamic_cast<const PercentAttribute*>(clone.get()), nullptr);
  EXPECT_EQ(*dynamic_cast<const PercentAttribute*>(clone.get()), original);
  EXPECT_FLOAT_EQ(original.Point(), 9);
}

}  // namespace
