// Slots pick their level (library by index, else the stored one), add their
// behaviour once and push the level into it; skill systems create the slot
// kinds they were given and set them up on their own object.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "sdk/input/IHasInput.h"
#include "sdk/input/IInput.h"
#include "sdk/skills/AbstractSkill.h"
#include "sdk/skills/AbstractSkillLevel.h"
#include "sdk/skills/AbstractSkillSystem.h"
#include "sdk/skills/SkillSlot.h"

namespace {

constexpr int32_t kWalk = 101;
// The library below has neither a skill nor levels under this id.
constexpr int32_t kLeap = 202;

// The speed is what tells levels apart: each test reads back which level was applied from the
// speeds recorded.
class WalkLevel : public sdk::AbstractSkillLevel {
 public:
  WalkLevel(float walkSpeed, int32_t index) : AbstractSkillLevel(index), speed(walkSpeed) {}
  int32_t Id() const override { return kWalk; }
  float speed;
};

// Records what the slot pushes into it, so a test can check both which levels arrived and how many
// times.
class WalkBehavior : public sdk::AbstractSkillBehavior<WalkLevel> {
  ENGINE_COMPONENT(test::WalkBehavior)
  void LevelUp(const WalkLevel& level) override { speeds.push_back(awake ? level.speed : -1); }
  std::vector<float> speeds;  // each level applied; -1 when applied before Awake

 protected:
  // LevelUp reads this flag, so a level pushed too early shows up as -1 instead of its speed.
  void Awake() override { awake = true; }

 private:
  bool awake = false;
};

class WalkSlot : public sdk::SkillSlot<WalkLevel, WalkBehavior> {
 public:
  using SkillSlot::SkillSlot;
  int32_t SkillId() const override { return kWalk; }
};

// A walk that the player steers: it keeps the input it was given.
class SteeredWalkBehavior : public WalkBehavior, public sdk::IHasInput {
  ENGINE_COMPONENT(test::SteeredWalkBehavior)
  void SetInput(sdk::IInput* given) override { inputs.push_back(given); }
  // A list rather than a single pointer, so that no call, one call and repeated calls can be told
  // apart.
  std::vector<sdk::IInput*> inputs;
};

class SteeredWalkSlot : public sdk::SkillSlot<WalkLevel, SteeredWalkBehavior> {
 public:
  using SkillSlot::SkillSlot;
  int32_t SkillId() const override { return kWalk; }
};

class StillInput : public sdk::IInput {
 public:
  engine::Stream<glm::vec3> MoveStream() const override { return Never<glm::vec3>(); }
  engine::Stream<glm::vec2> RotateStream() const override { return Never<glm::vec2>(); }
  engine::Stream<bool> DontHasJoystickInput() const override { return Never<bool>(); }

 private:
  template <class T>
  static engine::Stream<T> Never() {
    // The subscribe function drops the observer and returns an empty Disposable, so subscribing
    // works but no value is ever sent.
    return engine::Stream<T>([](typename engine::Stream<T>::Observer) { return engine::Disposable(); });
  }
};

class WalkSkill : public sdk::AbstractSkill {
 public:
  int32_t Id() const override { return kWalk; }
};

// Holds the walk skill and, unless built empty, walk levels 0 (speed 9), 1 (7) and 2 (8).
class Library : public sdk::ISkillLibrary {
 public:
  explicit Library(bool withWalkLevels = true) {
    if (withWalkLevels)
      levels[kWalk] = {std::make_shared<WalkLevel>(9, 0), std::make_shared<WalkLevel>(7, 1),
                       std::make_shared<WalkLevel>(8, 2)};
  }
  const sdk::ISkill& GetSkill(int32_t skillId) const override {
    if (skillId != kWalk) throw std::out_of_range("no skill");
    return walk;
  }
  // Throws std::out_of_range for a skill with no entry, where GetSkillLevel returns null.
  const sdk::SkillLevels& GetSkillLevels(int32_t skillId) const override { return levels.at(skillId); }
  // Has three outcomes: null when the skill has no entry, which lets a slot fall back to its
  // stored level; the level whose Index() matches, whatever its place in the list; and a throw
  // when the skill has levels but not this one. The pointer returned is still owned by `levels`.
  const sdk::ISkillLevel* GetSkillLevel(int32_t skillId, int32_t levelIndex) const override {
    const auto entry = levels.find(skillId);
    if (entry == levels.end()) return nullptr;
    for (const auto& level : entry->second)
      if (level->Index() == levelIndex) return level.get();
    throw std::out_of_range("no level");
  }

  WalkSkill walk;
  std::map<int32_t, sdk::SkillLevels> levels;
};

// Takes its slot kinds from the factory passed to AddComponent. The using-declarations let the
// tests call the attach and create steps directly.
class SkillSystem : public sdk::AbstractSkillSystem {
  ENGINE_COMPONENT(test::SkillSystem)
  explicit SkillSystem(sdk::SkillSlotFactory kinds) : AbstractSkillSystem(std::move(kinds)) {}
  using AbstractSkillSystem::AttachSkillSlot;
  using AbstractSkillSystem::CreateSkillSlot;
};

class SkillSlotTest : public testing::Test {
 protected:
  // The slot must have been levelled at least once, since that is what adds the behaviour
  // dereferenced here. A behaviour of another kind makes the reference cast throw std::bad_cast.
  std::vector<float> Applied(const sdk::AbstractSkillSlot& slot) {
    return dynamic_cast<WalkBehavior&>(*slot.SkillBehavior()).speeds;
  }

  // Members are initialised in this order, so the runtime exists before the runner is created in
  // it.
  engine::Runtime runtime;
  engine::GameObject& runner = engine::GameObject::Create("Runner");
  Library library;
};

TEST_F(SkillSlotTest, LevelIndexZeroUsesTheStoredLevelEvenIfTheLibraryHasALevelZero) {
  WalkSlot slot(library, std::make_shared<WalkLevel>(3, 0));
  slot.LevelUp(runner);
  // The library's level 0 has speed 9, so a 3 can only come from the stored level.
  EXPECT_EQ(Applied(slot), std::vector<float>{3});
}

TEST_F(SkillSlotTest, ASkillWithoutLibraryLevelsFallsBackToTheStoredLevel) {
  const Library empty(false);
  WalkSlot stored(empty, std::make_shared<WalkLevel>(3, 0));
  // The step up asks for a level of a skill the library has no entry for; it answers null, and the
  // stored level is applied instead.
  stored.IncreaseLevel(runner);
  EXPECT_EQ(Applied(stored), std::vector<float>{3});

  WalkSlot none(empty, 0);  // stores no level: the behaviour is added but left as it is
  none.IncreaseLevel(runner);
  ASSERT_NE(none.SkillBehavior(), nullptr);
  EXPECT_TRUE(Applied(none).empty());
}

TEST_F(SkillSlotTest, IncreaseLevelTakesTheLibrarysNextLevelAndKeepsOneBehaviour) {
  WalkSlot slot(library, 0);
  slot.IncreaseLevel(runner);
  slot.IncreaseLevel(runner);
  // Starting from index 0, the two increases reach indices 1 and 2, whose speeds are 7 and 8.
  // Level 0 with its 9 is not applied on the way.
  EXPECT_EQ(Applied(slot), (std::vector<float>{7, 8}));
  EXPECT_EQ(runner.GetComponents<WalkBehavior>().size(), 1u);
  EXPECT_THROW(slot.IncreaseLevel(runner), std::out_of_range);  // the library has no level 3
}

TEST_F(SkillSlotTest, ALevelOfAnotherKindLeavesTheBehaviourAsItIs) {
  // A plain base level is not a WalkLevel. The behaviour is still added, as Applied needs it, but
  // its LevelUp is not called.
  WalkSlot slot(library, std::make_shared<sdk::AbstractSkillLevel>(0));
  slot.LevelUp(runner);
  EXPECT_TRUE(Applied(slot).empty());
}

TEST_F(SkillSlotTest, TwoSlotsOnOneObjectAddTwoBehaviours) {
  // Index 1 exists in the library, and LevelUp applies the current level without stepping to the
  // next.
  WalkSlot first(library, 1), second(library, 1);
  first.LevelUp(runner);
  second.LevelUp(runner);
  EXPECT_EQ(runner.GetComponents<WalkBehavior>().size(), 2u);
  EXPECT_NE(first.SkillBehavior(), second.SkillBehavior());
  EXPECT_EQ(first.Skill().Id(), kWalk);
}

TEST_F(SkillSlotTest, SystemSetsUpTheNextLevelOnItsOwnObjectAfterTheBehavioursAwake) {
  auto& system = runner.AddComponent<SkillSystem>(sdk::SkillSlotFactory(library).Add<WalkSlot>(kWalk));
  // Attaching at index 0 applies the next level, index 1 with speed 7. A -1 in the list would mean
  // the level came before Awake.
  const auto slot = system.AttachSkillSlot(kWalk, nullptr, 0);
  EXPECT_EQ(slot->SkillBehavior(), runner.GetComponent<WalkBehavior>());
  EXPECT_EQ(Applied(*slot), std::vector<float>{7});
}

TEST_F(SkillSlotTest, SystemHandsItsInputToBehavioursThatTakeInput) {
  StillInput input;
  // The id given to Add picks the kind and need not equal the slot's own SkillId(): leap maps to
  // the plain walk slot, whose behaviour is not an IHasInput.
  auto& system =
      runner.AddComponent<SkillSystem>(sdk::SkillSlotFactory(library).Add<SteeredWalkSlot>(kWalk).Add<WalkSlot>(kLeap));
  const auto steered = system.AttachSkillSlot(kWalk, &input, 0);
  EXPECT_EQ(dynamic_cast<SteeredWalkBehavior&>(*steered->SkillBehavior()).inputs, std::vector<sdk::IInput*>{&input});
  EXPECT_NO_THROW(system.AttachSkillSlot(kLeap, &input, 0));  // a behaviour without input is left alone
  const auto unsteered = system.AttachSkillSlot(kWalk, nullptr, 0);
  // With a null input SetInput is not called at all; a call passing null would leave one entry in
  // the list.
  EXPECT_TRUE(dynamic_cast<SteeredWalkBehavior&>(*unsteered->SkillBehavior()).inputs.empty());
}

TEST_F(SkillSlotTest, SystemCreatesAKindFromALevel) {
  const Library empty(false);
  // The kind is registered under the id that the level itself reports, so the attach call below
  // needs no separate skill id.
  auto& system = runner.AddComponent<SkillSystem>(sdk::SkillSlotFactory(empty).AddFromLevel<WalkSlot>(kWalk));
  const auto slot = system.AttachSkillSlot(std::make_shared<WalkLevel>(4, 0), nullptr);
  EXPECT_EQ(Applied(*slot), std::vector<float>{4});
}

TEST_F(SkillSlotTest, UnknownSlotKindsAreErrors) {
  auto& system = runner.AddComponent<SkillSystem>(sdk::SkillSlotFactory(library).Add<WalkSlot>(kWalk));
  // In turn: an id with no kind, a level whose id was registered with Add but not AddFromLevel,
  // and no level at all.
  const std::vector<std::function<void()>> creations = {
      [&] { system.CreateSkillSlot(kLeap, 0); },
      [&] { system.CreateSkillSlot(std::make_shared<WalkLevel>(4, 0)); },  // walk is known by index only
      [&] { system.CreateSkillSlot(nullptr); },
  };
  for (const auto& create : creations) {
    try {
      create();
      ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
      // std::out_of_range is a std::logic_error too, so the text is what tells this error from the
      // library's own "no level" and "no skill".
      EXPECT_STREQ(e.what(), "No Skill Slot to create");
    }
  }
  // The creations must fail before anything is added to the runner.
  EXPECT_TRUE(runner.GetComponents<WalkBehavior>().empty());
}

}  // namespace
