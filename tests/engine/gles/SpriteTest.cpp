// Painted sprites: antialiased shapes with premultiplied alpha, the library's
// built-ins, the game's painters and the fallback for unknown names.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/gles/ProceduralTexture.h"
#include "engine/gles/SpriteLibrary.h"

namespace {

// Reads four bytes per pixel, row by row, as values from 0 to 1: in an image 64 wide, pixel (2, 1)
// starts at byte 264. Nothing checks the range, so x and y must lie inside the image.
glm::vec4 Pixel(const engine::SpriteImage& image, int x, int y) {
  const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 4;
  return glm::vec4(image.rgba[i], image.rgba[i + 1], image.rgba[i + 2], image.rgba[i + 3]) / 255.0f;
}

TEST(SpriteCanvasTest, ShapesAreAntialiasedAndPremultiplied) {
  engine::SpriteCanvas canvas(64, 64);
  // The rim lies at x = 32 + 20.25 = 52.25, so column 52 is about a quarter covered. Times the
  // alpha of 0.5 that gives roughly 0.12, between the limits tested below.
  canvas.Circle({32, 32}, 20.25f, {1, 0, 0, 0.5f});
  const engine::SpriteImage image = canvas.Finish();
  EXPECT_NEAR(Pixel(image, 32, 32).r, 0.5f, 0.01f);  // premultiplied: red times alpha
  EXPECT_NEAR(Pixel(image, 32, 32).a, 0.5f, 0.01f);
  EXPECT_EQ(Pixel(image, 2, 2).a, 0);
  const float edge = Pixel(image, 52, 32).a;  // the rim pixel is partly covered
  EXPECT_GT(edge, 0.05f);
  EXPECT_LT(edge, 0.45f);
  EXPECT_THROW(engine::SpriteCanvas(0, 10), std::invalid_argument);
}

TEST(SpriteLibraryTest, BuiltInsGamePaintersAndAFallbackForUnknownNames) {
  engine::Runtime runtime;
  auto& sprites = runtime.Subsystem<engine::SpriteLibrary>();
  for (const char* name : {"Coin", "Star", "Lock", "Play", "Gear", "House", "Arrow", "Hand", "Check", "JoystickKnob"}) {
    const engine::SpriteImage& icon = sprites.Get(name);
    EXPECT_GT(Pixel(icon, icon.width / 2, icon.height / 2 + 10).a + Pixel(icon, icon.width / 2, icon.height / 2 - 10).a,
              0.5f)
        << name;
    EXPECT_EQ(Pixel(icon, 0, 0).a, 0) << name;
  }
  const engine::SpriteImage& unknown = sprites.Get("Room_HomeOffice");
  EXPECT_GT(unknown.border, 0);  // a nine-sliced rounded rectangle
  EXPECT_EQ(Pixel(unknown, 0, 0).a, 0);
  EXPECT_EQ(Pixel(unknown, unknown.width / 2, unknown.height / 2).a, 1);

  const auto revision = sprites.revision();
  sprites.Register("Room_HomeOffice", [] {
    engine::SpriteCanvas canvas(8, 8);
    canvas.Paint([](glm::vec2) { return glm::vec4(0, 1, 0, 1); });
    return canvas.Finish();
  });
  EXPECT_GT(sprites.revision(), revision);
  EXPECT_EQ(sprites.Get("Room_HomeOffice").width, 8);
  EXPECT_EQ(Pixel(sprites.Get("Room_HomeOffice"), 4, 4), glm::vec4(0, 1, 0, 1));

  // A picture made elsewhere is shown as it is, without a copy of its own.
  const auto picture = std::make_shared<const engine::SpriteImage>(sprites.Get("Coin"));
  sprites.Register("Room_HomeOffice", picture);
  EXPECT_EQ(&sprites.Get("Room_HomeOffice"), picture.get());
  EXPECT_TRUE(sprites.Has("Room_HomeOffice"));
}

TEST(ProceduralTextureTest, NamesPickPatternsThatTile) {
  const engine::SpriteImage wood = engine::PaintTexture("OakWoodFloor");
  const engine::SpriteImage plain = engine::PaintTexture("Anything");
  ASSERT_EQ(wood.width, 128);
  auto spread = [](const engine::SpriteImage& image) {
    float low = 1, high = 0;
    for (int y = 0; y < image.height; ++y)
      low = std::min(low, Pixel(image, 5, y).r), high = std::max(high, Pixel(image, 5, y).r);
    return high - low;
  };
  EXPECT_GT(spread(wood), 0.15f);   // plank seams
  EXPECT_LT(spread(plain), 0.08f);  // a faint grain
  const engine::SpriteImage tiles = engine::PaintTexture("tiles");
  for (int y = 0; y < tiles.height; y += 9)  // the left and right columns meet without a jump
    EXPECT_NEAR(Pixel(tiles, 0, y).r, Pixel(tiles, tiles.width - 1, y).r, 0.1f);
}

}  // namespace
