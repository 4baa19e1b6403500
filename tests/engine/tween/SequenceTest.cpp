// Sequences: placement, timing of callbacks, loops, kills.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Transform;
using engine::Tweens;

// Builds sequences out of transform tweens, intervals and callbacks, steps the runtime in frames
// of 0.1 s and checks where the box is and when the callbacks ran. Callbacks made by Note append
// to the shared log, so one comparison covers both their order and their frame. Content has to be
// placed before a sequence gets its first update, which is why each test builds its sequence first
// and runs frames afterwards.
struct SequenceTest : test::TweenFixture {
  std::vector<std::string> log;

  // The frame number is read when the callback runs, not when it is made, so an entry such as
  // "beat@10" records the moment of the call. The closure keeps its own copy of the text but
  // points at the fixture.
  std::function<void()> Note(std::string what) {
    return [this, what] { log.push_back(what + "@" + std::to_string(runtime.frameCount())); };
  }
  // A constant speed makes the expected positions simple fractions of the duration; the default
  // ease would bend them.
  engine::TweenHandle Linear(engine::TweenHandle tween) { return tween.SetEase(Ease::Linear); }
};

TEST_F(SequenceTest, AppendJoinIntervalAndCallbackPlaceItemsOnOneTimeline) {
  auto sequence = Tweens::NewSequence();
  sequence
      .Append(Linear(engine::DOLocalMoveX(box, 1, 0.2f)))                 // 0.0 - 0.2
      .Join(Linear(engine::DOLocalMoveY(box, 1, 0.4f)))                   // 0.0 - 0.4
      .AppendInterval(0.2f)                                               // 0.4 - 0.6
      .AppendCallback(Note("callback"))                                   // 0.6
      .Append(Linear(engine::DOLocalMoveZ(box, 1, 0.2f).SetDelay(0.1f)))  // 0.7 - 0.9
      .Join(Linear(engine::DOScale(box, 2, 0.1f)))                        // joins the start: 0.7 - 0.8
      .OnComplete(Note("complete"));
  std::vector<glm::vec4> frames;  // x, y, z, scale after each frame
  for (int i = 0; i < 10; ++i) {
    Frames(1);
    frames.emplace_back(box.localPosition(), box.localScale().x);
  }
  // Row i is the state at (i + 1) * 0.1 s. The y move takes 0.4 s and gains .25 a frame. In row 7,
  // at 0.8 s, z is halfway through 0.7 - 0.9 while the joined scale has just finished.
  const std::vector<glm::vec4> expected{{.5f, .25f, 0, 1}, {1, .5f, 0, 1}, {1, .75f, 0, 1}, {1, 1, 0, 1}, {1, 1, 0, 1},
                                        {1, 1, 0, 1},      {1, 1, 0, 1},   {1, 1, .5f, 2},  {1, 1, 1, 2}, {1, 1, 1, 2}};
  for (std::size_t i = 0; i < expected.size(); ++i)
    for (int c = 0; c < 4; ++c)
      EXPECT_NEAR(frames[i][c], expected[i][c], 1e-4) << "frame " << i + 1 << " component " << c;
  EXPECT_EQ(log, (std::vector<std::string>{"callback@6", "complete@9"}));
  EXPECT_FALSE(sequence);
}

TEST_F(SequenceTest, NestedTweensCaptureTheirStartWhenReachedAndRestartRewinds) {
  // The claim button's pulse: down to 0.8, back to 1, again and again.
  auto pulse = Tweens::NewSequence();
  // One loop lasts 1 s, so three loops fill exactly the 30 frames run below.
  pulse.Append(Linear(engine::DOScale(box, 0.8f, 0.5f)))
      .Append(Linear(engine::DOScale(box, 1, 0.5f)))
      .AppendCallback(Note("beat"))
      .SetLoops(3);
  std::vector<float> scales;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    scales.push_back(box.localScale().x);
  }
  EXPECT_NEAR(scales[4], 0.8f, 1e-4);
  // Index 7 is 0.8 s, which is 0.3 s into the second tween: 0.8 + 0.2 * 0.6 = 0.92. A start value
  // taken while building would have been 1, and the scale would then read 1 here.
  EXPECT_NEAR(scales[7], 0.92f, 1e-4) << "the second tween started from 0.8";
  // Index 11 is 1.2 s, 0.2 s into the second loop: 1 - 0.2 * 0.4 = 0.92, this time on the way
  // down.
  EXPECT_NEAR(scales[11], 0.92f, 1e-4) << "the second loop starts again at 1";
  EXPECT_NEAR(scales.back(), 1, 1e-4);
  EXPECT_EQ(log, (std::vector<std::string>{"beat@10", "beat@20", "beat@30"}));
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackwardsAndPassesCallbacksBothWays) {
  auto sequence = Tweens::NewSequence();
  sequence.AppendCallback(Note("start"))
      .Append(Linear(engine::DOLocalMoveX(box, 10, 0.5f)))
      .AppendCallback(Note("middle"))
      .Append(Linear(engine::DOLocalMoveY(box, 10, 0.5f)))
      .SetLoops(2, LoopType::Yoyo)
      .OnComplete(Note("complete"));
  Frames(13);  // 1.3 s: back in the first half... of the way back
  // At 1.3 s the timeline has turned at 1 s and stands at 0.7 s. That is 0.2 s into the y move, so
  // y is 4, while the x move has not yet been reached on the way back.
  EXPECT_NEAR(box.localPosition().y, 4, 1e-4);
  EXPECT_EQ(box.localPosition().x, 10);
  Frames(7);
  EXPECT_EQ(box.localPosition(), glm::vec3(0));
  // The way back crosses "middle" at 1.5 s and "start" at 2 s. The callback at time 0 runs in the
  // first frame going forward, and again in the last frame just before completion.
  EXPECT_EQ(log, (std::vector<std::string>{"start@1", "middle@5", "middle@15", "start@20", "complete@20"}));
}

TEST_F(SequenceTest, KillTrueRunsTheRestAndForeverSequencesKeepGoing) {
  auto sequence = Tweens::NewSequence();
  sequence.Append(engine::DOLocalMoveX(box, 10, 1)).AppendCallback(Note("callback")).OnComplete(Note("complete"));
  Frames(2);
  sequence.Kill(true);
  EXPECT_EQ(box.localPosition().x, 10);
  // Both entries carry frame 2 because Kill(true) plays the remaining timeline inside the call,
  // without waiting for another frame.
  EXPECT_EQ(log, (std::vector<std::string>{"callback@2", "complete@2"}));

  auto forever = Tweens::NewSequence();
  forever.AppendInterval(0.2f).AppendCallback(Note("tick")).SetLoops(-1);
  Frames(10);
  // The log still holds the two entries from above; ten frames are 1 s, which adds one tick for
  // each 0.2 s loop.
  EXPECT_EQ(log.size(), 2u + 5u);
  EXPECT_TRUE(forever);
}

TEST_F(SequenceTest, CallbacksMayEndTheSequenceAndPlacedTargetsMayDie) {
  engine::SequenceHandle sequence = Tweens::NewSequence();
  // The lambda refers to the handle variable, so it kills the very sequence whose update is
  // running it. That happens in frame 2, when the x move ends and the y move has yet to play.
  sequence.Append(engine::DOLocalMoveX(box, 10, 0.2f).OnComplete([&] { sequence.Kill(true); }))
      .Append(engine::DOLocalMoveY(box, 10, 0.2f));
  Frames(2);
  EXPECT_EQ(box.localPosition(), glm::vec3(10, 10, 0)) << "the rest was played, and not undone afterwards";
  EXPECT_FALSE(sequence);

  auto& victim = GameObject::Create("Victim");
  Transform& other = GameObject::Create("Other").transform();
  auto survivor = Tweens::NewSequence();
  survivor.Append(engine::DOLocalMoveX(victim.transform(), 10, 0.2f))
      .AppendCallback(Note("after"))
      .Append(engine::DOLocalMoveX(other, 5, 0.2f))
      .OnComplete(Note("complete"));
  Frames(1);
  engine::Destroy(victim);
  Frames(4);
  EXPECT_EQ(other.localPosition().x, 5) << "a placed tween whose target is gone stops; the sequence goes on";
  // The dead target's tween keeps its 0.2 s on the timeline. The sequence starts in frame 3, so
  // "after" still comes at frame 4 and the second move still ends at frame 6.
  EXPECT_EQ(log, (std::vector<std::string>{"after@4", "complete@6"}));
  EXPECT_TRUE(runtime.TakeErrors().empty());
}

TEST_F(SequenceTest, PlacementFaultsThrow) {
  auto started = engine::DOScale(box, 2, 1);
  auto forever = engine::DOLocalMoveX(box, 1, 1).SetLoops(-1);
  auto placed = engine::DOLocalMoveY(box, 1, 1);
  auto sequence = Tweens::NewSequence();
  sequence.Append(placed);
  // One frame starts both the free-standing tween and the sequence, which the checks for late
  // changes below depend on.
  Frames(1);
  auto late = Tweens::NewSequence();
  EXPECT_THROW(late.Append(started), std::logic_error) << "already started";
  EXPECT_THROW(late.Append(forever), std::logic_error);
  EXPECT_THROW(late.Append(placed), std::logic_error) << "already in a sequence";
  // An empty handle is reported as a bad argument and not as a bad state. std::invalid_argument
  // derives from std::logic_error, so the logic_error checks around it would accept either type.
  EXPECT_THROW(late.Append(engine::TweenHandle()), std::invalid_argument);
  EXPECT_THROW(sequence.AppendInterval(1), std::logic_error) << "content goes in before the first update";
  EXPECT_THROW(placed.Kill(), std::logic_error) << "a nested tween is killed with its sequence";
  EXPECT_TRUE(placed);
  // The refused Kill above left the nested tween alive; ending the sequence is what makes its
  // handle read dead.
  sequence.Kill();
  EXPECT_FALSE(placed);
}

}  // namespace
