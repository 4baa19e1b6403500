#pragma once
// NavMeshCache: baked navigation meshes kept in memory and, when it has a
// folder, as files there, so that a room is baked once rather than at every
// round and every launch. A mesh is found by its key, a hash of everything it
// is baked from (the triangles and the settings): a room model whose content
// changes gets a new key and is baked again, and its files with other keys
// are removed. Files are named after the surface and the key:
// "Room1-0123456789abcdef.navmesh". A file that is damaged, truncated or from
// another format is reported, baked again and replaced. Baking is
// deterministic, so a mesh read back is the one a bake would give.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/KeptFiles.h"
#include "engine/nav/NavMeshData.h"

namespace engine {

class NavMeshCache {
 public:
  NavMeshCache();

  // The process's cache, which every NavMeshSurface bakes through (main
  // thread only); it outlives runtimes, so a restarted game finds its rooms.
  static NavMeshCache& Shared();

  // Empty: memory only. The folder is made when the first mesh is saved.
  void SetFolder(std::filesystem::path folder) { m_files.SetFolder(std::move(folder)); }

  // The mesh of these triangles and settings (see NavMeshData::Bake): from
  // memory, else from its file, else baked (and saved). nullptr when nothing
  // is walkable.
  std::shared_ptr<NavMeshData> Get(const std::string& name, std::span<const glm::vec3> vertices,
                                   std::span<const int> triangles, const NavMeshBuildSettings& settings);

  static std::uint64_t KeyOf(std::span<const glm::vec3> vertices, std::span<const int> triangles,
                             const NavMeshBuildSettings& settings);
  std::filesystem::path FileOf(const std::string& name, std::uint64_t key) const { return m_files.FileOf(name, key); }

 private:
  KeptFiles m_files;
  std::map<std::uint64_t, std::shared_ptr<NavMeshData>> m_meshes;
};

}  // namespace engine
