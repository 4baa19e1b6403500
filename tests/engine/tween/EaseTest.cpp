// Ease curves against the published spot values.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <stdexcept>

#include "engine/tween/Ease.h"
#include "support/CaseName.h"

namespace {

using engine::Ease;

// Samples ease curves at seven fixed points and compares the results with tables of literal
// values. Each table row becomes one parameterised case in which kX[i] is paired with expected[i],
// so the two arrays must keep the same length and order. Two plain tests complete the table: one
// ties the flash eases, called with default parameters, to their unflashed curves, and the other
// checks that bad parameters throw.
constexpr std::array<float, 7> kX{0, .1f, .25f, .5f, .75f, .9f, 1};

struct EaseRow {
  const char* name;
  Ease ease;
  int flashes;
  float period;
  std::array<float, 7> expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing case prints its name
// instead of the row's raw bytes.
void PrintTo(const EaseRow& row, std::ostream* out) { *out << row.name; }

class EaseValues : public testing::TestWithParam<EaseRow> {};

TEST_P(EaseValues, MatchTheTable) {
  const EaseRow& row = GetParam();
  for (std::size_t i = 0; i < kX.size(); ++i)
    EXPECT_NEAR(engine::Evaluate(row.ease, kX[i], row.flashes, row.period), row.expected[i], 1e-4) << "x = " << kX[i];
}

INSTANTIATE_TEST_SUITE_P(
    Table, EaseValues,
    testing::Values(EaseRow{"Linear", Ease::Linear, 1, 0, {0, .1f, .25f, .5f, .75f, .9f, 1}},
                    EaseRow{"InQuad", Ease::InQuad, 1, 0, {0, .01f, .0625f, .25f, .5625f, .81f, 1}},
                    EaseRow{"OutQuad", Ease::OutQuad, 1, 0, {0, .19f, .4375f, .75f, .9375f, .99f, 1}},
                    EaseRow{"InOutQuad", Ease::InOutQuad, 1, 0, {0, .02f, .125f, .5f, .875f, .98f, 1}},
                    EaseRow{
                        "OutBounce", Ease::OutBounce, 1, 0, {0, .075625f, .472656f, .765625f, .972656f, .988125f, 1}},
                    EaseRow{"Flash2", Ease::Flash, 2, 0, {0, .2f, .5f, 1, .5f, .2f, 0}},
                    EaseRow{"Flash3", Ease::Flash, 3, 0, {0, .3f, .75f, .5f, .25f, .7f, 1}},
                    EaseRow{"OutFlash1", Ease::OutFlash, 1, 0, {0, .19f, .4375f, .75f, .9375f, .99f, 1}},
                    EaseRow{"OutFlash2", Ease::OutFlash, 2, 0, {0, .36f, .75f, 1, .75f, .36f, 0}},
                    EaseRow{"OutFlash3", Ease::OutFlash, 3, 0, {0, .51f, .9375f, .75f, .4375f, .91f, 1}},
                    EaseRow{"OutFlash4", Ease::OutFlash, 4, 0, {0, .64f, 1, 0, 1, .64f, 0}},
                    EaseRow{"InFlash3", Ease::InFlash, 3, 0, {0, .09f, .5625f, .25f, .0625f, .49f, 1}},
                    EaseRow{"InOutFlash3", Ease::InOutFlash, 3, 0, {0, .18f, .875f, .5f, .125f, .82f, 1}},
                    EaseRow{"OutFlash3Fading", Ease::OutFlash, 3, 1, {.333333f, .673333f, .958333f, 1, 1, 1, 1}},
                    EaseRow{"OutFlash3Growing", Ease::OutFlash, 3, -1, {0, .17f, .3125f, .75f, .4375f, .91f, 1}}),
    test::CaseName());

TEST(EaseDefaults, OneFlashIsThePlainCurve) {
  const std::array<std::pair<Ease, Ease>, 4> pairs{{{Ease::Flash, Ease::Linear},
                                                    {Ease::InFlash, Ease::InQuad},
                                                    {Ease::OutFlash, Ease::OutQuad},
                                                    {Ease::InOutFlash, Ease::InOutQuad}}};
  for (auto [flash, plain] : pairs)
    for (int i = 0; i <= 20; ++i)
      EXPECT_DOUBLE_EQ(engine::Evaluate(flash, i / 20.0), engine::Evaluate(plain, i / 20.0));
  EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
}

TEST(EaseDefaults, BadFlashParametersThrow) {
  EXPECT_THROW(engine::Evaluate(Ease::OutFlash, .5f, 0), std::invalid_argument);
  // A period of 1 or -1 is accepted in the table above, and so is a count of 2, so only the 1.5
  // can cause this throw.
  EXPECT_THROW(engine::Evaluate(Ease::OutFlash, .5f, 2, 1.5f), std::invalid_argument);
}

}  // namespace
