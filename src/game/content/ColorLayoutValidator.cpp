/*
 * Proves a layout against a navigation mesh baked from boxes around the room model's solid
 * colliders. Bake gathers the triangles and keeps each finished mesh under its model's name; Check
 * hands the mesh to a LayoutCheck, whose Run tries the rules one by one through
 * CollectContentFault. Single points are tested by Nearest and walks by Reach, which needs both of
 * its ends on the mesh. Positions are compared as they stand, so the layout must use the same
 * space as the model's root.
 */
#include "game/content/ColorLayoutValidator.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <set>

#include "engine/core/Math.h"
#include "engine/nav/NavMeshData.h"

namespace game {
namespace {

constexpr float kOnMesh = 0.5f;  // metres a placed point may lie from the mesh, across
constexpr int kMaxPath = 512;

std::string Format(glm::vec3 p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
  return text;
}

glm::vec3 Vec3Or(const engine::ContentNode& node, std::string_view key, glm::vec3 fallback) {
  const auto found = node.Find(key);
  return found ? found->Vec3() : fallback;
}

// The solid colliders of a model, as boxes (spheres and capsules by their
// bounding boxes), in world triangles wound outwards, as the bake takes them.
// Colliders under a rigid body move and are left out, as the surface does.
void CollectTriangles(const engine::ModelNode& node, const glm::mat4& parent, std::vector<glm::vec3>& vertices,
                      std::vector<int>& triangles) {
  // Returning here drops the whole subtree, so colliders on the children of an inactive node are
  // left out too.
  if (!node.active || node.FindComponent("Rigidbody")) return;
  const glm::mat4 world = parent * node.LocalMatrix();
  for (const engine::ModelComponent& c : node.components) {
    if (!c.enabled || c.source.BoolOr("isTrigger", false) || !c.type.ends_with("Collider")) continue;
    glm::vec3 size(1);
    // The last branch takes whatever collider type remains and reads it as a capsule upright along
    // its local y: with the defaults, radius 0.5 and height 2, the box is 1 x 2 x 1.
    if (c.type == "BoxCollider")
      size = Vec3Or(c.source, "size", glm::vec3(1));
    else if (c.type == "SphereCollider")
      size = glm::vec3(2 * c.source.FloatOr("radius", 0.5f));
    else
      size = glm::vec3(2 * c.source.FloatOr("radius", 0.5f), c.source.FloatOr("height", 2),
                       2 * c.source.FloatOr("radius", 0.5f));
    const glm::vec3 center = Vec3Or(c.source, "center", glm::vec3(0));
    const int base = static_cast<int>(vertices.size());
    // Bit 0 of i picks the x side, bit 1 the y side and bit 2 the z side, so corner 5 is (+, -,
    // +). The face table below relies on this numbering; changing one without the other would turn
    // faces inside out.
    for (int i = 0; i < 8; ++i) {
      const glm::vec3 corner((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
      vertices.push_back(glm::vec3(world * glm::vec4(center + corner * size, 1)));
    }
    // Each face as two triangles, counter-clockwise seen from outside.
    static constexpr std::array<std::array<int, 4>, 6> kFaces = {
        {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}}};
    // Indices count from base because all colliders share one vertex list: for a second box, base
    // 8, the face 0 4 6 2 becomes 8 12 14 and 8 14 10.
    for (const auto& f : kFaces)
      for (int t : {f[0], f[1], f[2], f[0], f[2], f[3]}) triangles.push_back(base + t);
  }
  for (const engine::ModelNode& child : node.children) CollectTriangles(child, world, vertices, triangles);
}

// Holds references only, so the mesh, layout and node must outlive it. Check builds and runs it in
// one statement, which keeps even a temporary node alive until Run returns.
class LayoutCheck {
 public:
  LayoutCheck(const engine::NavMeshData& mesh, const ColorLayout& layout, const engine::ContentNode& node)
      : m_mesh(mesh), m_layout(layout), m_node(node) {}

  void Run(const engine::ContentNode& routesNode, std::vector<std::string>* faults) {
    auto attempt = [&](auto&& check) { engine::CollectContentFault(faults, check); };
    attempt([&] { OnMesh(m_layout.startPosition, m_node["startPosition"], "a start"); });
    attempt([&] { OnMesh(m_layout.hunterPosition, m_node["hunterPosition"], "a hunter position"); });
    // The four places lie 2.5 m around a centre 2 m from the start towards negative z. Bot 0, at
    // -90 degrees, stands at (x - 2.5, z - 2), bot 1 at (x, z - 4.5), bot 2 at (x + 2.5, z - 2)
    // and bot 3 at (x, z + 0.5).
    for (int k = 0; k < 4; ++k)
      attempt([&] {
        const glm::vec3 p = m_layout.startPosition;
        const float a = glm::radians(-90.f * static_cast<float>(k + 1));
        const glm::vec3 bot{p.x + 2.5f * std::sin(a), p.y, p.z - 2 + 2.5f * std::cos(a)};
        if (!Nearest(bot))
          m_node["startPosition"].Fail("a start whose bots' places around it lie on the navigation mesh; bot " +
                                       std::to_string(k) + " at " + Format(bot) + " does not");
      });
    const auto elements = m_node["layoutElements"].Elements();
    for (std::size_t i = 0; i < elements.size(); ++i)
      attempt([&] { OnMesh(m_layout.layoutElements[i].Position(), elements[i]["position"], "a coloured spot"); });
    attempt([&] { Reach(m_layout.startPosition, m_layout.winPosition, m_node["winPosition"], "from the start"); });

    const auto& routes = m_layout.roomRouteQualitySettings->roomRouteQuality.routesQuality;
    const auto routeNodes = routesNode["roomRouteQuality"]["routesQuality"].Elements();
    // Each route is one attempt: its first bad leg ends that route, since the next leg would start
    // from a bad point, but the other routes are still tried. Index i pairs a checkpoint with its
    // JSON number, so the fault points at that number.
    for (std::size_t r = 0; r < routes.size(); ++r)
      attempt([&] {
        const Route& route = routes[r].routesSettings.route;
        const auto numbers = routeNodes[r]["route"]["checkPointsIndex"].Elements();
        glm::vec3 from = m_layout.startPosition;
        std::string leg = "from the layout's start " + Format(from);
        for (std::size_t i = 0; i < route.checkPointsIndex.size(); ++i) {
          const glm::vec3 to = route.GetPositionBy(i);
          Reach(from, to, numbers[i], leg);
          from = to;
          leg = "from the checkpoint before";
        }
      });
    attempt([&] { CheckRatings(routesNode); });
  }

 private:
  std::optional<engine::NavMeshLocation> Nearest(glm::vec3 p) const {
    auto found = m_mesh.FindNearest(p, glm::vec3(kOnMesh, 1.0f, kOnMesh));
    // The search takes a box, while the limit is a distance across: a hit 0.4 m off in both x and
    // z is about 0.57 m away and is refused. Height plays no part in this second test.
    if (found && glm::length(glm::vec2(found->position.x - p.x, found->position.z - p.z)) > kOnMesh)
      return std::nullopt;
    return found;
  }

  void OnMesh(glm::vec3 p, const engine::ContentNode& ref, const std::string& what) const {
    if (!Nearest(p)) ref.Fail(what + " on the room's navigation mesh, clear of furniture; " + Format(p) + " is not");
  }

  void Reach(glm::vec3 from, glm::vec3 to, const engine::ContentNode& ref, const std::string& leg) const {
    const auto start = Nearest(from);
    const auto end = Nearest(to);
    // The end is tested first, so a bad target is blamed on itself rather than on the leg. The
    // code below dereferences both results and relies on Fail to leave by an exception.
    if (!end) ref.Fail("a point on the room's navigation mesh; " + Format(to) + " is not");
    if (!start) ref.Fail("a point reachable " + leg + ", which is off the navigation mesh");
    std::array<dtPolyRef, kMaxPath> path{};
    int count = 0;
    const bool found =
        dtStatusSucceed(m_mesh.query().findPath(start->polygon, end->polygon, &start->position.x, &end->position.x,
                                                &m_mesh.filter(), path.data(), &count, kMaxPath));
    // Detour also reports success for a partial path, which stops at the polygon it got closest
    // with, so the last polygon must be the goal's. A path cut off at kMaxPath polygons fails this
    // test as well.
    if (!found || count == 0 || path[static_cast<std::size_t>(count - 1)] != end->polygon)
      ref.Fail("a point reachable " + leg + " on the room's navigation mesh; no path leads to " + Format(to));
  }

  void CheckRatings(const engine::ContentNode& routesNode) const {
    std::set<ColorLayoutEnum> colours;
    for (const ColorLayoutElement& e : m_layout.layoutElements) colours.insert(e.GetColorLayoutEnum());
    const auto& routes = m_layout.roomRouteQualitySettings->roomRouteQuality.routesQuality;
    for (ColorLayoutEnum colour : colours)
      for (RouteQualityEnum quality : {RouteQualityEnum::Good, RouteQualityEnum::Normal, RouteQualityEnum::Bad}) {
        // GetRouteToRun accepts no rating but the wanted one, so a missing rating would leave bots
        // of that smartness without a route. One route may serve several colours.
        const bool rated = std::any_of(routes.begin(), routes.end(), [&](const RouteQuality& q) {
          const auto it = q.colorQuality.find(colour);
          return it != q.colorQuality.end() && it->second == quality;
        });
        static constexpr const char* kNames[] = {"good", "normal", "bad"};
        if (!rated)
          routesNode["roomRouteQuality"]["routesQuality"].Fail(
              "a route table that rates a route " + std::string(kNames[static_cast<int>(quality)]) + " for " +
              std::string(ToString(colour)) + ", a colour of the layout \"" + m_node.file() + "\"");
      }
  }

  const engine::NavMeshData& m_mesh;
  const ColorLayout& m_layout;
  const engine::ContentNode& m_node;
};

}  // namespace

std::shared_ptr<engine::NavMeshData> ColorLayoutValidator::Bake(const engine::ContentNode& ref,
                                                                const std::string& model) const {
  for (const auto& [name, mesh] : m_baked)
    if (name == model) return mesh;
  const engine::ModelPrefab* prefab = m_models.Find(model);
  if (!prefab) ref.Fail("the name of a model prefab in content/models");
  const engine::ModelComponent* surface = prefab->root().FindComponent("NavMeshSurface");
  if (!surface) ref.Fail("a colour-mode room model whose root has a NavMeshSurface");
  engine::NavMeshBuildSettings settings;
  settings.agentRadius = surface->source.FloatOr("agentRadius", settings.agentRadius);
  settings.agentHeight = surface->source.FloatOr("agentHeight", settings.agentHeight);
  settings.agentClimb = surface->source.FloatOr("agentClimb", settings.agentClimb);
  settings.agentSlope = surface->source.FloatOr("agentSlope", settings.agentSlope);
  settings.minRegionArea = surface->source.FloatOr("minRegionArea", settings.minRegionArea);
  std::vector<glm::vec3> vertices;
  std::vector<int> triangles;
  glm::mat4 parent(1);
  const engine::ModelNode& root = prefab->root();
  CollectTriangles(root, parent, vertices, triangles);
  auto mesh = engine::NavMeshData::Bake(vertices, triangles, settings);
  if (!mesh) ref.Fail("a colour-mode room model with a walkable floor");
  m_baked.emplace_back(model, mesh);
  return mesh;
}

void ColorLayoutValidator::Check(const Room& room, const engine::ContentNode& roomNode,
                                 const ColorLayoutSettings& layout, const engine::ContentNode& layoutNode,
                                 const engine::ContentNode& routesNode, std::vector<std::string>* faults) const {
  const engine::ContentNode modelRef =
      roomNode.Find("roomModelColorMode") ? roomNode["roomModelColorMode"] : roomNode["roomModel"];
  // Bake runs outside Run's attempts, so its fault leaves Check as an exception even when a list
  // is given; CheckModels collects it in its own attempt.
  const std::shared_ptr<engine::NavMeshData> mesh = Bake(modelRef, room.RoomModelColorMode());
  LayoutCheck(*mesh, layout.colorLayout, layoutNode["colorLayout"]).Run(routesNode, faults);
}

void ColorLayoutValidator::CheckColorItem(const std::string& model) const {
  const engine::ModelPrefab* prefab = m_models.Find(model);
  // The model must be loaded, as the prefab is used without a test for null; ReadManifest puts
  // only names it has found into colorItems.
  const auto& children = prefab->root().children;
  if (children.size() < 3 || !children[0].shape || !children[2].FindComponent("ParticleSystem"))
    throw engine::ContentError("content/models: the colour item \"" + model +
                               "\" needs child 0 with a shape, child 1 its rim point and child 2 a ParticleSystem");
}

}  // namespace game
