// Value tweens: timing, delay, loops, kills, targets, shortcuts and faults.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Math.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "support/CaseName.h"
#include "support/LoggedErrors.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Transform;
using engine::Tweens;

// Runs single tweens on a box, mostly in frames of 0.1 s, and checks values, completion counts and
// whether handles still read alive. A tween is created and configured first, takes its start value
// at its first update after any delay, and from then on refuses changes to its delay and loops.
// With linear ease and a duration of 1 s, each frame covers a tenth of the way, so most expected
// values follow directly from the frame count.
struct TweenTest : test::TweenFixture {
  float X() const { return box.localPosition().x; }
};

TEST_F(TweenTest, ReachesItsEndAtExactlyItsDurationAndCompletesOnce) {
  int completed = 0;
  auto move = engine::DOLocalMoveX(box, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  auto scale = engine::DOScale(box, 3, 1);  // default ease: OutQuad
  Frames(5);
  // Half the time under OutQuad is 1 - 0.5 * 0.5 = 0.75 of the way from 1 to 3, so 2.5.
  EXPECT_FLOAT_EQ(box.localScale().y, 1 + 2 * 0.75f);
  Frames(4);
  EXPECT_NEAR(X(), 9, 1e-4);
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(move);
  Frames(1);
  // Ten additions of 0.1 do not give exactly 1 in binary floating point. The tween must still
  // finish in this frame and land on exactly 10, hence the exact comparison.
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(box.localScale(), glm::vec3(3));
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(move) << "a completed tween's handle reads dead";
  Frames(3);
  EXPECT_EQ(completed, 1);

  // A duration given as a float, played at 60 frames per second.
  auto quick = engine::DOLocalMoveY(box, 1, 0.4f);
  // 0.4f widened to double is slightly more than 0.4, while 24 frames of 1/60 s come to about 0.4.
  // A strict comparison of the two would need a 25th frame.
  for (int i = 0; i < 24; ++i) runtime.RunFrame(1.0 / 60);
  EXPECT_FALSE(quick) << "0.4 s is 24 frames";
}

TEST_F(TweenTest, DelayWaitsThenCapturesTheStartValueAndKeepsTheOverflow) {
  // The delay ends between frames 4 and 5, so frame 5 has 0.05 s left over to play.
  auto move = engine::DOLocalMoveX(box, 10, 1).SetDelay(0.45f).SetEase(Ease::Linear);
  Frames(3);
  EXPECT_EQ(X(), 0);
  box.SetLocalPosition({4, 0, 0});  // before the start-up: becomes the start value
  Frames(2);
  EXPECT_NEAR(X(), 4 + 6 * 0.05f, 1e-4) << "the 0.05 s past the delay are played at once";
  Frames(9);
  EXPECT_NEAR(X(), 4 + 6 * 0.95f, 1e-4);
  // The end is due at 1.45 s and this frame reaches 1.5 s, so the value must stop at 10 and not
  // run past it.
  Frames(1);
  EXPECT_EQ(X(), 10);
}

struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  Ease ease;
  // The first value is taken 0.2 s into the second loop, the other after all loops of the case
  // have finished.
  float at1point2s, atEnd;
};

void PrintTo(const LoopCase& c, std::ostream* out) { *out << c.name; }

// TweenTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Loops : public TweenTest, public testing::WithParamInterface<LoopCase> {};

TEST_P(Loops, PlayAndEndWhereTheirTypeSays) {
  const LoopCase& c = GetParam();
  int completed = 0;
  engine::DOLocalMoveX(box, 10, 1).SetEase(c.ease).SetLoops(c.loops, c.type).OnComplete([&] { ++completed; });
  Frames(12);
  EXPECT_NEAR(X(), c.at1point2s, 1e-4);
  // This brings the total to 3.2 s, past the longest case of three loops. The two-loop cases run
  // on for more than a second, which would expose a second completion.
  Frames(20);
  EXPECT_NEAR(X(), c.atEnd, 1e-4);
  EXPECT_EQ(completed, 1);
}

// At 0.2 into the second loop, Restart gives 10 * 0.2 = 2 and Yoyo gives 10 * 0.8 = 8. For the
// mirrored case OutQuad(0.8) is 1 - 0.04 = 0.96, so 9.6; easing the way back afresh would give 10
// - 3.6 = 6.4 instead.
INSTANTIATE_TEST_SUITE_P(Cases, Loops,
                         testing::Values(LoopCase{"Restart2", 2, LoopType::Restart, Ease::Linear, 2, 10},
                                         LoopCase{"Yoyo2EndsAtTheStart", 2, LoopType::Yoyo, Ease::Linear, 8, 0},
                                         LoopCase{"Yoyo3EndsAtTheEnd", 3, LoopType::Yoyo, Ease::Linear, 8, 10},
                                         // backwards is the same ease mirrored in time: OutQuad(0.8)
                                         LoopCase{"YoyoMirrorsTheEase", 2, LoopType::Yoyo, Ease::OutQuad, 9.6f, 0}),
                         test::CaseName());

TEST_F(TweenTest, ForeverLoopsNeverCompleteAndKillTrueOnlyStopsThem) {
  int completed = 0;
  auto pulse = engine::DOLocalMoveX(box, 10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
    ++completed;
  });
  Frames(105);  // 10.5 s: loop 10 runs forward
  EXPECT_NEAR(X(), 5, 1e-3);
  EXPECT_TRUE(pulse);
  // An endless tween has no end to jump to, so even Kill(true) leaves the value where it is and
  // runs no OnComplete.
  pulse.Kill(true);
  EXPECT_NEAR(X(), 5, 1e-3);
  EXPECT_FALSE(pulse);
  EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, KillStopsWhereItIsKillTrueJumpsToTheEnd) {
  std::vector<std::string> completed;
  auto stop = engine::DOLocalMoveX(box, 10, 1).SetEase(Ease::Linear).OnComplete([&] { completed.push_back("x"); });
  auto finish =
      engine::DOLocalMoveY(box, 10, 1).SetLoops(3, LoopType::Yoyo).OnComplete([&] { completed.push_back("y"); });
  Frames(3);
  stop.Kill();
  finish.Kill(true);
  auto early = engine::DOLocalMoveZ(box, 5, 1).OnComplete([&] { completed.push_back("z"); });
  early.Kill(true);  // before its first update: start-up, then the end
  // Three more frames show that the killed tweens no longer move anything: x stays at the 3 it had
  // when it was stopped.
  Frames(3);
  EXPECT_NEAR(X(), 3, 1e-4);
  EXPECT_EQ(box.localPosition().y, 10) << "three Yoyo loops end at the end";
  EXPECT_EQ(box.localPosition().z, 5);
  // "x" is missing because a plain Kill does not run OnComplete.
  EXPECT_EQ(completed, (std::vector<std::string>{"y", "z"}));
  EXPECT_FALSE(stop || finish || early);
  stop.Kill(true);  // dead handles: nothing happens
  EXPECT_EQ(completed.size(), 2u);
}

TEST_F(TweenTest, KillByTargetKillsOnlyThatTargetsTweens) {
  Transform& other = GameObject::Create("Other").transform();
  int completed = 0;
  engine::DOScale(box, 2, 1).OnComplete([&] { ++completed; });
  engine::DOLocalMoveX(box, 10, 1);
  // A counter drives a plain callback, so SetTarget is what makes it count among the box's tweens.
  auto counter = Tweens::Counter(0, 10, 1, [](int) {}).SetTarget(box);
  auto untouched = engine::DOMove(other, glm::vec3(1), 1);
  Frames(1);
  // The three are the scale, the x move and the counter; only the scale tween has an OnComplete
  // that raises the count checked below.
  EXPECT_EQ(Tweens::Kill(box, true), 3);
  EXPECT_EQ(box.localScale(), glm::vec3(2));
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(counter);
  EXPECT_TRUE(untouched);
  EXPECT_EQ(Tweens::Kill(box), 0);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedEndsSilently) {
  auto& victim = GameObject::Create("Victim");
  int updates = 0, completed = 0;
  auto move =
      engine::DOLocalMoveX(victim.transform(), 10, 1).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completed; });
  Frames(2);
  engine::Destroy(victim);
  Frames(1);  // still there during this frame's tweens; gone at its flush
  // These frames run well past the 1 s duration, so a tween that had survived its target would
  // have completed by now.
  Frames(20);
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(move);
  EXPECT_TRUE(runtime.TakeErrors().empty());
}

TEST_F(TweenTest, RotationTakesTheShortestWayOrTheAnglesAsGiven) {
  Transform& door = GameObject::Create("Door").transform();
  box.SetEulerAngles({0, 350, 0});
  door.SetEulerAngles({0, 350, 0});
  engine::DORotate(box, {0, 10, 0}, 1).SetEase(Ease::Linear);
  engine::DORotate(door, {0, 10, 0}, 1, engine::RotateMode::FastBeyond360).SetEase(Ease::Linear);
  Frames(5);
  // DeltaAngle wraps at 360, so the check holds whether the angle reads just under 360 or just
  // over 0. Halfway, the short way has gone 10 of its 20 degrees, and the other door 170 of its
  // 340.
  EXPECT_NEAR(engine::math::DeltaAngle(box.eulerAngles().y, 0), 0, 1e-3) << "350 -> 10 through 0";
  EXPECT_NEAR(engine::math::DeltaAngle(door.eulerAngles().y, 180), 0, 1e-3) << "350 -> 10 the long way, through 180";
  Frames(5);
  EXPECT_NEAR(box.eulerAngles().y, 10, 1e-3);
  EXPECT_NEAR(door.eulerAngles().y, 10, 1e-3);

  // Local rotation under a turned parent; two full turns as given.
  Transform& child = GameObject::Create("Child", &box).transform();
  engine::DOLocalRotate(child, {0, 720, 0}, 1, engine::RotateMode::FastBeyond360).SetEase(Ease::Linear);
  Frames(3);
  // 0.3 of 720 is 216. The parent is turned by 10 degrees at this point, so the local angle is the
  // one to compare.
  EXPECT_NEAR(child.localEulerAngles().y, 216, 1e-3);
}

TEST_F(TweenTest, ValueShortcutsTouchOnlyTheirPart) {
  auto& owner = GameObject::Create("Image");
  glm::vec4 colour{1, 0, 0, 1};
  float fill = 0;
  std::vector<int> counted;
  Tweens::Fade(
      owner, [&] { return colour; }, [&](const glm::vec4& c) { colour = c; }, 0, 1)
      .SetEase(Ease::Linear);
  Tweens::FillAmount(
      owner, [&] { return fill; }, [&](float f) { fill = f; }, 1.5f, 1)
      .SetEase(Ease::Linear);
  Tweens::Counter(0, 3, 1, [&](int v) { counted.push_back(v); }).SetEase(Ease::Linear);
  engine::DOLocalMoveY(box, 10, 1).SetEase(Ease::Linear);
  Frames(5);
  colour.g = 1;  // others may change the rest of the colour meanwhile
  box.SetLocalPosition({7, box.localPosition().y, 0});
  Frames(5);
  EXPECT_EQ(colour, glm::vec4(1, 1, 0, 0));
  EXPECT_EQ(fill, 1) << "the end is clamped to [0, 1]";
  EXPECT_EQ(box.localPosition(), glm::vec3(7, 10, 0)) << "a one-axis move leaves the other axes alone";
  // The counter goes up 0.3 a frame: 0.3 gives 0, 0.6 to 1.2 give 1, 1.5 to 2.4 give 2. The setter
  // is called in each of the ten frames, also when the rounded number has not changed.
  EXPECT_EQ(counted, (std::vector<int>{0, 1, 1, 1, 2, 2, 2, 2, 3, 3})) << "rounded, halves to even";
}

TEST_F(TweenTest, ATweenMadeDuringTheTweenStepStartsAtTheNextOne) {
  engine::TweenHandle second;
  // A duration of one frame makes this complete in the first tween step, so the second tween is
  // created while that step is still running.
  engine::DOLocalMoveX(box, 1, 0.1f).OnComplete([&] {
    second = engine::DOLocalMoveY(box, 10, 1).SetEase(Ease::Linear);
  });
  Frames(1);
  EXPECT_EQ(X(), 1);
  EXPECT_EQ(box.localPosition().y, 0);
  Frames(1);
  // One frame of a 1 s move is 1 of 10; had the new tween already played in the frame that made
  // it, y would be 2.
  EXPECT_NEAR(box.localPosition().y, 1, 1e-4);
}

TEST_F(TweenTest, SettingsAreCheckedAndLockedOnceStarted) {
  EXPECT_THROW(engine::DOScale(box, 2, -1), std::invalid_argument);
  auto tween = engine::DOScale(box, 2, 1);
  EXPECT_THROW(tween.SetLoops(-2), std::invalid_argument);
  EXPECT_THROW(tween.SetDelay(-1), std::invalid_argument);
  EXPECT_THROW(tween.SetEase(Ease::OutFlash, 0), std::invalid_argument);
  Frames(1);
  EXPECT_THROW(tween.SetLoops(2), std::logic_error);
  EXPECT_THROW(tween.SetDelay(1), std::logic_error);
  // Unlike loops and delay, the ease and the callbacks may still be changed while the tween runs.
  EXPECT_NO_THROW(tween.SetEase(Ease::Linear).OnComplete([] {}));
  // Eleven frames in all exceed the 1 s duration, so the handle is dead from here on. Killing it
  // again is harmless, but changing its settings throws.
  Frames(10);
  EXPECT_THROW(tween.OnComplete([] {}), std::logic_error) << "settings on a dead handle are a fault";
  EXPECT_NO_THROW(tween.Kill());
  EXPECT_THROW(engine::TweenHandle().SetEase(Ease::Linear), std::logic_error);
}

TEST_F(TweenTest, FaultsInGameCodeAreLoggedAndStopOnlyWhatFailed) {
  test::ExpectLoggedError("tween OnUpdate: callback fault");
  test::ExpectLoggedError("tween: setter fault");
  int steps = 0;
  engine::DOLocalMoveX(box, 10, 1).SetEase(Ease::Linear).OnUpdate([&] {
    ++steps;
    throw std::runtime_error("callback fault");
  });
  auto& owner = GameObject::Create("Broken");
  auto broken = Tweens::To<float>(
      owner, [] { return 0.f; }, [](float) { throw std::runtime_error("setter fault"); }, 1, 1);
  Frames(10);
  EXPECT_EQ(X(), 10) << "a callback that throws does not stop its tween";
  EXPECT_EQ(steps, 10);
  EXPECT_FALSE(broken) << "a setter that throws ends its tween";
  const auto errors = runtime.TakeErrors();
  // The callback throws in each of its ten frames, while the setter throws once, in the first
  // frame, and its tween ends there. That puts the setter's error second, right after the first
  // callback error.
  ASSERT_EQ(errors.size(), 11u);
  EXPECT_EQ(errors.front(), "tween OnUpdate: callback fault");
  EXPECT_EQ(errors[1], "tween: setter fault");
}

}  // namespace
