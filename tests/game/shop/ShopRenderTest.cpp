// The shop drawn under SDL's offscreen driver: the preview, the carousel and
// the buttons all reach the frame, and a screenshot of the lobby's shop is
// written. Skipped, not failed, where no GLES 3 context can be made.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "ShopLobby.h"
#include "engine/gles/GlesRenderer.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/ui/CanvasViewport.h"

namespace {

struct ShopRender : testing::Test, test::ShopLobby {
  std::unique_ptr<engine::SdlPlatform> platform;
  std::unique_ptr<engine::GlesRenderer> renderer;

  void SetUp() override {
    try {
      platform = std::make_unique<engine::SdlPlatform>(*runtime, engine::WindowOptions{.offscreen = true});
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no offscreen GLES 3 context here (" << e.what() << ")";
    }
    renderer = std::make_unique<engine::GlesRenderer>(*runtime);
  }
  void TearDown() override {
    renderer.reset();
    platform.reset();
  }
  engine::FramePixels Draw() {
    Frames(1);
    renderer->Render(platform->drawableSize());
    engine::FramePixels frame = renderer->ReadPixels();
    platform->Present();
    return frame;
  }
  // The colours in a canvas rect, sampled.
  static std::set<std::uint32_t> ColorsIn(const engine::FramePixels& frame, engine::Rect rect) {
    const engine::CanvasViewport viewport = engine::CanvasViewport::Fit({frame.width, frame.height});
    const float scale = static_cast<float>(viewport.size.x) / 1080.0f;
    std::set<std::uint32_t> colors;
    for (float y = rect.min.y; y < rect.max.y; y += 6)
      for (float x = rect.min.x; x < rect.max.x; x += 6) {
        const int px = viewport.offset.x + static_cast<int>(x * scale),
                  py = viewport.offset.y + static_cast<int>(y * scale);
        const std::size_t i = (static_cast<std::size_t>(py) * frame.width + px) * 4;
        colors.insert(frame.rgba[i] << 16 | frame.rgba[i + 1] << 8 | frame.rgba[i + 2]);
      }
    return colors;
  }
};

TEST_F(ShopRender, DrawsThePreviewAboveTheCarouselAndTheButtons) {
  Open(1200);
  ui->runner.scrollView.GetComponent<game::SkinPageList>()->GoToPage(1);
  Frames(40);
  const engine::FramePixels frame = Draw();
  const char* folder = std::getenv("HIDEAWAY_SCREENSHOT_DIR");
  const std::filesystem::path file = std::filesystem::path(folder ? folder : ".") / "shop-lobby.png";
  EXPECT_TRUE(renderer->SaveScreenshot(file.string()));
  // The character over the backdrop, the cards over their panel, the buttons.
  EXPECT_GT(ColorsIn(frame, {{440, 500}, {640, 980}}).size(), 6u) << "no character in the preview";
  EXPECT_GT(ColorsIn(frame, {{20, 1140}, {1060, 1400}}).size(), 4u) << "no cards";
  EXPECT_GT(ColorsIn(frame, {{300, 1450}, {780, 1610}}).size(), 4u) << "no action button";
}

}  // namespace
