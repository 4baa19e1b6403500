// The view check: a shelf between the camera and the player fades out to the
// faded alpha in 30 steps and turns transparent; once the player has moved
// out from behind it, it fades back in and is drawn opaque again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/effects/FadeObjectBlockingObject.h"
#include "support/CaseName.h"

namespace {

using engine::GameObject;
using engine::Material;
using game::FadeMode;

struct ModeCase {
  const char* name;
  FadeMode mode;
  const char* keyword;
};
void PrintTo(const ModeCase& c, std::ostream* out) { *out << c.name; }

class ViewCheck : public testing::TestWithParam<ModeCase> {
 protected:
  // Declared first, so it exists before SetUp creates objects and is destroyed after the other
  // members.
  engine::Runtime runtime;
  std::shared_ptr<Material> wood = std::make_shared<Material>("Standard", "Wood");
  GameObject* player = nullptr;
  game::FadingObject* shelf = nullptr;
  engine::MeshRenderer* other = nullptr;  // shares the shelf's wood
  game::FadeObjectBlockingObject* check = nullptr;

  void SetUp() override {
    auto& shelfObject = GameObject::Create("Shelf");
    // The middle of the line from the camera at (0, 5, -10) to the player at the origin, so the
    // view runs through the shelf's centre.
    shelfObject.transform().SetPosition({0, 2.5f, -5});
    shelfObject.AddComponent<engine::BoxCollider>(glm::vec3(4, 4, 0.5f));
    shelfObject.AddComponent<engine::MeshRenderer>().SetSharedMaterial(wood);
    auto& books = GameObject::Create("Books", &shelfObject.transform());
    books.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::make_shared<Material>("Standard", "Paper"));
    // Added once both renderers are there: the test expects it to have picked up the shelf's
    // material and that of the child.
    shelf = &shelfObject.AddComponent<game::FadingObject>();
    other = &GameObject::Create("Table").AddComponent<engine::MeshRenderer>();
    other->SetSharedMaterial(wood);

    player = &GameObject::Create("Player");
    auto& rig = GameObject::Create("CameraRig");
    rig.transform().SetPosition({0, 5, -10});
    check = &rig.AddComponent<game::FadeObjectBlockingObject>();
    check->Player = player->transform();
    check->Camera = rig.transform();
    check->FadingMode = GetParam().mode;
  }

  // Reads the first material alone; the test checks both once a fade has ended.
  float Alpha() const { return shelf->Materials.front()->color().a; }
  // The alphas the shelf takes, one per change, until done() or 3 s.
  template <class Done>
  std::vector<float> Watch(Done done) {
    // A frame that leaves the alpha as it was adds nothing, so the size counts steps and not
    // frames. done() is asked before a frame is run, so no frame follows once it holds; a fade
    // that never finishes ends the loop at 3 s of game time, and the caller's check of the size
    // then reports it.
    std::vector<float> alphas;
    for (double end = engine::Time::time() + 3; !done() && engine::Time::time() < end;) {
      const float before = Alpha();
      runtime.RunFrame(1.0 / 60);
      if (Alpha() != before) alphas.push_back(Alpha());
    }
    return alphas;
  }
};

TEST_P(ViewCheck, FadesWhatBlocksTheViewAndRestoresItOnceClear) {
  ASSERT_EQ(shelf->Materials.size(), 2u) << "the shelf's and its books'";
  EXPECT_FLOAT_EQ(shelf->InitialAlpha, 1);

  const std::vector<float> out = Watch([&] { return Alpha() <= check->FadedAlpha; });
  ASSERT_EQ(out.size(), 30u);
  // 30 equal steps from 1 to 0.33 are about 0.0223 each, so the first leaves about 0.9777.
  EXPECT_FLOAT_EQ(out.front(), 1 - (1 - 0.33f) / 30);
  // Compared exactly: the last step has to land on the faded alpha itself, with no rounding left
  // over from the steps before.
  EXPECT_EQ(out.back(), 0.33f);
  // Sorted when read backwards means that the alpha never rose on the way down.
  EXPECT_TRUE(std::is_sorted(out.rbegin(), out.rend()));
  for (const auto& material : shelf->Materials) {
    SCOPED_TRACE(material->name());
    EXPECT_EQ(material->color().a, 0.33f);
    // The blend and depth values are the same for both modes; the keyword is what tells the modes
    // apart.
    EXPECT_EQ(material->GetInt("_SrcBlend"), 5);
    EXPECT_EQ(material->GetInt("_DstBlend"), 10);
    EXPECT_EQ(material->GetInt("_ZWrite"), 0);
    EXPECT_TRUE(material->IsKeywordEnabled(GetParam().keyword));
    EXPECT_EQ(material->renderQueue(), Material::kTransparentQueue);
  }
  ASSERT_EQ(check->ObjectsBlockingView.size(), 1u);
  runtime.RunFrame(0.5);
  EXPECT_EQ(Alpha(), 0.33f) << "it stays faded while it blocks the view";

  // The player steps out from behind the shelf.
  player->transform().SetPosition({10, 0, 0});
  // From (0, 5, -10) to (10, 0, 0) the view now crosses the shelf's depth, z = -5, at x = 5, well
  // past its edge at x = 2. The wait is for the render queue and not the alpha, so it ends when
  // the material is opaque again and not merely at full alpha.
  const std::vector<float> in =
      Watch([&] { return shelf->Materials.front()->renderQueue() == Material::kGeometryQueue; });
  ASSERT_EQ(in.size(), 30u);
  EXPECT_EQ(in.back(), 1.f);
  EXPECT_TRUE(std::is_sorted(in.begin(), in.end()));
  for (const auto& material : shelf->Materials) {
    SCOPED_TRACE(material->name());
    EXPECT_EQ(material->color().a, 1.f);
    EXPECT_EQ(material->GetInt("_SrcBlend"), 1);
    EXPECT_EQ(material->GetInt("_DstBlend"), 0);
    EXPECT_EQ(material->GetInt("_ZWrite"), 1);
    EXPECT_FALSE(material->IsKeywordEnabled(GetParam().keyword));
  }
  EXPECT_TRUE(check->ObjectsBlockingView.empty());

  // The table sharing the shelf's wood never changed.
  EXPECT_EQ(wood->color().a, 1.f);
  EXPECT_EQ(wood->renderQueue(), Material::kGeometryQueue);
  // Alpha and queue alone could not tell an untouched material from one that was faded and
  // restored; the absence of the blend property can.
  EXPECT_FALSE(wood->HasProperty("_SrcBlend"));
  EXPECT_TRUE(runtime.TakeErrors().empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, ViewCheck,
                         testing::Values(ModeCase{"Transparent", FadeMode::Transparent, "_ALPHAPREMULTIPLY_ON"},
                                         ModeCase{"Fade", FadeMode::Fade, "_ALPHABLEND_ON"}),
                         test::CaseName());

}  // namespace
