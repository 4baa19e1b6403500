// The real game drawn under SDL's offscreen driver and played through the
// control protocol: the loading screen, the lobby, and a runner round after
// the tutorial with screenshots at the countdown, twice in the run and twice
// in hide-and-seek (before and after the door opens) and at the end. Each is
// not blank and changes where the scene changed: the HUD clock ticks, the door
// swings open, and by then the camera has blended onto the look-at-hunter
// camera. Also: the skins' and rooms' pictures are rendered at the first boot
// and read back at the next. Skipped where no GLES 3 context can be made; the
// screenshots stay in the working folder (game-smoke-*.png) to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

#include "app/control/ControlServer.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/gles/SpriteLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/content/GameContent.h"
#include "game/pictures/ContentPictures.h"
#include "support/FrameChecks.h"
#include "support/TempStore.h"

namespace {

using test::ChangedPixels;
using test::ColorsIn;

class GameRenderSmokeTest : public testing::Test {
 protected:
  void SetUp() override {
    options.headless = true;
    options.offscreen = true;
    options.dataDir = store.dir() / "data";
    options.contentDir = std::filesystem::path(HIDEAWAY_SOURCE_DIR) / "content";
    try {
      game = std::make_unique<app::GameApp>(options);
    } catch (const engine::ContentError&) {
      throw;
    } catch (const std::runtime_error& e) {
      GTEST_SKIP() << "no offscreen GLES 3 context here (" << e.what() << ")";
    }
    server = std::make_unique<app::ControlServer>(*game);
  }

  app::ControlServer::Json Run(const std::string& line) {
    app::ControlServer::Json answer = server->HandleLine(line);
    EXPECT_TRUE(answer["ok"].get<bool>()) << line << " -> " << answer.dump();
    return answer;
  }
  engine::FramePixels Shot(const std::string& name) {
    game->renderer()->SaveScreenshot("game-smoke-" + name + ".png");
    return game->renderer()->ReadPixels();
  }

  test::TempStore store;
  app::Options options;
  std::unique_ptr<app::GameApp> game;
  std::unique_ptr<app::ControlServer> server;
};

void ExpectNotBlank(const engine::FramePixels& frame, const char* moment) {
  EXPECT_GT(ColorsIn(frame), 40) << "the " << moment << " frame looks blank";
}

int ChangedIn(const engine::FramePixels& a, const engine::FramePixels& b, glm::ivec4 rect) {
  return ChangedPixels(a, b, {rect.x, rect.y}, {rect.z, rect.w});
}

int Area(glm::ivec4 rect) { return (rect.z - rect.x) * (rect.w - rect.y); }

// Where a HUD object shows in the frame: min x, min y, max x, max y.
glm::ivec4 FrameRectOf(const char* name, const engine::FramePixels& frame) {
  engine::GameObject* object = engine::GameObject::Find(name);
  if (!object) return {};
  const engine::Rect rect = object->GetComponent<engine::RectTransform>()->canvasRect();
  const engine::CanvasViewport viewport = engine::CanvasViewport::Fit({frame.width, frame.height});
  return {glm::ivec2(viewport.ToWindow(rect.min)), glm::ivec2(viewport.ToWindow(rect.max))};
}

// Where a mesh shows through the main camera.
glm::ivec4 FrameRectOf(const engine::Renderer& renderer, const engine::FramePixels& frame) {
  const engine::Bounds bounds = renderer.bounds();
  glm::ivec4 rect{frame.width, frame.height, 0, 0};
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 sign{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
    const glm::ivec2 p = test::OnScreen(*engine::Camera::main(), bounds.center + sign * bounds.extents, frame);
    rect = {std::min(rect.x, p.x), std::min(rect.y, p.y), std::max(rect.z, p.x), std::max(rect.w, p.y)};
  }
  return rect;
}

TEST_F(GameRenderSmokeTest, BootLobbyAndARunnerRoundShowWhatChanged) {
  Run(R"({"cmd":"frames","count":2})");
  const engine::FramePixels boot = Shot("boot");
  ExpectNotBlank(boot, "loading");

  // Consent given and the tutorial done, so that the round shows its clock.
  Run(R"({"cmd":"wait","for":{"active":"PopupGDPR"},"timeout":1})");
  Run(R"({"cmd":"tap","path":"PopupGDPR/Panel/BtnAgree"})");
  Run(R"({"cmd":"frames","count":1})");
  Run(R"({"cmd":"prefs","op":"set","key":"IsTutorialDone","type":"int","value":1})");
  Run(R"({"cmd":"restart"})");
  Run(R"({"cmd":"ads","fill":false})");
  Run(R"({"cmd":"wait","for":{"game":"LobbyHome"},"timeout":10})");
  Run(R"({"cmd":"advance","seconds":0.5})");
  const engine::FramePixels lobby = Shot("lobby");
  ExpectNotBlank(lobby, "lobby");
  EXPECT_GT(ChangedPixels(boot, lobby, {0, 0}, {boot.width, boot.height}), boot.width * boot.height / 4);

  Run(R"({"cmd":"fire","machine":"game","trigger":"LoadGameRound","arg":"Game"})");
  Run(R"({"cmd":"wait","for":{"round":"InitRound"},"timeout":10})");
  Run(R"({"cmd":"advance","seconds":1.5})");
  const engine::FramePixels countdown = Shot("countdown");
  ExpectNotBlank(countdown, "countdown");

  Run(R"({"cmd":"wait","for":{"round":"WaitingStart"},"timeout":10})");
  Run(R"({"cmd":"joystick","x":0.5,"y":1})");
  Run(R"({"cmd":"wait","for":{"round":"Running"},"timeout":1})");
  Run(R"({"cmd":"advance","seconds":0.2})");
  const engine::FramePixels runStart = Shot("run-start");
  const glm::ivec4 clock = FrameRectOf("ClockText", runStart);
  ASSERT_GT(Area(clock), 100) << "the clock shows during the run";
  Run(R"({"cmd":"advance","seconds":2})");
  const engine::FramePixels run = Shot("run");
  ExpectNotBlank(run, "run");
  EXPECT_GT(ChangedIn(countdown, runStart, clock), Area(clock) / 10) << "the clock appears when the run starts";
  EXPECT_GT(ChangedIn(runStart, run, clock), 20) << "the clock counts down";

  Run(R"({"cmd":"joystick","x":0,"y":0})");
  Run(R"({"cmd":"wait","for":{"active":"GameRoundRunnerUIScene/GamePanel/HideButton"},"timeout":1})");
  Run(R"({"cmd":"tap","path":"GameRoundRunnerUIScene/GamePanel/HideButton"})");
  Run(R"({"cmd":"wait","for":{"round":"HideAndSeek"},"timeout":1})");
  // The look-at-hunter camera blends in while the hunter waits behind the
  // door; the door opens two seconds in.
  Run(R"({"cmd":"advance","seconds":1.8})");
  const engine::FramePixels doorClosed = Shot("hide-and-seek");
  engine::GameObject* door = engine::GameObject::FindWithTag("Door");
  ASSERT_TRUE(door);
  const auto& panel = *door->transform().Find("Panel")->gameObject().GetComponent<engine::MeshRenderer>();
  const glm::ivec4 closedPanel = FrameRectOf(panel, doorClosed);
  Run(R"({"cmd":"advance","seconds":0.7})");
  const engine::FramePixels doorOpen = Shot("door-open");
  ExpectNotBlank(doorOpen, "hide-and-seek");
  EXPECT_GT(ChangedIn(doorClosed, doorOpen, closedPanel), Area(closedPanel) / 4) << "the door swings open";
  EXPECT_GT(ChangedIn(run, doorClosed, clock), Area(clock) / 10) << "the clock is gone in hide-and-seek";

  auto* brain = engine::FindObjectOfType<engine::CameraBrain>();
  ASSERT_TRUE(brain && brain->activeVirtualCamera());
  EXPECT_FALSE(brain->isBlending());
  const engine::Transform& live = brain->activeVirtualCamera()->transform();
  EXPECT_LT(glm::distance(engine::Camera::main()->transform().position(), live.position()), 1e-3f)
      << "the blend has reached the look-at-hunter camera";
  EXPECT_NEAR(std::abs(glm::dot(engine::Camera::main()->transform().rotation(), live.rotation())), 1, 1e-4f);

  // The hunter is not waited for: the round ends here, won.
  Run(R"({"cmd":"fire","machine":"round","trigger":"End"})");
  Run(R"({"cmd":"wait","for":{"game":"Won"},"timeout":10})");
  Run(R"({"cmd":"wait","for":{"active":"GameRoundRunnerUIScene/WinPanel"},"timeout":5})");
  Run(R"({"cmd":"advance","seconds":1})");
  const engine::FramePixels win = Shot("win-panel");
  ExpectNotBlank(win, "win panel");
  const glm::ivec4 reward = FrameRectOf("NormalRewardButton", win);
  ASSERT_GT(Area(reward), 100) << "the plain reward button shows";
  EXPECT_GT(ChangedIn(doorOpen, win, reward), Area(reward) / 2) << "the reward button is drawn over the room";
}

TEST_F(GameRenderSmokeTest, SkinAndRoomPicturesAreRenderedOnceAndReadBackLater) {
  const game::GameContent& content = game->content();
  std::vector<std::string> pictured;  // sprites with a file of their own
  for (const auto* skins : {&content.resources.RunnerSkinSettings, &content.resources.HunterSkinSettings})
    for (const auto& [key, settings] : *skins) pictured.push_back(settings->skin.avatar);
  for (const auto& [key, settings] : content.resources.AllRoomSettings) {
    pictured.push_back(settings->room.avatar);
    if (settings->room.SpecialItem()) pictured.push_back(settings->room.specialItemSprite);
  }

  auto& library = game->runtime().Subsystem<engine::SpriteLibrary>();
  const auto folder = options.dataDir / "renders";
  std::map<std::filesystem::path, std::filesystem::file_time_type> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) files[entry.path()] = entry.last_write_time();
  for (const std::string& sprite : pictured) {
    ASSERT_TRUE(library.Has(sprite)) << sprite;
    const engine::SpriteImage& picture = library.Get(sprite);
    EXPECT_GT(ColorsIn({picture.width, picture.height, picture.rgba}), 200) << sprite << " looks blank";
    EXPECT_EQ(std::count_if(files.begin(), files.end(),
                            [&](const auto& file) { return file.first.filename().string().starts_with(sprite + "-"); }),
              1)
        << sprite;
  }
  for (const auto& [key, settings] : content.resources.AllRoomSettings)
    EXPECT_EQ(library.Get(settings->room.rewardProcessSprite).rgba, library.Get(settings->room.avatar).rgba);
  const auto& classic = library.Get(content.resources.DefaultRunnerSkinSettings->skin.avatar);
  const auto& room = library.Get(content.resources.DefaultRoomSettings->room.avatar);
  EXPECT_EQ(glm::ivec2(classic.width, classic.height), game::kAvatarPictureSize);
  EXPECT_EQ(glm::ivec2(room.width, room.height), game::kRoomPictureSize);
  EXPECT_NE(library.Get(content.resources.DefaultHunterSkinSettings->skin.avatar).rgba, classic.rgba);

  Run(R"({"cmd":"restart"})");
  EXPECT_EQ(Run(R"({"cmd":"log","contains":"pictures: 0 rendered, "})")["lines"].size(), 1u) << "all read back";
  for (const auto& [file, written] : files) EXPECT_EQ(std::filesystem::last_write_time(file), written) << file;
  EXPECT_TRUE(game->runtime().Subsystem<engine::SpriteLibrary>().Has(pictured.front()));
}

}  // namespace
