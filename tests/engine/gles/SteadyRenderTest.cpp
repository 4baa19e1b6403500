// A steady 3D view allocates nothing on the heap: the furnished room (with
// its outline, guide line, view fan and particles) is drawn under SDL's
// offscreen driver, and once the renderer has seen it, drawing it again and
// again while the player walks about allocates nothing through operator new
// (support/CountingNew.h). Skipped where no GLES 3 context can be made.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "TestScene.h"
#include "engine/core/Runtime.h"
#include "engine/gles/GlesRenderer.h"
#include "engine/platform/SdlPlatform.h"
#include "support/CountingNew.h"

namespace {

TEST(SteadyRender, ASteadyViewAllocatesNothing) {
  engine::Runtime runtime;
  std::unique_ptr<engine::SdlPlatform> platform;
  try {
    platform = std::make_unique<engine::SdlPlatform>(runtime, engine::WindowOptions{.offscreen = true});
  } catch (const std::exception& e) {
    GTEST_SKIP() << "no offscreen GLES 3 context here (" << e.what() << ")";
  }
  engine::GlesRenderer renderer(runtime);
  test::TestRoom room;
  const glm::ivec2 size = platform->drawableSize();
  int frame = 0;
  auto draw = [&](bool counted) {
    // The same things, elsewhere.
    const float t = static_cast<float>(frame++) / 60;
    room.player->transform().SetPosition({std::sin(t) * 2, 0, -2.5f + std::cos(t)});
    runtime.RunFrame(1.0 / 60);
    engine::RenderStats stats;
    test::ResetAllocationCount();
    test::CountAllocations(counted);
    renderer.scene().Render(*room.camera, {0, 0, size.x, size.y}, stats);
    test::CountAllocations(false);
    platform->Present();
    return test::AllocationsCounted();
  };
  for (int i = 0; i < 10; ++i) draw(false);
  std::string allocating;  // " frame:allocations" of each frame that allocated
  for (int i = 0; i < 60; ++i)
    if (const long n = draw(true); n > 0) allocating += " " + std::to_string(frame) + ":" + std::to_string(n);
  EXPECT_EQ(allocating, "") << "frames that allocated (frame:allocations; STEADY_TRACE=1 shows where)";
}

}  // namespace
