// The renderer under SDL's offscreen driver: a furnished room and a HUD are
// drawn (not blank, under the draw-call budget), a moved object changes the
// pixels where it moved, and a screenshot is written; a prefab is pictured
// alone, framed, without waking; shadows reach into the view from out of it;
// a plane lit from behind casts its shadow; outlines shown where visible stop
// at walls.
// Skipped, not failed, where no GLES 3 context can be made.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "TestScene.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/gles/GlesRenderer.h"
#include "engine/gles/PictureRenderer.h"
#include "engine/gles/SpriteLibrary.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/Outline.h"
#include "support/FrameChecks.h"
#include "support/LoggedErrors.h"

namespace {

class RenderSmokeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    try {
      platform = std::make_unique<engine::SdlPlatform>(runtime, engine::WindowOptions{.offscreen = true});
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no offscreen GLES 3 context here (" << e.what() << ")";
    }
    renderer = std::make_unique<engine::GlesRenderer>(runtime);
  }

  engine::FramePixels Draw() {
    runtime.RunFrame(1.0 / 60);
    renderer->Render(platform->drawableSize());
    engine::FramePixels frame = renderer->ReadPixels();
    platform->Present();
    return frame;
  }

  engine::Runtime runtime;
  std::unique_ptr<engine::SdlPlatform> platform;
  std::unique_ptr<engine::GlesRenderer> renderer;
};

using test::ChangedPixels;
using test::ColorsIn;
using test::OnScreen;

TEST_F(RenderSmokeTest, DrawsTheRoomAndTheCanvasAndShowsWhatMoved) {
  test::TestRoom room;
  test::TestCanvas canvas;
  const engine::FramePixels before = Draw();
  ASSERT_EQ(before.width, 540);
  ASSERT_EQ(before.height, 960);
  EXPECT_GT(ColorsIn(before), 200) << "the frame looks blank";
  EXPECT_LT(renderer->stats().drawCalls, 150);
  EXPECT_TRUE(renderer->SaveScreenshot("render-smoke-room.png"));
  EXPECT_GT(std::filesystem::file_size("render-smoke-room.png"), 10000u);

  const glm::vec3 from = room.ball->transform().position();
  const glm::vec3 to = from + glm::vec3(0, 0, 2);
  room.ball->transform().SetPosition(to);
  const engine::FramePixels after = Draw();
  renderer->SaveScreenshot("render-smoke-moved.png");
  for (glm::vec3 spot : {from, to}) {
    const glm::ivec2 p = OnScreen(*room.camera, spot, before);
    EXPECT_GT(ChangedPixels(before, after, p - 8, p + 8), 100) << "nothing changed at " << p.x << ", " << p.y;
  }
  const glm::ivec2 far = OnScreen(*room.camera, {-3, 0.5f, 5}, before);
  EXPECT_EQ(ChangedPixels(before, after, far - 8, far + 8), 0);
}

struct AwakeCounter final : engine::Behaviour {
  ENGINE_COMPONENT(test::AwakeCounter)
  static inline int awakened = 0;
  void Awake() override { ++awakened; }
};

// Where the picture is covered: the first and last covered column and row.
glm::ivec4 Covered(const engine::SpriteImage& picture) {
  glm::ivec4 box{picture.width, picture.height, -1, -1};
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4 + 3] > 128)
        box = {std::min(box.x, x), std::min(box.y, y), std::max(box.z, x), std::max(box.w, y)};
  return box;
}

TEST_F(RenderSmokeTest, APrefabIsPicturedAloneFramedInItsMarginsAndNothingWakes) {
  test::TestRoom room;
  engine::GameObject::Find("WinParticles")->SetActive(false);  // still, so that two frames match
  const engine::FramePixels scene = Draw();
  test::RoomPalette palette;
  const engine::FunctionPrefab crate("Crate", [&](engine::Transform* parent) -> engine::GameObject& {
    auto& root = engine::GameObject::Create("Crate", parent);
    root.SetActive(false);
    root.AddComponent<AwakeCounter>();
    test::Part("Box", &root.transform(), engine::MeshShape::Box, {2, 1, 1}, {0, 0.5f, 0}, palette.sofa, {0, 30, 0});
    test::Part("FarAway", &root.transform(), engine::MeshShape::Box, {1, 1, 1}, {20, 0, 0}, palette.wood);
    return root;
  });
  engine::Ref<engine::GameObject> built;
  engine::PictureShot shot;
  shot.size = {96, 64};
  shot.rotation = engine::math::LookRotation({0.3f, -0.6f, 1});
  shot.margin = 0.1f;
  engine::PictureRenderer pictures(renderer->scene());
  const engine::SpriteImage picture = pictures.Render({&crate}, shot, [&](engine::GameObject& root, std::size_t) {
    built = engine::Ref<engine::GameObject>(root);
    root.transform().Find("FarAway")->gameObject().SetActive(false);  // posed away: neither drawn nor framed
  });
  ASSERT_EQ(picture.width, 96);
  ASSERT_EQ(picture.height, 64);
  EXPECT_EQ(picture.rgba[3], 0) << "the scene around is not drawn";
  const glm::ivec4 box = Covered(picture);
  const int left = box.x, right = 95 - box.z, top = box.y, bottom = 63 - box.w;
  EXPECT_LE(std::abs(left - right), 2) << left << " " << right;
  EXPECT_LE(std::abs(top - bottom), 2) << top << " " << bottom;
  EXPECT_LE(std::min(std::abs(left - 10), std::abs(top - 6)), 1) << "the box fills the picture to its margins";
  const std::size_t middle = (32 * 96 + 48) * 4;
  EXPECT_GT(picture.rgba[middle], picture.rgba[middle + 2]) << "the sofa's red, lit";
  EXPECT_EQ(AwakeCounter::awakened, 0);

  EXPECT_EQ(ChangedPixels(scene, Draw(), {0, 0}, {scene.width, scene.height}), 0) << "the frame is drawn as before";
  EXPECT_FALSE(built) << "the picture's objects are destroyed";
}

// Brightness of a pixel (0 to 765).
int Brightness(const engine::FramePixels& frame, glm::ivec2 p) {
  const std::size_t i = (static_cast<std::size_t>(p.y) * frame.width + p.x) * 4;
  return frame.rgba[i] + frame.rgba[i + 1] + frame.rgba[i + 2];
}

// A wide floor under a sun shining down and towards +x, seen from above.
const engine::Camera& SunlitFloor(const test::RoomPalette& palette) {
  auto& cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject.SetTag("MainCamera");
  cameraObject.transform().SetPosition({0, 12, -1});
  cameraObject.transform().LookAt(glm::vec3{0, 0, 0.5f});
  const engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
  auto& sun = engine::GameObject::Create("Sun");
  sun.transform().SetEulerAngles({45, 90, 0});
  sun.AddComponent<engine::Light>();
  test::Part("Floor", nullptr, engine::MeshShape::Box, {60, 0.2f, 60}, {0, -0.1f, 0}, palette.floor);
  return camera;
}

TEST_F(RenderSmokeTest, ACasterOutOfViewShadesWhatIsInViewAndOneThatCannotIsLeftOut) {
  test::RoomPalette palette;
  const engine::Camera& camera = SunlitFloor(palette);
  // West of the view, tall enough for its shadow to reach across the middle of it.
  test::Part("WestPillar", nullptr, engine::MeshShape::Box, {1, 14, 1}, {-12, 7, 0}, palette.wall);

  const engine::FramePixels frame = Draw();
  const glm::ivec2 middle = OnScreen(camera, {0, 0, 0}, frame), aside = OnScreen(camera, {0, 0, 3}, frame);
  EXPECT_LT(Brightness(frame, middle) * 5, Brightness(frame, aside) * 4) << "the pillar's shadow crosses the view";
  const int triangles = renderer->stats().triangles;

  // East of the view its shadow falls away from it: neither drawn nor in the shadow map.
  test::Part("EastPillar", nullptr, engine::MeshShape::Box, {1, 14, 1}, {12, 7, 0}, palette.wall);
  EXPECT_EQ(ChangedPixels(frame, Draw(), {0, 0}, {frame.width, frame.height}), 0);
  EXPECT_EQ(renderer->stats().triangles, triangles);
}

// A plane has one face: lit from behind, it still casts its shadow.
TEST_F(RenderSmokeTest, APlaneLitFromBehindCastsItsShadow) {
  test::RoomPalette palette;
  const engine::Camera& camera = SunlitFloor(palette);
  // A canopy 2 m up, facing the floor: its shadow falls 2 m east of it.
  test::Part("Canopy", nullptr, engine::MeshShape::Plane, {3, 1, 3}, {0, 2, 0}, palette.wall, {180, 0, 0});

  const engine::FramePixels frame = Draw();
  const glm::ivec2 shaded = OnScreen(camera, {2.8f, 0, 0}, frame), open = OnScreen(camera, {2.8f, 0, 3}, frame);
  EXPECT_LT(Brightness(frame, shaded) * 5, Brightness(frame, open) * 4) << "the canopy's shadow";
}

// Magenta outline pixels (the outline's colour, alone or seen through a
// faded wall) inside a window rect [min, max).
int OutlinePixels(const engine::FramePixels& frame, glm::ivec2 min, glm::ivec2 max) {
  int count = 0;
  for (int y = std::max(min.y, 0); y < std::min(max.y, frame.height); ++y)
    for (int x = std::max(min.x, 0); x < std::min(max.x, frame.width); ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * frame.width + x) * 4;
      if (frame.rgba[i] > 170 && frame.rgba[i + 1] < 110 && frame.rgba[i + 2] > 170) ++count;
    }
  return count;
}

// A prop outlined "only where visible" behind a wall shows no edge over the
// wall, one outlined everywhere does; a prop in the open keeps its edge all
// round, below its foot too; and where a see-through wall fades in front of
// the hidden prop, its edge shows through the fade with the prop.
TEST_F(RenderSmokeTest, AnOutlineShownWhereVisibleStopsAtAWallAndShowsThroughItsFade) {
  test::RoomPalette palette;
  auto& cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject.SetTag("MainCamera");
  cameraObject.transform().SetPosition({0, 8, -8});
  cameraObject.transform().LookAt(glm::vec3{0, 0, 0});
  engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
  test::Part("Floor", nullptr, engine::MeshShape::Box, {20, 0.2f, 20}, {0, -0.1f, 0}, palette.floor);
  test::Part("Wall", nullptr, engine::MeshShape::Box, {8, 3, 0.2f}, {0, 1.5f, -3}, palette.wall);
  auto prop = [&](const char* name, glm::vec3 at, engine::OutlineMode mode) -> engine::GameObject& {
    auto& object = test::Part(name, nullptr, engine::MeshShape::Box, {0.8f, 0.8f, 0.8f}, at, palette.wood);
    object.AddComponent<engine::Outline>(glm::vec4{1, 0, 1, 1}, 8).SetMode(mode);
    return object;
  };
  engine::GameObject& hidden = prop("Hidden", {-1.5f, 0.4f, -1.8f}, engine::OutlineMode::VisibleOnly);
  prop("InTheOpen", {1.5f, 0.4f, 2}, engine::OutlineMode::VisibleOnly);

  engine::FramePixels frame = Draw();
  const glm::ivec2 behind = OnScreen(camera, {-1.5f, 0.4f, -1.8f}, frame);
  const glm::ivec2 open = OnScreen(camera, {1.5f, 0.4f, 2}, frame), foot = OnScreen(camera, {1.5f, 0, 1.6f}, frame);
  EXPECT_EQ(OutlinePixels(frame, behind - 40, behind + 40), 0) << "no edge over the wall";
  EXPECT_GT(OutlinePixels(frame, open - 40, open + 40), 150);
  EXPECT_GT(OutlinePixels(frame, foot + glm::ivec2(-10, 0), foot + glm::ivec2(10, 8)), 10) << "the edge below the foot";

  hidden.GetComponent<engine::Outline>()->SetMode(engine::OutlineMode::All);
  frame = Draw();
  EXPECT_GT(OutlinePixels(frame, behind - 40, behind + 40), 150) << "drawn everywhere: over the wall too";

  hidden.GetComponent<engine::Outline>()->SetMode(engine::OutlineMode::VisibleOnly);
  palette.wall->SetFloat("_WidthCamera", 5.6f);
  palette.wall->SetFloat("_HeightCamera", 10);
  palette.wall->SetFloat("_SizeThrough", 0.6f);
  palette.wall->SetVector("_ThroughOpacity", {0.25f, 0, 0, 0});
  camera.SetSeeThroughTarget(&hidden.transform());
  frame = Draw();
  EXPECT_GT(OutlinePixels(frame, behind - 40, behind + 40), 150) << "the faded wall shows the edge";
  camera.SetSeeThroughTarget(nullptr);
  EXPECT_EQ(OutlinePixels(Draw(), behind - 40, behind + 40), 0) << "without a target nothing fades";
}

// The UI atlas is rebuilt when a picture changes (or when it fills up after
// long play). Letters drawn from the rebuilt atlas look as they do from a new
// one: nothing of what the atlas held before shows around them.
TEST_F(RenderSmokeTest, LettersFromARebuiltAtlasShowNothingOfWhatItHeldBefore) {
  auto& sprites = runtime.Subsystem<engine::SpriteLibrary>();
  const auto opaque = [] {
    engine::SpriteCanvas canvas(1024, 1024);
    canvas.Paint([](glm::vec2) { return glm::vec4(1); });
    return canvas.Finish();
  };
  sprites.Register("OpaqueBlock", opaque);
  auto& canvasObject = engine::GameObject::Create("Canvas");
  canvasObject.AddComponent<engine::Canvas>();
  engine::Transform* canvas = &canvasObject.transform();
  test::Picture("Back", canvas, {0, 0}, {1080, 1920}, "", {0, 0, 0, 1});
  engine::Image& block = test::Picture("Block", canvas, {0, 0}, {1080, 1920}, "OpaqueBlock");
  Draw();  // the atlas holds the opaque block from its corner on

  block.gameObject().SetActive(false);
  test::Label("WIDE MOUSE", &test::Box("Text", canvas, {40, 700}, {1000, 400}).transform(), 160);
  sprites.Register("AnotherPicture", opaque);  // the atlas is rebuilt before the next frame
  const engine::FramePixels rebuilt = Draw();
  engine::GlesRenderer fresh(runtime);
  fresh.Render(platform->drawableSize());
  const engine::FramePixels reference = fresh.ReadPixels();
  EXPECT_EQ(ChangedPixels(rebuilt, reference, {0, 0}, {rebuilt.width, rebuilt.height}), 0);
}

// Pictures that fill the UI atlas many times over what it first holds all show
// in the first frame that draws them, each in its own colour.
TEST_F(RenderSmokeTest, LargePicturesShowInTheFirstFrameThatDrawsThem) {
  auto& sprites = runtime.Subsystem<engine::SpriteLibrary>();
  auto& canvasObject = engine::GameObject::Create("Canvas");
  canvasObject.AddComponent<engine::Canvas>();
  const glm::vec4 colors[4] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
  for (int i = 0; i < 4; ++i) {
    const std::string name = "Block" + std::to_string(i);
    sprites.Register(name, [color = colors[i]] {
      engine::SpriteCanvas canvas(900, 900);
      canvas.Paint([color](glm::vec2) { return color; });
      return canvas.Finish();
    });
    test::Picture(name, &canvasObject.transform(), glm::vec2(i % 2, i / 2) * glm::vec2(540, 960), {540, 960}, name);
  }
  const engine::FramePixels frame = Draw();
  for (int i = 0; i < 4; ++i) {
    const int x = 135 + 270 * (i % 2), y = 240 + 480 * (i / 2);
    const std::uint8_t* pixel = &frame.rgba[(static_cast<std::size_t>(y) * frame.width + x) * 4];
    EXPECT_EQ(glm::ivec3(pixel[0], pixel[1], pixel[2]), glm::ivec3(glm::vec3(colors[i]) * 255.0f)) << "picture " << i;
  }
}

TEST_F(RenderSmokeTest, ScreenshotToAFolderThatDoesNotExistFailsCleanly) {
  test::ExpectLoggedError("screenshot: cannot write 'no-such-folder/shot.png'");
  Draw();
  EXPECT_FALSE(renderer->SaveScreenshot("no-such-folder/shot.png"));
}

}  // namespace
