// The fire skill: its slot arms the behaviour with the library skill's
// projectile, levels combine into its damage, and firing launches a copy of
// the projectile straight ahead.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "sdk/skills/FireSkillSlot.h"

namespace {

using engine::GameObject;
using sdk::FireSkill;
using sdk::FireSkillLevel;
using sdk::PercentAttribute;

// Holds the fire skill (no levels) when built with it.
class Library : public sdk::ISkillLibrary {
 public:
  explicit Library(bool holdsFire) : withFire(holdsFire) {}
  const sdk::ISkill& GetSkill(int32_t skillId) const override {
    // The result is a reference, so a missing skill cannot be reported as null and has to throw.
    if (!withFire || skillId != FireSkill::id()) throw std::out_of_range("no skill");
    return fire;
  }
  // The tests hand levels to the slot themselves; a lookup of the list here would throw and fail
  // them.
  const sdk::SkillLevels& GetSkillLevels(int32_t) const override { throw std::out_of_range("no levels"); }
  const sdk::ISkillLevel* GetSkillLevel(int32_t, int32_t) const override { return nullptr; }

  bool withFire;
  FireSkill fire;
};

// A 2 kg ball, turned a quarter about Y, sitting at the origin when built.
GameObject& BuildBall(engine::Transform* parent) {
  auto& ball = GameObject::Create("Ball", parent);
  ball.SetActive(false);
  // The turn makes the ball's own forward the x axis. A shot that flies along z therefore follows
  // the shooter, not the template.
  ball.transform().SetRotation(engine::math::Euler({0, 90, 0}));
  ball.AddComponent<engine::SphereCollider>(0.1f);
  ball.AddComponent<engine::Rigidbody>().SetMass(2);
  return ball;
}

class FireSkillTest : public testing::Test {
 protected:
  FireSkillTest() {
    // The library keeps just a pointer to the prefab, which the fixture owns.
    library.fire.projectile = &ball;
    // Away from the origin, so a copy left at the template's place would be noticed.
    shooter.transform().SetPosition({3, 1, -2});
  }
  // Comes before the shooter, whose initialiser creates a game object.
  engine::Runtime runtime;
  engine::FunctionPrefab ball{"Ball", BuildBall};
  Library library{true};
  GameObject& shooter = GameObject::Create("Shooter");
};

TEST_F(FireSkillTest, FiresACopyOfTheSkillsProjectileStraightAhead) {
  sdk::FireSkillSlot slot(library, 0);
  slot.SetSkillLevel(std::make_shared<FireSkillLevel>(PercentAttribute(4, 25), 0));
  // Puts the behaviour on the shooter and applies the level, which therefore has to be set first.
  slot.LevelUp(shooter);
  sdk::FireSkillBehavior& fire = *slot.SkillBehavior();
  EXPECT_EQ(fire.projectile, &ball);
  EXPECT_EQ(fire.Damage(), PercentAttribute(4, 25));

  fire.OnFire();
  fire.OnFire();
  const auto shots = engine::FindObjectsOfType<engine::Rigidbody>();
  // Two calls, two bodies: the template must not be among them.
  ASSERT_EQ(shots.size(), 2u);
  runtime.RunFrame(0.02);
  for (engine::Rigidbody* shot : shots) {
    // The margin leaves room for the flight during the single 0.02 s frame.
    EXPECT_NEAR(glm::distance(shot->transform().position(), glm::vec3(3, 1, -2)), 0, 0.12);
    // The dot product of two unit quaternions is 1 when they hold the same rotation.
    EXPECT_NEAR(glm::dot(shot->transform().rotation(), engine::math::Euler({0, 90, 0})), 1, 1e-4)
        << "the template's own rotation";
    EXPECT_NEAR(shot->velocity().z, sdk::FireSkillBehavior::THROW_FORCE / 2, 1e-3) << "an impulse on a 2 kg body";
    EXPECT_NEAR(shot->velocity().x, 0, 1e-4);
  }
}

TEST_F(FireSkillTest, LevelsCombineByTheirOperator) {
  sdk::FireSkillSlot slot(library, 0);
  FireSkillLevel add(PercentAttribute(4, 25), 0);
  add.modifierOperator = sdk::ModifierOperator::Add;
  slot.SetSkillLevel(std::make_shared<FireSkillLevel>(add));
  slot.LevelUp(shooter);
  slot.LevelUp(shooter);
  // The same level is applied twice: 4 + 4 = 8 and 25 + 25 = 50.
  EXPECT_EQ(slot.SkillBehavior()->Damage(), PercentAttribute(8, 50));
  // The second LevelUp has to reuse the behaviour that the first one added.
  EXPECT_EQ(shooter.GetComponents<sdk::FireSkillBehavior>().size(), 1u);
}

TEST_F(FireSkillTest, WithoutTheSkillOrItsProjectileNothingFires) {
  const Library empty(false);
  sdk::FireSkillSlot unknown(empty, 0);
  EXPECT_THROW(unknown.LevelUp(shooter), std::out_of_range);
  EXPECT_EQ(shooter.GetComponent<sdk::FireSkillBehavior>(), nullptr) << "the skill is looked up first";

  // Undoes what the fixture's constructor set, so the skill is found but has nothing to launch.
  library.fire.projectile = nullptr;
  sdk::FireSkillSlot unarmed(library, 0);
  // Levelling up still works without a projectile; the error comes only on firing.
  unarmed.LevelUp(shooter);
  EXPECT_THROW(unarmed.SkillBehavior()->OnFire(), std::logic_error);
}

}  // namespace
