#pragma once
// NavMeshData: one baked navigation mesh (Recast) with its query object
// (Detour), shared by the surface that baked it and the agents walking on it.
#include <memory>
#include <optional>
#include <span>

#include <glm/glm.hpp>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

namespace engine {

struct NavMeshBuildSettings {
  float agentRadius = 0.5f;    // walls and obstacles are kept this far away
  float agentHeight = 2.0f;    // clearance needed above the floor
  float agentClimb = 0.4f;     // highest step the agent walks up
  float agentSlope = 45.0f;    // steepest walkable slope, degrees
  float voxelSize = 0;         // 0: a third of the radius
  float minRegionArea = 2.0f;  // smaller islands are dropped, square metres
};

// A point on the mesh and the polygon it lies in.
struct NavMeshLocation {
  dtPolyRef polygon = 0;
  glm::vec3 position{0};
};

class NavMeshData {
 public:
  // Bakes the walkable surface of world-space triangles (three indices into
  // vertices per triangle, wound counter-clockwise seen from outside, as
  // cross(b - a, c - a) points out). Returns nullptr when nothing is walkable.
  // Throws std::invalid_argument on bad settings or indices.
  static std::shared_ptr<NavMeshData> Bake(std::span<const glm::vec3> vertices, std::span<const int> triangles,
                                           const NavMeshBuildSettings& settings);
  // A mesh from the packed tile that Tile() gave; nullptr when Detour refuses
  // it (another format version).
  static std::shared_ptr<NavMeshData> FromTile(std::span<const unsigned char> tile,
                                               const NavMeshBuildSettings& settings);
  ~NavMeshData();
  NavMeshData(const NavMeshData&) = delete;
  NavMeshData& operator=(const NavMeshData&) = delete;

  const NavMeshBuildSettings& settings() const { return m_settings; }
  // The packed mesh, as Detour keeps it.
  std::span<const unsigned char> Tile() const;
  // The nearest point of the mesh inside the box of halfExtents around point.
  std::optional<NavMeshLocation> FindNearest(glm::vec3 point, glm::vec3 halfExtents) const;

  // The query keeps search state, so it is handed out for change.
  dtNavMeshQuery& query() const { return *m_query; }
  const dtQueryFilter& filter() const { return m_filter; }

 private:
  NavMeshData() = default;
  // Takes the tile (allocated by Detour); nullptr when Detour refuses it.
  static std::shared_ptr<NavMeshData> Load(unsigned char* tile, int tileSize, const NavMeshBuildSettings& settings);
  NavMeshBuildSettings m_settings;
  dtNavMesh* m_mesh = nullptr;
  dtNavMeshQuery* m_query = nullptr;
  dtQueryFilter m_filter;
};

}  // namespace engine
