/*
 * Turns triangles into a navigation mesh with Recast and finds nearest points on it with Detour. A
 * bake is a chain whose stages read what earlier ones built: voxels, compact field, regions,
 * contours, polygons, height detail and last a packed tile. Bake and FromTile both end in Load,
 * which gives the tile to a Detour mesh and prepares the query and filter. The mesh then owns the
 * tile, and Tile lends out its bytes for saving.
 */
#include "engine/nav/NavMeshData.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace engine {
namespace {

// Set on the polygons at the end of Bake and required by the filter in Load; the two must agree or
// queries find no polygon. Saved tiles contain it as well.
constexpr unsigned short kWalkableFlag = 1;
constexpr int kMaxVerticesPerPolygon = 6;
constexpr int kQueryNodes = 2048;

template <class T, void (*Free)(T*)>
struct RecastDeleter {
  void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastDeleter<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, RecastDeleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, RecastDeleter<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastDeleter<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, RecastDeleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

void Check(bool ok, const char* stage) {
  if (!ok) throw std::runtime_error(std::string("navigation mesh bake failed while ") + stage);
}

void Validate(std::span<const glm::vec3> vertices, std::span<const int> triangles, const NavMeshBuildSettings& s) {
  // Written as negated comparisons so that NaN, which fails these comparisons, is refused as well.
  if (!(s.agentRadius >= 0) || !(s.agentHeight > 0) || !(s.agentClimb >= 0) ||
      !(s.agentSlope >= 0 && s.agentSlope < 90) || !(s.voxelSize >= 0) || !(s.minRegionArea >= 0))
    throw std::invalid_argument(
        "navigation mesh settings need radius >= 0, height > 0, climb >= 0, slope in [0, 90), voxel size >= 0 and "
        "region area >= 0");
  if (triangles.size() % 3 != 0) throw std::invalid_argument("navigation mesh triangles need three indices each");
  for (int index : triangles)
    if (index < 0 || static_cast<std::size_t>(index) >= vertices.size())
      throw std::invalid_argument("navigation mesh triangle index " + std::to_string(index) + " is outside the " +
                                  std::to_string(vertices.size()) + " vertices");
}

}  // namespace

std::shared_ptr<NavMeshData> NavMeshData::Bake(std::span<const glm::vec3> vertices, std::span<const int> triangles,
                                               const NavMeshBuildSettings& settings) {
  Validate(vertices, triangles, settings);
  // Past this return at least one index has been checked against the vertices, so vertices[0]
  // below exists.
  if (triangles.empty()) return nullptr;
  const float* verts = &vertices[0].x;
  const int vertexCount = static_cast<int>(vertices.size());
  const int triangleCount = static_cast<int>(triangles.size() / 3);

  rcConfig cfg{};
  // With the default radius of 0.5 and voxel size 0 a cell is 0.167 wide and, two lines down,
  // 0.083 high. When radius and voxel size are both 0, the 0.1 below takes over.
  cfg.cs = settings.voxelSize > 0 ? settings.voxelSize : settings.agentRadius / 3;
  if (!(cfg.cs > 0)) cfg.cs = 0.1f;
  cfg.ch = cfg.cs * 0.5f;
  cfg.walkableSlopeAngle = settings.agentSlope;
  // Height and radius round up and climb rounds down, so voxels do not make the agent smaller or a
  // better climber. The defaults give 2 / 0.083 = 24 rows, 0.4 / 0.083 = 4.8 and so 4 rows, and
  // 0.5 / 0.167 = 3 cells. The 1e-3 keeps float noise from turning an exact 24 into 25.
  cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch - 1e-3f));
  cfg.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / cfg.ch + 1e-3f));
  cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs - 1e-3f));
  cfg.maxEdgeLen = static_cast<int>(12 / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = static_cast<int>(settings.minRegionArea / (cfg.cs * cfg.cs));
  // Counted in cells, unlike the setting above, so its real area follows the voxel size: 400 cells
  // of 0.167 are about 11 square metres.
  cfg.mergeRegionArea = 400;
  cfg.maxVertsPerPoly = kMaxVerticesPerPolygon;
  cfg.detailSampleDist = cfg.cs * 6;
  cfg.detailSampleMaxError = cfg.ch;
  rcCalcBounds(verts, vertexCount, cfg.bmin, cfg.bmax);
  // Surfaces are rounded up to the next voxel row. Rooms have their floor at
  // y = 0, so rows start just under it and agents stand on it, not above it.
  cfg.bmin[1] = std::floor(cfg.bmin[1] / cfg.ch) * cfg.ch + 1e-3f * cfg.ch;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  rcContext context(false);
  Heightfield solid(rcAllocHeightfield());
  Check(solid && rcCreateHeightfield(&context, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch),
        "allocating the height field");
  // 0 is Recast's unwalkable area. The marking below changes just the triangles that are flat
  // enough; steep ones stay 0 but are still rasterised, so they act as obstacles.
  std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), 0);
  rcMarkWalkableTriangles(&context, cfg.walkableSlopeAngle, verts, vertexCount, triangles.data(), triangleCount,
                          areas.data());
  Check(rcRasterizeTriangles(&context, verts, vertexCount, triangles.data(), areas.data(), triangleCount, *solid,
                             cfg.walkableClimb),
        "rasterising");
  // Has to come before the ledge filter, since it makes spans walkable again and would undo that
  // filter's work.
  rcFilterLowHangingWalkableObstacles(&context, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&context, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&context, cfg.walkableHeight, *solid);

  CompactHeightfield compact(rcAllocCompactHeightfield());
  Check(compact && rcBuildCompactHeightfield(&context, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact),
        "compacting the height field");
  solid.reset();
  // Takes the agent's radius off the walkable edges, which lets later searches treat the agent as
  // a point.
  Check(rcErodeWalkableArea(&context, cfg.walkableRadius, *compact), "eroding by the agent radius");
  Check(rcBuildDistanceField(&context, *compact), "building the distance field");
  Check(rcBuildRegions(&context, *compact, 0, cfg.minRegionArea, cfg.mergeRegionArea), "building regions");
  ContourSet contours(rcAllocContourSet());
  Check(contours && rcBuildContours(&context, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours),
        "tracing contours");
  PolyMesh polygons(rcAllocPolyMesh());
  Check(polygons && rcBuildPolyMesh(&context, *contours, cfg.maxVertsPerPoly, *polygons), "building polygons");
  PolyMeshDetail detail(rcAllocPolyMeshDetail());
  Check(detail && rcBuildPolyMeshDetail(&context, *polygons, *compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                                        *detail),
        "building the height detail");
  // Nothing walkable is an ordinary result, not an error. It has to be caught here because Detour
  // refuses to pack a mesh without polygons, and the check on that would throw.
  if (polygons->npolys == 0) return nullptr;
  for (int i = 0; i < polygons->npolys; ++i) polygons->flags[i] = kWalkableFlag;

  dtNavMeshCreateParams params{};
  params.verts = polygons->verts;
  params.vertCount = polygons->nverts;
  params.polys = polygons->polys;
  params.polyAreas = polygons->areas;
  params.polyFlags = polygons->flags;
  params.polyCount = polygons->npolys;
  params.nvp = polygons->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // These three are in metres, not the voxel counts in cfg. FindNearest reads the climb back from
  // the tile's header.
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.agentClimb;
  rcVcopy(params.bmin, polygons->bmin);
  rcVcopy(params.bmax, polygons->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* tile = nullptr;
  int tileSize = 0;
  Check(dtCreateNavMeshData(&params, &tile, &tileSize), "packing the mesh");

  auto data = Load(tile, tileSize, settings);
  Check(data != nullptr, "loading the mesh");
  return data;
}

std::shared_ptr<NavMeshData> NavMeshData::FromTile(std::span<const unsigned char> tile,
                                                   const NavMeshBuildSettings& settings) {
  // Detour's init reads the header without comparing it to the size it is given.
  if (tile.size() < sizeof(dtMeshHeader)) return nullptr;
  // Detour writes links into the tile and later frees it with dtFree, so it needs its own copy
  // from dtAlloc.
  auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
  if (!copy) return nullptr;
  std::copy(tile.begin(), tile.end(), copy);
  return Load(copy, static_cast<int>(tile.size()), settings);
}

std::shared_ptr<NavMeshData> NavMeshData::Load(unsigned char* tile, int tileSize,
                                               const NavMeshBuildSettings& settings) {
  std::shared_ptr<NavMeshData> data(new NavMeshData);
  data->m_settings = settings;
  data->m_mesh = dtAllocNavMesh();
  // Until init succeeds the tile is still this function's to free; afterwards DT_TILE_FREE_DATA
  // makes the mesh free it, also when the check on the query below throws.
  if (!data->m_mesh || dtStatusFailed(data->m_mesh->init(tile, tileSize, DT_TILE_FREE_DATA))) {
    dtFree(tile);
    return nullptr;
  }
  data->m_query = dtAllocNavMeshQuery();
  Check(data->m_query && dtStatusSucceed(data->m_query->init(data->m_mesh, kQueryNodes)), "preparing queries");
  data->m_filter.setIncludeFlags(kWalkableFlag);
  return data;
}

std::span<const unsigned char> NavMeshData::Tile() const {
  // The mesh has one tile, at index 0. The cast picks the public const getTile, as the other
  // overload is private. The span lasts as long as this object.
  const dtMeshTile* tile = static_cast<const dtNavMesh*>(m_mesh)->getTile(0);
  return {tile->data, static_cast<std::size_t>(tile->dataSize)};
}

NavMeshData::~NavMeshData() {
  dtFreeNavMeshQuery(m_query);
  dtFreeNavMesh(m_mesh);
}

std::optional<NavMeshLocation> NavMeshData::FindNearest(glm::vec3 point, glm::vec3 halfExtents) const {
  const auto search = [&](glm::vec3 extents, bool& overPolygon) -> std::optional<NavMeshLocation> {
    NavMeshLocation location;
    // Detour reports success even when the box holds no polygon and leaves the reference 0, hence
    // the second test.
    if (dtStatusFailed(m_query->findNearestPoly(&point.x, &extents.x, &m_filter, &location.polygon,
                                                &location.position.x, &overPolygon)) ||
        location.polygon == 0)
      return std::nullopt;
    return location;
  };
  bool overPolygon = false;
  // Most points lie close to the mesh, and a small box holds far fewer
  // polygons. Detour ranks a polygon under the point by its height above it
  // less the climb, any other by straight distance; a polygon outside the
  // small box ranks no better than (size - climb)², so an answer inside that
  // is the whole box's answer too.
  constexpr float kNearSearch = 1.5;
  const glm::vec3 near = glm::min(halfExtents, glm::vec3(kNearSearch));
  if (near != halfExtents) {
    const float climb = static_cast<const dtNavMesh*>(m_mesh)->getTile(0)->header->walkableClimb;
    // With a climb of 0.4 and a small box of full size, reach is 1.5 - 0.4 = 1.1. A mesh point 0.9
    // away to the side ranks 0.81, below 1.21, and is returned; at 1.2 away it ranks 1.44 and the
    // whole box is searched. A negative reach must not be squared, as that would turn it into a
    // real limit.
    const float reach = std::min(near.x, std::min(near.y, near.z)) - climb;
    if (const auto found = search(near, overPolygon); found && reach > 0) {
      const glm::vec3 offset = point - found->position;
      const float above = std::max(std::abs(offset.y) - climb, 0.0f);
      const float rank = overPolygon ? above * above : glm::dot(offset, offset);
      if (rank < reach * reach) return found;
    }
  }
  return search(halfExtents, overPolygon);
}

}  // namespace engine
