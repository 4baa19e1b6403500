// Model prefabs: a model file builds its tree with real components, and every
// authoring fault stops the load with the file, the JSON pointer and the expectation.
#include <fstream>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/ModelBuilder.h"
#include "engine/assets/ModelLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "support/TempStore.h"

namespace {

using engine::ContentNode;
using engine::GameObject;

// Turns "Arm" about z by 90 degrees a second. As it moves that joint, a model that uses it needs a
// rig naming "Arm".
const char* kWave =
    R"({"clips": {"Wave": {"length": 1, "joints": {"Arm": {"rotation": [[0, [0, 0, 0]], [1, [0, 0, 90]]]}}}},
                        "layers": [{"states": [{"name": "Wave", "clip": "Wave", "loop": true}]}]})";

// Reads a model as if from Toy.json. The component kinds and the controller are static, so they
// are built at the first call and shared by all later ones.
std::shared_ptr<engine::ModelPrefab> Read(const std::string& json) {
  static const engine::ModelComponentKinds kinds = engine::ModelComponentKinds::Engine();
  static const auto wave = engine::AnimatorController::Parse(kWave, "Wave.json");
  // Resolves a controller reference. It is given the node and not just the string, so that Fail
  // can report the file and the pointer of the reference. Only "Wave" is known here.
  engine::ModelBuilder builder(kinds, [](const ContentNode& ref) {
    if (ref.String() != "Wave") ref.Fail("the name of an animator controller in content/animators");
    return wave;
  });
  return builder.Read(ContentNode::Parse(json, "Toy.json"), "Toy");
}

TEST(ModelBuilder, BuildsTheTreeWithItsComponents) {
  engine::Runtime runtime;
  // Defined before the model is read, because the JSON refers to the layer by name.
  engine::Layers::Define(9, "RoomItem");
  const auto toy = Read(R"({
    "layer": "RoomItem",
    "components": [{"type": "Rigidbody", "isKinematic": true, "constraints": ["FreezeRotation", "FreezePositionY"]},
                   {"type": "CapsuleCollider", "radius": 0.3, "height": 1.2, "center": [0, 0.6, 0]}],
    "children": [
      {"name": "Model", "position": [1, 2, 3], "rotation": [0, 90, 0], "tag": "Door",
       "shape": {"type": "wedge", "size": [1, 2, 0.5], "color": "#FF8000"},
       "components": [{"type": "BoxCollider", "size": [1, 2, 0.5], "isTrigger": true, "enabled": false},
                      {"type": "Animator", "controller": "Wave", "rig": ["Arm"]}],
       "children": [{"name": "Arm", "shape": {"type": "capsule", "color": "#FF8000", "material": "Skin"}}]},
      {"name": "Label", "active": false}]})");

  GameObject& root = engine::Instantiate(*toy);
  // The JSON gives the root no name, so it takes the one passed to the builder.
  EXPECT_EQ(root.name(), "Toy");
  EXPECT_TRUE(root.activeInHierarchy());
  EXPECT_EQ(root.layer(), 9);
  const auto* body = root.GetComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->isKinematic());
  // The names listed in the file are combined into one set of flags.
  EXPECT_EQ(body->constraints(),
            engine::RigidbodyConstraints::FreezeRotation | engine::RigidbodyConstraints::FreezePositionY);
  EXPECT_FLOAT_EQ(root.GetComponent<engine::CapsuleCollider>()->height(), 1.2f);

  // Stops the test here if a child is missing, since the lines below index into the children. They
  // keep the order of the file: Model is 0, Label is 1.
  ASSERT_EQ(root.transform().childCount(), 2);
  GameObject& model = root.transform().GetChild(0).gameObject();
  EXPECT_EQ(model.tag(), "Door");
  // The root stands at the origin without rotation, so the world position equals the local one in
  // the file.
  EXPECT_NEAR(glm::distance(model.transform().position(), glm::vec3(1, 2, 3)), 0, 1e-5f);
  // A turn of 90 degrees about y takes forward from +z to +x.
  EXPECT_NEAR(glm::distance(model.transform().forward(), glm::vec3(1, 0, 0)), 0, 1e-5f);
  const auto* box = model.GetComponent<engine::BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isTrigger());
  // "enabled" switches off the component alone; it is still built, and its object stays active.
  EXPECT_FALSE(box->enabled());
  // No renderer is listed under "components": the "shape" entry brings it.
  const auto* renderer = model.GetComponent<engine::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->mesh().shape, engine::MeshShape::Wedge);
  EXPECT_EQ(renderer->mesh().size, glm::vec3(1, 2, 0.5f));
  // A shape without a "material" gets a material named after its colour.
  EXPECT_EQ(renderer->sharedMaterial()->name(), "Flat #FF8000");
  // Hex 80 is 128, and a colour written without alpha is opaque.
  EXPECT_EQ(renderer->sharedMaterial()->color(), glm::vec4(1, 128 / 255.f, 0, 1));
  // The arm has the same colour as its parent, but its explicit material name is used instead of
  // the colour's.
  EXPECT_EQ(model.transform().GetChild(0).gameObject().GetComponent<engine::MeshRenderer>()->sharedMaterial()->name(),
            "Skin");
  EXPECT_FALSE(root.transform().GetChild(1).gameObject().activeSelf());

  // The animator drives the rig's joint.
  runtime.RunFrame(0.25);
  // A quarter of a second at 90 degrees a second.
  EXPECT_NEAR(model.transform().GetChild(0).localEulerAngles().z, 22.5f, 1e-3f);

  // Every instance is a fresh tree sharing the materials.
  GameObject& second = engine::Instantiate(*toy);
  EXPECT_NE(&second, &root);
  // Compares the pointers, so an equal copy of the material would not pass.
  EXPECT_EQ(second.transform().GetChild(0).gameObject().GetComponent<engine::MeshRenderer>()->sharedMaterial(),
            renderer->sharedMaterial());
}

struct ModelFault {
  const char* json;
  const char* message;
};

class BrokenModel : public testing::TestWithParam<ModelFault> {};

TEST_P(BrokenModel, StopsWithFilePointerAndExpectation) {
  try {
    // Nothing is instantiated and no runtime exists, so each fault has to be found while reading.
    Read(GetParam().json);
    FAIL() << "read";
  } catch (const engine::ContentError& e) {
    // Compares the whole message, so the wording, the pointer and the lists of names are all fixed
    // by the table.
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
}

// Several messages list every known field or component type, so adding one to the engine changes
// them here too. The capsule fails because its height of 0.8 is below twice the radius of 0.5. For
// "Oak", the second use is at fault and the first is named as the place that set the colour. The
// last two cases are opposites: a rig naming a node that is not there, and a node that no rig
// names.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenModel,
    testing::Values(
        ModelFault{
            R"({"nmae": "Toy"})",
            "Toy.json: /nmae: expected no field \"nmae\" here (known fields: name, position, rotation, scale, tag, "
            "layer, active, shape, components, children)"},
        ModelFault{R"({"children": [{"position": [0, 0, 0]}]})", "Toy.json: /children/0: missing field \"name\""},
        ModelFault{R"({"children": [{"name": "Leg"}, {"name": "Leg"}]})",
                   "Toy.json: /children/1/name: expected a name not used by a sibling"},
        ModelFault{R"({"shape": {"type": "torus", "color": "#FFFFFF"}})",
                   "Toy.json: /shape/type: expected a shape: box, sphere, capsule, cylinder, cone or wedge"},
        ModelFault{R"({"shape": {"type": "box", "size": [1, 0, 1], "color": "#FFFFFF"}})",
                   "Toy.json: /shape/size: expected sizes above 0"},
        ModelFault{R"({"shape": {"type": "box"}})", "Toy.json: /shape: missing field \"color\""},
        ModelFault{R"({"children": [{"name": "A", "shape": {"type": "box", "color": "#FFFFFF", "material": "Oak"}},
                                    {"name": "B", "shape": {"type": "box", "color": "#000000", "material": "Oak"}}]})",
                   "Toy.json: /children/1/shape/color: expected the colour #FFFFFF that the material \"Oak\" has at "
                   "Toy.json: /children/0/shape"},
        ModelFault{R"({"components": [{"type": "MeshCollider"}]})",
                   "Toy.json: /components/0/type: expected a component type (Animator, BoxCollider, CapsuleCollider, "
                   "NavMeshSurface, Outline, ParticleSystem, Rigidbody, SphereCollider, Text)"},
        ModelFault{R"({"components": [{"type": "BoxCollider", "trigger": true}]})",
                   "Toy.json: /components/0/trigger: expected no field \"trigger\" here (known fields: type, enabled, "
                   "size, center, isTrigger)"},
        ModelFault{R"({"components": [{"type": "CapsuleCollider", "radius": 0.5, "height": 0.8}]})",
                   "Toy.json: /components/0/height: expected a height of at least twice the radius"},
        ModelFault{R"({"components": [{"type": "Rigidbody", "constraints": ["FreezeAlll"]}]})",
                   "Toy.json: /components/0/constraints/0: expected one of \"FreezePositionX\", \"FreezePositionY\", "
                   "\"FreezePositionZ\", \"FreezeRotationX\", \"FreezeRotationY\", \"FreezeRotationZ\", "
                   "\"FreezePosition\", \"FreezeRotation\", \"FreezeAll\""},
        ModelFault{
            R"({"components": [{"type": "Animator", "controller": "Wavy"}]})",
            "Toy.json: /components/0/controller: expected the name of an animator controller in content/animators"},
        ModelFault{R"({"components": [{"type": "Animator", "controller": "Wave", "rig": ["Arm"]}]})",
                   "Toy.json: /components/0/rig/0: expected the name of a node below the animator's node"},
        ModelFault{R"({"components": [{"type": "Animator", "controller": "Wave"}], "children": [{"name": "Arm"}]})",
                   "Toy.json: /components/0: expected a rig that names the joint \"Arm\" which the controller \"Wave\" "
                   "moves"}));

// A content folder of its own, written file by file.
struct ContentFolder {
  test::TempStore temp;
  // Built from temp, so it must be declared after it.
  std::filesystem::path dir = temp.dir() / "content";
  void Write(const std::string& file, const std::string& text) const {
    // An output stream does not create folders, so the parents are made first.
    std::filesystem::create_directories((dir / file).parent_path());
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before a library reads it.
    std::ofstream(dir / file) << text;
  }
};

TEST(ModelLibrary, NamesModelsAndControllersByFileAndReportsEveryFault) {
  const ContentFolder folder;
  const auto& content = folder.dir;
  folder.Write("animators/Wave.json", kWave);
  folder.Write("models/toys/Toy.json", R"({"components": [{"type": "Animator", "controller": "Wave", "rig": ["Arm"]}],
                                    "children": [{"name": "Arm"}]})");
  folder.Write("models/props/Lamp.json", R"({"shape": {"type": "cone", "color": "#E8B64C"}})");

  const auto library = engine::ModelLibrary::Load(content, engine::ModelComponentKinds::Engine());
  // A name is the file name without its extension or subfolder, which is why two folders can clash
  // below.
  EXPECT_EQ(library->modelNames(), (std::vector<std::string>{"Lamp", "Toy"}));
  EXPECT_EQ(library->Get("Toy").root().children[0].name, "Arm");
  EXPECT_NE(library->FindController("Wave"), nullptr);
  // For an unknown name Find returns null where Get throws.
  EXPECT_EQ(library->Find("Desk"), nullptr);
  EXPECT_THROW(library->Get("Desk"), engine::ContentError);

  folder.Write("models/other/Lamp.json", R"({})");
  folder.Write("models/props/Broken.json", R"({"scale": 2})");
  std::vector<std::string> faults;
  // Given a list, Load adds the faults to it and goes on, so one call reports them all.
  engine::ModelLibrary::Load(content, engine::ModelComponentKinds::Engine(), faults);
  // The clash is blamed on props/Lamp.json although it was written first, since models/other comes
  // before models/props by path. Paths start at the content folder, so the temporary folder does
  // not appear in them.
  EXPECT_EQ(faults,
            (std::vector<std::string>{
                "content/models/props/Broken.json: /scale: expected an array of 3 numbers",
                "content/models/props/Lamp.json: the name \"Lamp\" is taken by content/models/other/Lamp.json"}));
}

// A start reads a model file when its model is first asked for: a faulty file
// stops nothing else, and every read of its model reports the same fault.
TEST(ModelLibrary, ReadsEachModelWhenFirstAskedForAndChecksIt) {
  const ContentFolder folder;
  const auto& content = folder.dir;
  folder.Write("models/props/Lamp.json", R"({"shape": {"type": "cone", "color": "#E8B64C"}, "tag": "Light"})");
  folder.Write("models/props/Broken.json", R"({"scale": 2})");
  folder.Write("models/props/Stool.json", R"({"tag": "Seat"})");
  std::vector<std::string> checked;
  // This overload takes a check that is called with each model once it has been read. It records
  // the name before it may throw, so refused models are listed too.
  const auto library =
      engine::ModelLibrary::Load(content, engine::ModelComponentKinds::Engine(), [&](const engine::ModelPrefab& model) {
        checked.push_back(model.name());
        if (model.root().tag == "Seat") throw engine::ContentError(model.name() + ": a seat is not allowed here");
      });
  // The names come from the files alone, so even a model that cannot be read is listed.
  EXPECT_EQ(library->modelNames(), (std::vector<std::string>{"Broken", "Lamp", "Stool"}));
  EXPECT_TRUE(library->Has("Broken"));
  EXPECT_FALSE(library->Has("Desk"));
  EXPECT_TRUE(checked.empty());

  EXPECT_EQ(library->Get("Lamp").root().tag, "Light");
  // Both calls return the same object: a model read successfully is kept and not built again.
  EXPECT_EQ(&library->Get("Lamp"), library->Find("Lamp"));
  // Asks twice, as a failure must not leave behind a null or half-read model for the next caller.
  for (int ask = 0; ask < 2; ++ask) {
    try {
      library->Find("Broken");
      // ADD_FAILURE notes the failure and carries on, so "Stool" is still tested in this round.
      ADD_FAILURE() << "read a faulty model";
    } catch (const engine::ContentError& e) {
      EXPECT_EQ(std::string(e.what()), "content/models/props/Broken.json: /scale: expected an array of 3 numbers");
    }
    // The file of "Stool" is well formed; what refuses it is the exception from the check, which
    // passes through Get.
    EXPECT_THROW(library->Get("Stool"), engine::ContentError);
  }
  // "Lamp" was asked for three times but checked once. "Stool" is read and checked anew at each
  // request because it was refused. "Broken" is absent, since its fault arises before the check.
  EXPECT_EQ(checked, (std::vector<std::string>{"Lamp", "Stool", "Stool"}));
}

}  // namespace
