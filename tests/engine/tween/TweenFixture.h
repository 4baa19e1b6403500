#pragma once
// What the tween tests share: a runtime, a box to tween and frames of 0.1 s.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "support/Frames.h"

namespace test {

struct TweenFixture : testing::Test {
  static constexpr double kFrame = 0.1;

  engine::Runtime runtime;
  engine::Transform& box = engine::GameObject::Create("Box").transform();

  void Frames(int n) { test::Frames(n, kFrame); }
};

}  // namespace test
