// Pictures kept as PNG files: made once, read back with their alpha, made
// again when their key changes (the stale file removed, others kept), and
// made again when the file is damaged.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/gles/PictureCache.h"
#include "support/TempStore.h"

namespace {

// Eight pixels of four bytes each, row by row: the first row is opaque, the second has alpha 128.
engine::SpriteImage Picture(std::uint8_t shade) {
  engine::SpriteImage image{4, 2, {}};
  for (int i = 0; i < 8; ++i) {
    const std::uint8_t alpha = i < 4 ? 255 : 128;  // the lower row half covered
    // Colour is stored premultiplied and cut to a whole number: shade 200 at alpha 128 gives 25600
    // / 255, so 100.
    image.rgba.insert(image.rgba.end(), {static_cast<std::uint8_t>(shade * alpha / 255), 0, 0, alpha});
  }
  return image;
}

// Counts its calls, which is how the tests tell a picture that was made from one that was read.
struct Maker {
  int calls = 0;
  std::uint8_t shade = 200;
  engine::SpriteImage operator()() {
    ++calls;
    return Picture(shade);
  }
};

TEST(PictureCacheTest, MadeOnceThenReadBackUntilItsKeyChanges) {
  test::TempStore store;
  const auto folder = store.dir() / "renders";
  Maker maker;
  // Captures by reference, so the count and the later change of shade stay with this one Maker.
  auto make = [&] { return maker(); };

  const engine::SpriteImage first = engine::PictureCache(folder).Get("Avatar_A", 1, make);
  EXPECT_EQ(maker.calls, 1);
  EXPECT_EQ(first.rgba, Picture(200).rgba);
  EXPECT_TRUE(std::filesystem::exists(folder / "Avatar_A-0000000000000001.png"));

  const engine::SpriteImage read = engine::PictureCache(folder).Get("Avatar_A", 1, make);
  EXPECT_EQ(maker.calls, 1) << "a later run reads the file";
  ASSERT_EQ(read.width, 4);
  ASSERT_EQ(read.height, 2);
  // Straight alpha in 8 bits loses a little: 100 at alpha 128 is kept as about 199, which comes
  // back as 99 or 100.
  for (std::size_t i = 0; i < read.rgba.size(); ++i)
    EXPECT_NEAR(read.rgba[i], first.rgba[i], 1) << "premultiplied again after the file's straight alpha, byte " << i;

  // Removing stale files by the bare prefix "Avatar_A" would take this one too. It is also the
  // second of the three calls counted below.
  engine::PictureCache(folder).Get("Avatar_AB", 5, make);  // a name that starts like the other
  maker.shade = 90;
  const engine::SpriteImage remade = engine::PictureCache(folder).Get("Avatar_A", 2, make);
  EXPECT_EQ(maker.calls, 3);
  EXPECT_EQ(remade.rgba, Picture(90).rgba);
  EXPECT_FALSE(std::filesystem::exists(folder / "Avatar_A-0000000000000001.png")) << "the stale picture is removed";
  EXPECT_TRUE(std::filesystem::exists(folder / "Avatar_A-0000000000000002.png"));
  EXPECT_TRUE(std::filesystem::exists(folder / "Avatar_AB-0000000000000005.png"));
}

TEST(PictureCacheTest, ADamagedFileIsMadeAgain) {
  test::TempStore store;
  engine::PictureCache cache(store.dir());
  // The temporary stream closes at the end of the statement, so the bad bytes are on disk before
  // Get looks for the file.
  std::ofstream(cache.FileOf("Room_B", 7)) << "not a picture";
  Maker maker;
  const engine::SpriteImage picture = cache.Get("Room_B", 7, [&] { return maker(); });
  EXPECT_EQ(maker.calls, 1);
  EXPECT_EQ(picture.rgba, Picture(200).rgba);
  EXPECT_EQ(engine::PictureCache(store.dir()).Get("Room_B", 7, [&] { return maker(); }).width, 4);
  EXPECT_EQ(maker.calls, 1) << "the damaged file was replaced";
}

TEST(PictureCacheTest, HashTellsSourcesApartAndContinues) {
  using engine::PictureCache;
  EXPECT_NE(PictureCache::Hash("{\"size\":[1,2,3]}"), PictureCache::Hash("{\"size\":[1,2,4]}"));
  // The second argument carries on from an earlier hash, so text hashed in pieces must match the
  // same text hashed whole.
  EXPECT_EQ(PictureCache::Hash("ab"), PictureCache::Hash("b", PictureCache::Hash("a")));
}

}  // namespace
