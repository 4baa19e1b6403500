// The arrow over the player: it measures what it marks when it first shows,
// then floats between that height + 2 and + 3 and spins about the vertical.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/effects/ArrowAnimation.h"
#include "sdk/game/AbstractGameManager.h"
#include "support/CaseName.h"

namespace {

using engine::GameObject;
using sdk::GameState;

// Its hooks do nothing and its coroutines finish at once, so no loading or lobby step gets in the
// way of the state the test sets by hand.
class TestGameManager : public sdk::AbstractGameManager {
  ENGINE_COMPONENT(test::TestGameManager)
  void OnStart() override {}
  void OnGameInit() override {}
  engine::Routine LoadGameRound(std::string) override { co_return; }
  engine::Routine OnLobbyHomeScreen() override { co_return; }
};

// The renderer type is a parameter so that the character gets a skinned mesh and the mug plain
// ones. `center` moves the box off the part's origin: 1.8 high with its centre at 0.9 reaches from
// 0 to 1.8.
template <class Renderer>
void Mesh(const char* name, GameObject& parent, glm::vec3 position, glm::vec3 size, glm::vec3 center) {
  auto& part = GameObject::Create(name, &parent.transform());
  part.transform().SetLocalPosition(position);
  part.AddComponent<Renderer>(engine::MeshRef{engine::MeshShape::Box, size, center});
}

struct ArrowCase {
  const char* name;
  GameState state;
  float height;
};
void PrintTo(const ArrowCase& c, std::ostream* out) { *out << c.name; }

class Arrow : public testing::TestWithParam<ArrowCase> {};

// A runner turned a quarter round: its character (1.8 high, stretched 1.5
// times) and its disguise, a mug of two parts 0.275 high, stretched twice.
TEST_P(Arrow, FloatsOverWhatItMarksAndSpins) {
  engine::Runtime runtime;
  // The state is set before the arrow first shows, because that is when the arrow measures.
  GameObject::Create("GameManager").AddComponent<TestGameManager>().CurrentState.SetValue(GetParam().state);
  auto& runner = GameObject::Create("Player");
  runner.transform().SetPositionAndRotation({3, 0, 4}, engine::math::Euler({0, 90, 0}));
  auto& model = GameObject::Create("Model", &runner.transform());
  // 1.8 x 1.5 gives 2.7; the 3.7 expected in the colour round is 1 more than that.
  model.transform().SetLocalScale({1, 1.5f, 1});
  Mesh<engine::SkinnedMeshRenderer>("Body", model, {0, 0, 0}, {0.5f, 1.8f, 0.4f}, {0, 0.9f, 0});
  auto& mug = GameObject::Create("Mug", &runner.transform());
  mug.SetTag("Disguise");
  mug.transform().SetLocalScale({1, 2, 1});
  auto& mugModel = GameObject::Create("Model", &mug.transform());
  Mesh<engine::MeshRenderer>("Cup", mugModel, {0, 0, 0}, {0.3f, 0.25f, 0.3f}, {0, 0.125f, 0});
  // Raised by 0.2 and 0.15 high about its own centre, the handle reaches from 0.125 to 0.275 and
  // so tops the cup's 0.25. Doubled by the mug's scale, that is the 0.55 expected in the runner
  // round.
  Mesh<engine::MeshRenderer>("Handle", mugModel, {0.2f, 0.2f, 0}, {0.1f, 0.15f, 0.05f}, {0, 0, 0});
  GameObject::Create("NameLabel", &runner.transform());
  auto& arrow = GameObject::Create("Arrow", &runner.transform());
  arrow.transform().SetLocalRotation(engine::math::Euler({180, 0, 0}));
  // Hidden before the component is added, so that the component first becomes active at the
  // SetActive(true) below, when the parts to measure are in place.
  arrow.SetActive(false);
  auto& animation = arrow.AddComponent<game::ArrowAnimation>();

  arrow.SetActive(true);  // hide-and-seek begins
  runtime.RunFrame(1.0 / 60);
  const float h = GetParam().height;
  EXPECT_NEAR(animation._height, h, 1e-4f);
  const glm::vec3 forward = arrow.transform().forward();
  float low = arrow.transform().localPosition().y, high = low;
  // One frame has already run, so the arrow may have left its lowest point a little; hence the
  // wide tolerance.
  EXPECT_NEAR(low, h + 2, 0.03f);
  for (int frame = 1; frame < 150; ++frame) {  // 2.5 s
    runtime.RunFrame(1.0 / 60);
    low = std::min(low, arrow.transform().localPosition().y);
    high = std::max(high, arrow.transform().localPosition().y);
  }
  EXPECT_NEAR(low, h + 2, 0.005f);
  EXPECT_NEAR(high, h + 3, 0.005f);
  EXPECT_NEAR(arrow.transform().localPosition().x, 0, 1e-5f);
  // The loop adds 149 frames to the one after which `forward` was taken, just under 2.5 s, so the
  // dot product comes close to -1 but need not reach it.
  EXPECT_NEAR(glm::dot(arrow.transform().forward(), forward), -1, 0.01f) << "half a turn in 2.5 s";
  EXPECT_NEAR(arrow.transform().up().y, -1, 1e-4f) << "still pointing down";
  EXPECT_TRUE(runtime.TakeErrors().empty());
}

INSTANTIATE_TEST_SUITE_P(States, Arrow,
                         testing::Values(ArrowCase{"RunnerRoundMarksTheDisguise", GameState::PlayingRunner, 0.55f},
                                         ArrowCase{"ColourRoundMarksTheCharacter", GameState::PlayingColorRunner, 3.7f},
                                         ArrowCase{"ElsewhereNothing", GameState::LobbyHome, 0}),
                         test::CaseName());

}  // namespace
