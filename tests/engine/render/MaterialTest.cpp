// Material properties round-trip by name and type; renderers share or copy materials.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "support/CaseName.h"

namespace {

using engine::Material;
using engine::MaterialPropertyType;

// Checks that a Material keeps each property's value and type under its name, and that renderers
// share one material until a renderer asks for its own. Each RoundTrip row writes through set; the
// test then finds the entry by name, compares its recorded type and lets check read the value back
// through the getters. Separate tests cover defaults, refused reads, keywords and the sharing
// rules.
struct RoundTrip {
  const char* name;
  std::function<void(Material&)> set;
  const char* property;
  MaterialPropertyType type;
  std::function<void(const Material&)> check;
};
void PrintTo(const RoundTrip& c, std::ostream* out) { *out << c.name; }

class MaterialProperties : public testing::TestWithParam<RoundTrip> {};

TEST_P(MaterialProperties, ReadBackWhatWasWritten) {
  Material material("Custom/SeeThrough", "Wall");
  GetParam().set(material);
  // Asserts rather than expects, because the at() on the next line throws when the name is
  // missing.
  ASSERT_TRUE(material.HasProperty(GetParam().property));
  EXPECT_EQ(material.properties().at(GetParam().property).type, GetParam().type);
  GetParam().check(material);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MaterialProperties,
    testing::Values(
        RoundTrip{"Float", [](Material& m) { m.SetFloat("_SizeThrough", 0.3f); }, "_SizeThrough",
                  MaterialPropertyType::Float,
                  [](const Material& m) { EXPECT_FLOAT_EQ(m.GetFloat("_SizeThrough"), 0.3f); }},
        RoundTrip{"IntReadsAsFloatToo", [](Material& m) { m.SetInt("_SrcBlend", 5); }, "_SrcBlend",
                  MaterialPropertyType::Int,
                  [](const Material& m) {
                    EXPECT_EQ(m.GetInt("_SrcBlend"), 5);
                    // An int property can be read through GetFloat as well, while the recorded
                    // type stays Int.
                    EXPECT_FLOAT_EQ(m.GetFloat("_SrcBlend"), 5);
                  }},
        RoundTrip{"Vector",
                  [](Material& m) {
                    m.SetVector("_ThroughOpacity", {0.25f, 0, 0, 0});
                  },
                  "_ThroughOpacity", MaterialPropertyType::Vector,
                  [](const Material& m) { EXPECT_EQ(m.GetVector("_ThroughOpacity"), glm::vec4(0.25f, 0, 0, 0)); }},
        RoundTrip{"MainColour",
                  [](Material& m) {
                    // Takes no property name and writes "_Color", so color() and a GetVector by
                    // that name must agree.
                    m.SetColor({1, 0, 0, 0.5f});
                  },
                  "_Color", MaterialPropertyType::Color,
                  [](const Material& m) {
                    EXPECT_EQ(m.color(), glm::vec4(1, 0, 0, 0.5f));
                    EXPECT_EQ(m.GetVector("_Color"), glm::vec4(1, 0, 0, 0.5f));
                  }},
        RoundTrip{"Texture", [](Material& m) { m.SetMainTexture("WoodFloor"); }, "_MainTex",
                  MaterialPropertyType::Texture,
                  [](const Material& m) { EXPECT_EQ(m.GetTexture("_MainTex"), "WoodFloor"); }},
        RoundTrip{"LastSetterDecidesTheType",
                  [](Material& m) {
                    m.SetFloat("_ZWrite", 1);
                    // Setting the same name again replaces the type along with the value: Float 1
                    // becomes Int 0.
                    m.SetInt("_ZWrite", 0);
                  },
                  "_ZWrite", MaterialPropertyType::Int, [](const Material& m) { EXPECT_EQ(m.GetInt("_ZWrite"), 0); }}),
    test::CaseName());

TEST(Material, StartsWhiteReadsMissingAsZeroAndRefusesWrongKinds) {
  Material material;
  EXPECT_EQ(material.color(), glm::vec4(1));
  EXPECT_FALSE(material.HasProperty("_WidthCamera"));
  // A missing name reads as zero, unlike a name that holds another kind of value, which throws
  // below.
  EXPECT_EQ(material.GetFloat("_WidthCamera"), 0);
  EXPECT_EQ(material.GetTexture("_BaseMap"), "");
  material.SetTexture("_BaseMap", "Carpet");
  EXPECT_THROW(material.GetFloat("_BaseMap"), std::logic_error);
  // Nothing has set "_Color" here. A missing name would not throw, so this also shows that the
  // colour is a real property from the start.
  EXPECT_THROW(material.GetTexture("_Color"), std::logic_error);

  material.EnableKeyword("_ALPHABLEND_ON");
  EXPECT_TRUE(material.IsKeywordEnabled("_ALPHABLEND_ON"));
  material.DisableKeyword("_ALPHABLEND_ON");
  EXPECT_FALSE(material.IsKeywordEnabled("_ALPHABLEND_ON"));
}

TEST(Material, RenderersShareMaterialsUntilOneTakesACopy) {
  engine::Runtime runtime;
  auto shared = std::make_shared<Material>("Standard", "Floor");
  auto& a = engine::GameObject::Create("A").AddComponent<engine::MeshRenderer>();
  auto& b = engine::GameObject::Create("B").AddComponent<engine::MeshRenderer>();
  a.SetSharedMaterial(shared);
  b.SetSharedMaterial(shared);

  // Both renderers hold the same pointer, so a change made through one is seen through the other.
  a.sharedMaterial()->SetColor({0, 0, 1, 1});
  EXPECT_EQ(b.sharedMaterial()->color(), glm::vec4(0, 0, 1, 1));

  // Unlike sharedMaterial(), this gives the renderer a copy of its own and keeps it, so the second
  // call below returns the same pointer.
  const std::shared_ptr<Material> own = a.material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(own->name(), "Floor (Instance)");
  EXPECT_EQ(a.material(), own);  // copied once
  own->SetColor({1, 1, 1, 0.33f});
  // The shared material keeps its blue after the copy turns white, and the other renderer still
  // points to it.
  EXPECT_EQ(shared->color(), glm::vec4(0, 0, 1, 1));
  EXPECT_EQ(b.sharedMaterial(), shared);

  // Materials handed over as the renderer's own are not copied again.
  auto overlay = std::make_shared<Material>("Standard", "Overlay");
  b.SetMaterials({shared, overlay});
  // Reads through materials(), the renderer's own list, and must get back the very pointer that
  // was passed in.
  EXPECT_EQ(b.materials()[1], overlay);
  // A null entry in the list is refused with an exception.
  EXPECT_THROW(b.SetSharedMaterials({nullptr}), std::invalid_argument);
}

}  // namespace
