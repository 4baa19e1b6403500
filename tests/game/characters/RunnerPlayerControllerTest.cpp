// The player's runner: it wears the activated skin in place of its old model,
// keeps its disguise and match value, shows its arrow and name label, strikes
// the win pose, and answers the hunter.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/render/Outline.h"
#include "game/characters/RoomScene.h"
#include "game/characters/RunnerPlayerController.h"
#include "game/manager/GameManager.h"

namespace {

using game::RunnerPlayerController;
using services::Constants;

// Lists the node's own name, then each child's subtree in child order, so two trees can be
// compared with one EXPECT_EQ. Equal lists prove the same names in the same order; they say
// nothing about positions or components.
std::vector<std::string> NodeNames(const engine::ModelNode& node) {
  std::vector<std::string> names{node.name};
  for (const engine::ModelNode& child : node.children)
    for (std::string& name : NodeNames(child)) names.push_back(std::move(name));
  return names;
}
// The same parent-first walk over live objects. Both overloads must visit in the same order,
// because the skin test compares a list from one with a list from the other.
std::vector<std::string> NodeNames(const engine::Transform& node) {
  std::vector<std::string> names{node.gameObject().name()};
  for (const engine::Transform* child : node.children())
    for (std::string& name : NodeNames(*child)) names.push_back(std::move(name));
  return names;
}

struct RunnerPlayerControllerTest : test::RoomScene {
  engine::GameObject* player = nullptr;
  RunnerPlayerController* controller = nullptr;
  const game::Skin* activated = nullptr;

  void SetUp() override {
    RoomScene::SetUp();
    // Read after the base SetUp, which boots the game manager that holds this inventory.
    activated = game::GameManager::Instance().RunnerSkinInventory().ActivatingItem();
    // Built from another skin's model than the activated one.
    const std::string other = activated->GetModelName() == "RunnerNinja" ? "RunnerChef" : "RunnerNinja";
    // RunnerWithItem puts the object of handed-out item 0 in as the disguise, so the runner
    // already has its full layout when the controller is added below.
    player = &RunnerWithItem(other, 0, Start() + glm::vec3(1, 0, 0));
    player->SetLayer(Constants::RUNNER_PLAYER_LAYER);
    player->SetTag(std::string(Constants::MAIN_PLAYER_TAG));
    controller = &player->AddComponent<RunnerPlayerController>(content->models());
  }
  engine::GameObject& Child(int index) const { return player->transform().GetChild(index).gameObject(); }
  engine::GameObject& Disguise() const { return game::RunnerDisguise(*player); }
};

TEST_F(RunnerPlayerControllerTest, LoadSkinPlayerReplacesTheModelInPlace) {
  // Disguise and label are remembered by address: after the swap the very same objects must still
  // be there, not equal copies.
  engine::GameObject& item = Disguise();
  engine::GameObject& label = game::RunnerNameLabel(*player);
  // A Ref rather than a plain pointer, because it turns false once the object is destroyed, which
  // the last check needs.
  const engine::Ref<engine::GameObject> old = &Child(Constants::MODEL_CHARACTER_INDEX);
  controller->LoadSkinPlayer();

  // Four children are the model, the disguise, the name label and the arrow. Were the old model
  // still attached there would be five, and the lookups by index below could hit the wrong child.
  ASSERT_EQ(player->transform().childCount(), 4) << "the old model leaves the layout at once";
  engine::GameObject& model = Child(Constants::MODEL_CHARACTER_INDEX);
  EXPECT_NE(&model, old.get());
  // The library's root is the whole runner, so only its first child, the character model, is
  // compared with the new one.
  EXPECT_EQ(NodeNames(model.transform()),
            NodeNames(content->models().Get(activated->GetModelName()).root().children.front()));
  EXPECT_EQ(model.transform().position(), player->transform().position());
  EXPECT_NE(model.GetComponent<engine::Animator>(), nullptr);
  EXPECT_EQ(&Disguise(), &item);
  EXPECT_EQ(&game::RunnerNameLabel(*player), &label);
  // Destruction waits for the end of the frame, which is why the old model's address could still
  // be compared above.
  Frames(1);
  EXPECT_FALSE(old) << "destroyed at the frame's end";
}

TEST_F(RunnerPlayerControllerTest, DisguiseMatchValueArrowLabelAndWinPose) {
  controller->LoadSkinPlayer();
  auto& transformation = player->AddComponent<game::TransformToRoomItem>();
  game::RoomItem& mouse = ItemOf(Disguise());
  // The controller keeps a pointer to the room's own item, so the check compares addresses.
  controller->SetTransformingItem(mouse);
  EXPECT_EQ(controller->RoomItem, &mouse);
  Frames(1);

  // Hide-and-seek: item form, the arrow on, the label off, the value of the place.
  SetState(game::RunnerRoundState::HideAndSeek);
  transformation.TransformToItem();
  controller->SetActiveArrow(true);
  controller->SetActiveNameCanvas(false);
  const game::Area& desk = Room().areas.front();
  controller->SetMatchValue(room->GetMatchValue(mouse, desk));
  EXPECT_EQ(controller->MatchValue, 100) << "the mouse belongs on the computer desk";
  EXPECT_TRUE(game::RunnerArrow(*player).activeSelf());
  EXPECT_FALSE(game::RunnerNameLabel(*player).activeSelf());

  SetState(game::RunnerRoundState::End);
  // Nothing here calls TransformToModel: the runner is still in item form from hide-and-seek, and
  // PlayWinAnimation has to bring the character back itself.
  controller->SetActiveArrow(false);
  controller->SetActiveNameCanvas(true);
  controller->PlayWinAnimation();
  Frames(1);
  EXPECT_FALSE(transformation.IsItemForm());
  EXPECT_FALSE(Disguise().activeSelf());
  EXPECT_TRUE(Child(Constants::MODEL_CHARACTER_INDEX)
                  .GetComponent<engine::Animator>()
                  ->GetCurrentStateInfo(0)
                  .IsName(Constants::WIN_ANIMATION));
  EXPECT_FALSE(game::RunnerArrow(*player).activeSelf());
  EXPECT_TRUE(game::RunnerNameLabel(*player).activeSelf());
}

TEST_F(RunnerPlayerControllerTest, TheHuntersQuestions) {
  auto& transformation = player->AddComponent<game::TransformToRoomItem>();
  Frames(1);
  // Item form and a lit arrow give the calls below something to undo; otherwise their checks would
  // pass without any effect.
  transformation.TransformToItem();
  controller->SetActiveArrow(true);

  // Fetched through the interface, as a caller that does not know the controller's type would do
  // it. MarkFound showing up in controller->IsFound proves that both are the same component.
  auto& hunted = *player->GetComponent<game::IHuntedRunner>();
  EXPECT_EQ(hunted.FoundName(), "Discovered");
  hunted.SetActiveArrow(false);
  EXPECT_FALSE(game::RunnerArrow(*player).activeSelf());
  hunted.TransformToModel();
  EXPECT_FALSE(transformation.IsItemForm());
  hunted.MarkFound();
  EXPECT_TRUE(controller->IsFound);
  hunted.ChangeOutlineColor(glm::vec4(0, 1, 0, 1));
  // The outline sits on the disguise's first child, not on its root.
  EXPECT_EQ(Disguise().transform().GetChild(0).gameObject().GetComponent<engine::Outline>()->color(),
            glm::vec4(0, 1, 0, 1));
}

}  // namespace
