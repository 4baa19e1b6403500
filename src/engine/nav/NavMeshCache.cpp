/*
 * Looks a navigation mesh up by a hash of its inputs: first in memory, then in a kept file, then
 * by baking. Whatever comes out is remembered under that hash, and callers share the one mesh the
 * map points to. A bake that throws leaves the map as it was.
 */
#include "engine/nav/NavMeshCache.h"

#include <array>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A mesh is kept as Detour's tile.
constexpr std::array<char, 8> kMagic{'H', 'N', 'A', 'V', 'M', 'E', 'S', 'H'};
// Goes into the mesh keys as well as to the file store, so raising it gives the same geometry a
// new key.
constexpr std::uint64_t kFormat = 2;

}  // namespace

NavMeshCache::NavMeshCache() : m_files("navmesh", kMagic, kFormat, ".navmesh") {}

NavMeshCache& NavMeshCache::Shared() {
  static NavMeshCache cache;
  return cache;
}

std::uint64_t NavMeshCache::KeyOf(std::span<const glm::vec3> vertices, std::span<const int> triangles,
                                  const NavMeshBuildSettings& s) {
  const float settings[] = {s.agentRadius, s.agentHeight, s.agentClimb, s.agentSlope, s.voxelSize, s.minRegionArea};
  // The two lengths go in ahead of the data, so moving values from one array to the other cannot
  // yield the same byte stream.
  const std::uint64_t counts[] = {kFormat, vertices.size(), triangles.size()};
  std::uint64_t key = KeptFiles::Hash(counts, sizeof counts);
  key = KeptFiles::Hash(settings, sizeof settings, key);
  key = KeptFiles::Hash(vertices.data(), vertices.size_bytes(), key);
  return KeptFiles::Hash(triangles.data(), triangles.size_bytes(), key);
}

std::shared_ptr<NavMeshData> NavMeshCache::Get(const std::string& name, std::span<const glm::vec3> vertices,
                                               std::span<const int> triangles, const NavMeshBuildSettings& settings) {
  const std::uint64_t key = KeyOf(vertices, triangles, settings);
  if (auto kept = m_meshes.find(key); kept != m_meshes.end()) return kept->second;
  std::shared_ptr<NavMeshData> mesh;
  const KeptFiles::Kept file = m_files.Read(name, key);
  if (file.status == KeptFiles::Status::Read) mesh = NavMeshData::FromTile(file.payload, settings);
  if (!mesh && file.status != KeptFiles::Status::Missing)
    Log::Warning("navmesh: '" + FileOf(name, key).string() + "' is damaged or from another version; baked again");
  if (!mesh) {
    mesh = NavMeshData::Bake(vertices, triangles, settings);
    if (mesh) m_files.Write(name, key, mesh->Tile());
  }
  // nullptr is stored too: geometry with nothing walkable is baked once per process, but no file
  // records that result.
  m_meshes.emplace(key, mesh);
  return mesh;
}

}  // namespace engine
