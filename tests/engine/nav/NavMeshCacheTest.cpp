// Baked meshes kept in memory and in files: baked once, read back as baked,
// baked again (and the file replaced) when the file cannot be trusted or the
// geometry changes.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshCache.h"
#include "support/TempStore.h"

namespace {

// A 10 x 10 m floor slab, its top at y = 0, under a shelf 1 m up whose
// half width is `shelf`.
struct Floor {
  // Every three entries in triangles index one triangle's corners in vertices.
  std::vector<glm::vec3> vertices;
  std::vector<int> triangles;

  // The default and the 1.5 shelf give the same 12 vertices and identical triangle indices; only
  // the shelf's corner positions differ. A cache key that left out vertex positions would take the
  // two for one.
  explicit Floor(float shelf = 1) {
    AddQuad({-5, 0, -5}, {5, 0, 5}, true);
    AddQuad({-5, -0.2f, -5}, {5, -0.2f, 5}, false);
    AddQuad({-shelf, 1, -shelf}, {shelf, 1, shelf}, true);
  }
  // Appends four corners at the height min.y, so max.y has no effect. The indices start from base,
  // the vertex count before the insert, which lets quads be added in any order.
  void AddQuad(glm::vec3 min, glm::vec3 max, bool up) {
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(),
                    {{min.x, min.y, min.z}, {max.x, min.y, min.z}, {max.x, min.y, max.z}, {min.x, min.y, max.z}});
    // The winding sets which way the quad faces. With corner 0 at (min.x, min.z), 1 at (max.x,
    // min.z) and 2 at (max.x, max.z), the order 0, 2, 1 gives a normal along +y, and 0, 1, 2 gives
    // one along -y.
    if (up)
      triangles.insert(triangles.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    else
      triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
};

std::vector<unsigned char> Bytes(const engine::NavMeshData& mesh) { return {mesh.Tile().begin(), mesh.Tile().end()}; }

// A file that can't be opened gives an empty vector, not an error.
std::vector<char> FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is destroyed at the end of the statement, so the bytes are flushed and the
// file closed before a cache reads it.
void Overwrite(const std::filesystem::path& file, const std::vector<char>& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST(NavMeshCache, BakedOnceThenReadBackAsBakedUntilTheGeometryChanges) {
  test::TempStore store;
  const Floor floor;
  const engine::NavMeshBuildSettings settings;
  // Baked without a cache, as the reference. Comparing bytes works only while equal input bakes to
  // equal bytes.
  const auto baked = Bytes(*engine::NavMeshData::Bake(floor.vertices, floor.triangles, settings));

  engine::NavMeshCache first;
  first.SetFolder(store.dir() / "navmesh");
  const auto mesh = first.Get("Room", floor.vertices, floor.triangles, settings);
  ASSERT_TRUE(mesh);
  EXPECT_EQ(Bytes(*mesh), baked);
  // Compares what Get returned, not the tile bytes: a second bake with the same content wouldn't
  // do.
  EXPECT_EQ(first.Get("Room", floor.vertices, floor.triangles, settings), mesh) << "kept in memory";
  const auto file = first.FileOf("Room", engine::NavMeshCache::KeyOf(floor.vertices, floor.triangles, settings));
  ASSERT_TRUE(std::filesystem::exists(file));

  // A later launch reads the file.
  engine::NavMeshCache second;
  second.SetFolder(store.dir() / "navmesh");
  // Taken just before Get, so only lines logged by this read are looked at.
  const std::uint64_t logged = engine::Log::Count();
  const auto read = second.Get("Room", floor.vertices, floor.triangles, settings);
  ASSERT_TRUE(read);
  EXPECT_EQ(Bytes(*read), baked);
  EXPECT_TRUE(read->FindNearest({3, 0, 3}, {0.5f, 1, 0.5f}));
  EXPECT_TRUE(engine::Log::LinesSince(logged, "navmesh").empty());

  // New geometry, a new key: baked, saved, and the stale file removed.
  const Floor moved(1.5f);
  // This cache already holds a mesh for "Room", so the name alone must not be enough to answer.
  const auto changed = second.Get("Room", moved.vertices, moved.triangles, settings);
  ASSERT_TRUE(changed);
  EXPECT_NE(Bytes(*changed), baked);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_TRUE(std::filesystem::exists(
      second.FileOf("Room", engine::NavMeshCache::KeyOf(moved.vertices, moved.triangles, settings))));
}

TEST(NavMeshCache, AFileThatCannotBeTrustedIsReportedAndBakedAgain) {
  test::TempStore store;
  const Floor floor;
  const engine::NavMeshBuildSettings settings;
  const auto baked = Bytes(*engine::NavMeshData::Bake(floor.vertices, floor.triangles, settings));
  const auto folder = store.dir() / "navmesh";
  engine::NavMeshCache writer;
  writer.SetFolder(folder);
  writer.Get("Room", floor.vertices, floor.triangles, settings);
  const auto file = writer.FileOf("Room", engine::NavMeshCache::KeyOf(floor.vertices, floor.triangles, settings));
  // Serves both as the source of the damaged copies and as the content the replaced file must
  // match.
  const std::vector<char> good = FileBytes(file);

  struct Damage {
    const char* what;
    std::vector<char> bytes;
  };
  std::vector<char> flipped = good, otherFormat = good;
  // XOR with a non-zero value is sure to change the byte while the file's length stays the same.
  flipped[flipped.size() / 2] ^= 0x5a;
  otherFormat[8] = 9;
  const Damage damages[] = {
      {"empty", {}},
      {"truncated", {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)}},
      {"a changed byte", flipped},
      {"another format", otherFormat},
      {"not a mesh", {'h', 'e', 'l', 'l', 'o'}},
  };
  for (const Damage& damage : damages) {
    Overwrite(file, damage.bytes);
    // A fresh cache for each kind of damage holds nothing in memory, so it has to go to the file.
    engine::NavMeshCache reader;
    reader.SetFolder(folder);
    const std::uint64_t logged = engine::Log::Count();
    const auto mesh = reader.Get("Room", floor.vertices, floor.triangles, settings);
    ASSERT_TRUE(mesh) << damage.what;
    EXPECT_EQ(Bytes(*mesh), baked) << damage.what;
    EXPECT_EQ(engine::Log::LinesSince(logged, "baked again").size(), 1u) << damage.what;
    EXPECT_EQ(FileBytes(file), good) << damage.what << ": the file is replaced";
  }
}

}  // namespace
