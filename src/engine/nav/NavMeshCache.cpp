#include "engine/nav/NavMeshCache.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// File layout: magic, format, key, tile size, tile hash (all little-endian
// as written by this machine), then Detour's tile.
constexpr std::array<char, 8> kMagic{'H', 'N', 'A', 'V', 'M', 'E', 'S', 'H'};
constexpr std::uint64_t kFormat = 1;
constexpr std::size_t kHeaderSize = kMagic.size() + 4 * sizeof(std::uint64_t);
constexpr std::size_t kKeyDigits = 16;
constexpr const char* kExtension = ".navmesh";

// 64-bit FNV-1a over raw bytes.
std::uint64_t Hash(const void* bytes, std::size_t size, std::uint64_t hash = 14695981039346656037ull) {
  for (std::size_t i = 0; i < size; ++i) {
    hash ^= static_cast<const unsigned char*>(bytes)[i];
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace

NavMeshCache& NavMeshCache::Shared() {
  static NavMeshCache cache;
  return cache;
}

std::uint64_t NavMeshCache::KeyOf(std::span<const glm::vec3> vertices, std::span<const int> triangles,
                                  const NavMeshBuildSettings& s) {
  const float settings[] = {s.agentRadius, s.agentHeight, s.agentClimb, s.agentSlope, s.voxelSize, s.minRegionArea};
  const std::uint64_t counts[] = {kFormat, vertices.size(), triangles.size()};
  std::uint64_t key = Hash(counts, sizeof counts);
  key = Hash(settings, sizeof settings, key);
  key = Hash(vertices.data(), vertices.size_bytes(), key);
  return Hash(triangles.data(), triangles.size_bytes(), key);
}

std::filesystem::path NavMeshCache::FileOf(const std::string& name, std::uint64_t key) const {
  char digits[kKeyDigits + 1];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(key));
  return m_folder / (name + "-" + digits + kExtension);
}

std::shared_ptr<NavMeshData> NavMeshCache::Get(const std::string& name, std::span<const glm::vec3> vertices,
                                               std::span<const int> triangles, const NavMeshBuildSettings& settings) {
  const std::uint64_t key = KeyOf(vertices, triangles, settings);
  if (auto kept = m_meshes.find(key); kept != m_meshes.end()) return kept->second;
  std::shared_ptr<NavMeshData> mesh;
  std::error_code error;
  const std::filesystem::path file = m_folder.empty() ? std::filesystem::path() : FileOf(name, key);
  if (!file.empty() && std::filesystem::is_regular_file(file, error)) {
    mesh = Read(file, key, settings);
    if (!mesh) Log::Warning("navmesh: '" + file.string() + "' is damaged or from another version; baked again");
  }
  if (!mesh) {
    mesh = NavMeshData::Bake(vertices, triangles, settings);
    if (mesh && !file.empty()) Write(name, key, *mesh);
  }
  m_meshes.emplace(key, mesh);
  return mesh;
}

std::shared_ptr<NavMeshData> NavMeshCache::Read(const std::filesystem::path& file, std::uint64_t key,
                                                const NavMeshBuildSettings& settings) const {
  std::ifstream in(file, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad() || bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) != 0)
    return nullptr;
  std::uint64_t header[4] = {};  // format, key, tile size, tile hash
  std::memcpy(header, bytes.data() + kMagic.size(), sizeof header);
  const std::span<const unsigned char> tile(bytes.data() + kHeaderSize, bytes.size() - kHeaderSize);
  if (header[0] != kFormat || header[1] != key || header[2] != tile.size() || header[3] != Hash(tile.data(), tile.size()))
    return nullptr;
  return NavMeshData::FromTile(tile, settings);
}

// Through a temporary file, so that an interrupted run leaves no half mesh.
void NavMeshCache::Write(const std::string& name, std::uint64_t key, const NavMeshData& mesh) const {
  const std::span<const unsigned char> tile = mesh.Tile();
  const std::uint64_t header[4] = {kFormat, key, tile.size(), Hash(tile.data(), tile.size())};
  std::error_code ignored;
  std::filesystem::create_directories(m_folder, ignored);
  // Older meshes of this name were baked from content that has changed.
  const std::filesystem::path file = FileOf(name, key);
  const std::string prefix = name + "-";
  for (const auto& entry : std::filesystem::directory_iterator(m_folder, ignored)) {
    const std::string other = entry.path().filename().string();
    if (other.size() == prefix.size() + kKeyDigits + std::strlen(kExtension) && other.starts_with(prefix) &&
        other.ends_with(kExtension) && entry.path() != file)
      std::filesystem::remove(entry.path(), ignored);
  }
  std::filesystem::path partial = file;
  partial += ".part";
  std::error_code error;
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(kMagic.data(), kMagic.size());
    out.write(reinterpret_cast<const char*>(header), sizeof header);
    out.write(reinterpret_cast<const char*>(tile.data()), static_cast<std::streamsize>(tile.size()));
    if (!out) error = std::make_error_code(std::errc::io_error);
  }
  if (!error) std::filesystem::rename(partial, file, error);
  if (error) {
    std::filesystem::remove(partial, ignored);
    Log::Error("navmesh: cannot write '" + file.string() + "'");
  }
}

}  // namespace engine
