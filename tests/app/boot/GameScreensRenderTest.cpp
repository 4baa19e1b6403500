// The game's own screens drawn under SDL's offscreen driver, as a player
// sees them: the loading screen with the consent popup of a first launch,
// its progress bar once the loading runs, and a house ad's overlay above
// everything until it is closed. Skipped, not failed, where no GLES 3
// context can be made.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "app/control/ControlServer.h"
#include "engine/ui/CanvasViewport.h"
#include "support/TempStore.h"

namespace {

struct Rgb {
  int r, g, b;
};

class GameScreensRender : public testing::Test {
 protected:
  void SetUp() override {
    app::Options options;
    options.headless = true;
    options.offscreen = true;
    options.dataDir = store.dir() / "data";
    options.contentDir = std::filesystem::path(HIDEAWAY_SOURCE_DIR) / "content";
    try {
      game = std::make_unique<app::GameApp>(options);
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no offscreen GLES 3 context here (" << e.what() << ")";
    }
    server = std::make_unique<app::ControlServer>(*game);
  }

  void Run(const std::string& line) {
    const auto answer = server->HandleLine(line);
    ASSERT_TRUE(answer["ok"].get<bool>()) << line << " -> " << answer.dump();
  }

  engine::FramePixels Frame() const { return game->renderer()->ReadPixels(); }

  // The colour at a point of the 1080 x 1920 reference canvas.
  static Rgb At(const engine::FramePixels& frame, glm::vec2 canvasPoint) {
    const glm::ivec2 p(engine::CanvasViewport::Fit({frame.width, frame.height}).ToWindow(canvasPoint));
    const std::size_t i = (static_cast<std::size_t>(p.y) * frame.width + p.x) * 4;
    return {frame.rgba[i], frame.rgba[i + 1], frame.rgba[i + 2]};
  }

  static int ColorsIn(const engine::FramePixels& frame) {
    std::set<std::uint32_t> colors;
    for (std::size_t i = 0; i < frame.rgba.size(); i += 4 * 7)
      colors.insert(frame.rgba[i] << 16 | frame.rgba[i + 1] << 8 | frame.rgba[i + 2]);
    return static_cast<int>(colors.size());
  }

  test::TempStore store;
  std::unique_ptr<app::GameApp> game;
  std::unique_ptr<app::ControlServer> server;
};

bool Cream(Rgb c) { return c.r > 225 && c.g > 215 && c.b > 195; }
bool Green(Rgb c) { return c.g > c.r + 60 && c.g > c.b + 60; }
bool Backdrop(Rgb c) { return c.b > c.r && c.r > c.g && c.b < 170; }  // the ads' deep violet

// Canvas points: the popup's panel beside its text, its agree button, the
// filled and the empty ends of the progress bar, a spot of the ad's backdrop.
constexpr glm::vec2 kPopupPanel{130, 960}, kAgreeButton{540, 1080};
constexpr glm::vec2 kBarStart{200, 1620}, kBarEnd{880, 1620};
constexpr glm::vec2 kAdBackdrop{40, 1000};

TEST_F(GameScreensRender, TheLoadingScreenShowsTheConsentPopupFirstThenTheFillingBar) {
  Run(R"({"cmd":"ads","fill":false})");
  Run(R"({"cmd":"frames","count":2})");
  const engine::FramePixels popup = Frame();
  EXPECT_GT(ColorsIn(popup), 200) << "the frame looks blank";
  EXPECT_TRUE(Cream(At(popup, kPopupPanel)));
  EXPECT_TRUE(Green(At(popup, kAgreeButton)));
  Run(R"({"cmd":"screenshot","file":"render-smoke-consent.png"})");

  Run(R"({"cmd":"tap","path":"PopupGDPR/Panel/BtnAgree"})");
  Run(R"({"cmd":"advance","seconds":3})");
  const engine::FramePixels loading = Frame();
  EXPECT_FALSE(Cream(At(loading, kPopupPanel))) << "the popup is gone";
  EXPECT_TRUE(Green(At(loading, kBarStart))) << "the bar has filled from the left";
  EXPECT_FALSE(Green(At(loading, kBarEnd))) << "but not to the end yet";
  Run(R"({"cmd":"screenshot","file":"render-smoke-loading.png"})");
}

TEST_F(GameScreensRender, AnAdCoversTheScreenUntilItsCloseButtonIsTapped) {
  Run(R"({"cmd":"frames","count":1})");
  Run(R"({"cmd":"tap","path":"PopupGDPR/Panel/BtnAgree"})");
  Run(R"({"cmd":"wait","for":{"active":"HouseAdOverlay/FullScreenAd"},"timeout":7})");  // the app-open ad
  Run(R"({"cmd":"frames","count":1})");
  const engine::FramePixels ad = Frame();
  EXPECT_GT(ColorsIn(ad), 100) << "the ad looks blank";
  EXPECT_TRUE(Backdrop(At(ad, kAdBackdrop)));
  EXPECT_TRUE(Backdrop(At(ad, kBarStart))) << "the ad covers the loading bar";
  Run(R"({"cmd":"screenshot","file":"render-smoke-ad.png"})");

  Run(R"({"cmd":"tap","path":"HouseAdOverlay/FullScreenAd/CloseButton"})");
  Run(R"({"cmd":"frames","count":2})");
  EXPECT_FALSE(Backdrop(At(Frame(), kAdBackdrop)));
}

}  // namespace
