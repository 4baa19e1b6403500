// Synthesised clips kept as files: made once, read back sample for sample,
// made again (and the file replaced) when the file cannot be trusted or the
// recipe changes.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"
#include "support/TempStore.h"

namespace {

// Makes one short clip through a ClipLibrary with a cache folder, and uses samples, file bytes and
// log lines to tell a clip read back from one made again. Sounds owns the temporary folders and
// hands out a newly loaded library per call, so what one library made reaches the next through the
// kept file. The tests then change either the recipe or the file between two libraries.
constexpr int kRate = 22050;
constexpr const char* kRecipe =
    R"({"peak": -11, "layers": [{"wave": "sine", "note": "E6", "envelope": {"attack": 0.001, "decay": 0.07}}]})";
// Differs from kRecipe in the peak alone, so that one value must be enough to change the cache
// file's name and the samples.
constexpr const char* kLouder =
    R"({"peak": -3, "layers": [{"wave": "sine", "note": "E6", "envelope": {"attack": 0.001, "decay": 0.07}}]})";

std::vector<char> FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Sounds {
  test::TempStore store;
  // Must stay below store: members are initialised in the order of their declaration, and both
  // paths are built from its folder.
  std::filesystem::path recipes = store.dir() / "sounds", kept = store.dir() / "clips";

  explicit Sounds(const char* recipe) {
    std::filesystem::create_directories(recipes);
    Write(recipe);
  }
  // The temporary stream closes at the end of the statement, so the whole recipe is on disk before
  // a library loads it. Writing again replaces the old recipe.
  void Write(const char* recipe) const { std::ofstream(recipes / "Blip.json") << recipe; }
  engine::ClipLibrary Library() const {
    engine::ClipLibrary library = engine::ClipLibrary::Load(recipes, kRate);
    library.SetCacheFolder(kept);
    return library;
  }
};

TEST(ClipCache, MadeOnceThenReadBackUntilTheRecipeChanges) {
  const Sounds sounds(kRecipe);
  const engine::ClipLibrary first = sounds.Library();
  const std::vector<float> made = first.Find("Blip")->samples;
  ASSERT_FALSE(made.empty());
  const std::filesystem::path file = first.CacheFileOf("Blip");
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(file.parent_path(), sounds.kept);

  // Marks the place in the log, so that the lines of the first synthesis do not count against the
  // read-back.
  const std::uint64_t logged = engine::Log::Count();
  EXPECT_EQ(sounds.Library().Find("Blip")->samples, made) << "read back sample for sample";
  EXPECT_TRUE(engine::Log::LinesSince(logged, "clips").empty());

  sounds.Write(kLouder);
  const engine::ClipLibrary changed = sounds.Library();
  EXPECT_NE(changed.CacheFileOf("Blip"), file) << "a new recipe, a new key";
  EXPECT_NE(changed.Find("Blip")->samples, made);
  EXPECT_FALSE(std::filesystem::exists(file)) << "the stale clip is removed";
  EXPECT_TRUE(std::filesystem::exists(changed.CacheFileOf("Blip")));
}

TEST(ClipCache, AFileThatCannotBeTrustedIsReportedAndMadeAgain) {
  const Sounds sounds(kRecipe);
  const std::vector<float> made = sounds.Library().Find("Blip")->samples;
  const std::filesystem::path file = sounds.Library().CacheFileOf("Blip");
  const std::vector<char> good = FileBytes(file);
  std::vector<char> flipped = good, otherFormat = good;
  // Keeps the size and changes a single byte, so a check of the file's length alone would not
  // notice it.
  flipped[flipped.size() - 3] ^= 0x21;
  otherFormat[8] = 7;
  const std::pair<const char*, std::vector<char>> damages[] = {
      {"empty", {}},
      {"truncated", {good.begin(), good.end() - 4}},
      {"a changed sample", flipped},
      {"another format", otherFormat},
  };
  for (const auto& [what, bytes] : damages) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    const std::uint64_t logged = engine::Log::Count();
    EXPECT_EQ(sounds.Library().Find("Blip")->samples, made) << what;
    EXPECT_EQ(engine::Log::LinesSince(logged, "made again").size(), 1u) << what;
    // Comparing all bytes also shows that making the clip again gives an identical file.
    EXPECT_EQ(FileBytes(file), good) << what << ": the file is replaced";
  }
}

}  // namespace
