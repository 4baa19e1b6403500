/*
 * Checks one room's settings against its model prefab, so that a room with a blocked road, an
 * unreachable spring or a camera inside a wall is refused. The prefab's node tree is flattened
 * into world-space colliders, and a runner, measured as spheres at three heights, is then tried
 * along straight lines between them. Run sets the order: reading the room model fills the collider
 * list and the hint marker that later checks use, and the area checks gather the volumes the hint
 * check needs. Faults are raised on the settings node concerned.
 */
#include "game/content/RoomValidator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"
#include "game/springs/SpringProperties.h"
#include "game/utils/Parabola.h"
#include "services/constants/Constants.h"

namespace game {

using services::Constants;
namespace {

constexpr float kKneeHeight = 0.4f;   // colliders lower than this are floor, stepped over
constexpr float kSampleStep = 0.05f;  // metres between checked places along a road
// The tutorial's hide hint stops the player once its collider comes this near
// the marker (the Tutorial behaviour's radiusHideDetect).
constexpr float kHideHintReach = 0.2f;
constexpr const char* kHideHintMarker = "HideTutorialDetect";
// The round's cameras: the follow camera's offset from the player and its
// zoom on a win (the round scene's and MainCameraController's settings), and
// how near a camera may come to a collider (its near plane, with a margin).
constexpr glm::vec3 kFollowOffset{0, 9, 7};
constexpr glm::vec3 kWinZoomOffset{0, 4, 8};
constexpr float kCameraClearance = 0.3f;

std::string Format(glm::vec3 p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
  return text;
}

// A node's world pose as the transform hierarchy composes it (lossy scale).
struct Pose {
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 scale{1};

  // Scales multiply axis by axis, so a turned child under an unevenly scaled parent is not
  // sheared. The node's position goes through Point, which applies this pose's scale and rotation
  // to it.
  Pose Child(const engine::ModelNode& node) const {
    return {Point(node.position), rotation * engine::math::Euler(node.rotation), scale * node.scale};
  }
  // Scale, then rotation, then offset: with position x 1, scale 2 and no rotation, a local x of 3
  // lands at 1 + 2 * 3 = 7.
  glm::vec3 Point(glm::vec3 local) const { return position + rotation * (scale * local); }
};

// Replaces the root's authored position and rotation with the caller's but keeps its authored
// scale, on which the children's places and the collider sizes depend.
Pose RootPose(const engine::ModelNode& root, glm::vec3 position, glm::quat rotation) {
  return {position, rotation, root.scale};
}

glm::vec3 Vec3Or(const engine::ContentNode& node, std::string_view key, glm::vec3 fallback) {
  const auto found = node.Find(key);
  return found ? found->Vec3() : fallback;
}

// A solid collider of the room, in world space.
struct Obstacle {
  enum class Kind { Box, Sphere, Capsule } kind = Kind::Box;
  std::string node;
  glm::vec3 center{0};             // box and sphere
  glm::quat rotation{1, 0, 0, 0};  // box
  glm::vec3 halfExtents{0};        // box
  glm::vec3 a{0}, b{0};            // capsule segment
  float radius = 0;                // sphere and capsule
  float top = 0;
  engine::Bounds bounds;  // world box around the collider

  float Distance(glm::vec3 p) const {
    switch (kind) {
      case Kind::Box: {
        // Working in the box's own frame lets the clamp find its nearest point. With half extents
        // of 1, local (1.3, 0, 0.5) clamps to (1, 0, 0.5), so the distance is 0.3; a point inside
        // clamps to itself and gives 0.
        const glm::vec3 local = glm::inverse(rotation) * (p - center);
        return glm::length(local - glm::clamp(local, -halfExtents, halfExtents));
      }
      case Kind::Sphere:
        return std::max(0.f, glm::length(p - center) - radius);
      case Kind::Capsule: {
        const glm::vec3 ab = b - a;
        // t is the place of the nearest point on the segment, 0 at a and 1 at b. A capsule no
        // taller than it is wide has a equal to b, and the test on the squared length keeps that
        // from dividing by zero.
        const float t = glm::dot(ab, ab) > 0 ? glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.f, 1.f) : 0.f;
        return std::max(0.f, glm::length(p - (a + ab * t)) - radius);
      }
    }
    return 0;
  }
};

// Reads a collider component the way its kind reads it (same defaults).
std::optional<Obstacle> ColliderOf(const engine::ModelComponent& component, const Pose& pose) {
  const engine::ContentNode& c = component.source;
  // Triggers and disabled colliders stop nobody, so they are no obstacles. CollectVolumes, which
  // looks for areas rather than walls, does not filter them out.
  if (!component.enabled || c.BoolOr("isTrigger", false)) return std::nullopt;
  Obstacle o;
  // A mirrored node has a negative scale. Sizes take its absolute value, as negative half extents
  // would turn the clamp's limits round; the centre keeps the sign, because mirroring moves it.
  const glm::vec3 scale = glm::abs(pose.scale);
  const glm::vec3 center = pose.Point(Vec3Or(c, "center", glm::vec3(0)));
  if (component.type == "BoxCollider") {
    o.kind = Obstacle::Kind::Box;
    o.center = center;
    o.rotation = pose.rotation;
    o.halfExtents = scale * Vec3Or(c, "size", glm::vec3(1)) * 0.5f;
    const glm::mat3 r = glm::mat3_cast(o.rotation);
    // Absolute rotation columns times the half extents give the half size of the upright world box
    // around the turned one. For half extents (1, 1, 1) turned 45 degrees about Y that is about
    // (1.41, 1, 1.41).
    const glm::mat3 absolute(glm::abs(r[0]), glm::abs(r[1]), glm::abs(r[2]));
    o.bounds = {center, absolute * o.halfExtents};
    o.top = center.y + std::abs(r[0].y) * o.halfExtents.x + std::abs(r[1].y) * o.halfExtents.y +
            std::abs(r[2].y) * o.halfExtents.z;
  } else if (component.type == "SphereCollider") {
    o.kind = Obstacle::Kind::Sphere;
    o.center = center;
    o.radius = c.FloatOr("radius", 0.5f) * std::max({scale.x, scale.y, scale.z});
    o.bounds = {center, glm::vec3(o.radius)};
    o.top = center.y + o.radius;
  } else if (component.type == "CapsuleCollider") {
    const std::string direction = c.StringOr("direction", "Y");
    const int axis = direction == "X" ? 0 : direction == "Z" ? 2 : 1;
    glm::vec3 localAxis(0);
    localAxis[axis] = 1;
    float across = 0;
    for (int i = 0; i < 3; ++i)
      if (i != axis) across = std::max(across, scale[i]);
    o.kind = Obstacle::Kind::Capsule;
    o.radius = c.FloatOr("radius", 0.5f) * across;
    // The height includes the round caps, so the segment is what remains: height 2 and radius 0.5
    // at scale 1 leave a half length of 0.5. A height below twice the radius would go negative and
    // is held at 0, which makes a sphere.
    const float half = std::max(0.f, c.FloatOr("height", 2) * scale[axis] / 2 - o.radius);
    o.a = center - pose.rotation * localAxis * half;
    o.b = center + pose.rotation * localAxis * half;
    o.bounds = engine::Bounds::FromMinMax(glm::min(o.a, o.b) - o.radius, glm::max(o.a, o.b) + o.radius);
    o.top = std::max(o.a.y, o.b.y) + o.radius;
  } else {
    return std::nullopt;
  }
  return o;
}

void CollectObstacles(const engine::ModelNode& node, const Pose& pose, const std::string& path,
                      std::vector<Obstacle>& obstacles) {
  // An inactive node takes its whole subtree out of the list. Parents are collected before their
  // children, and this order decides which of several blocking colliders a fault names.
  if (!node.active) return;
  for (const engine::ModelComponent& component : node.components)
    if (auto obstacle = ColliderOf(component, pose)) {
      obstacle->node = path;
      obstacles.push_back(*obstacle);
    }
  for (const engine::ModelNode& child : node.children)
    CollectObstacles(child, pose.Child(child), path + "/" + child.name, obstacles);
}

// World bounds of the box colliders of an area volume placed at a pose.
void CollectVolumes(const engine::ModelNode& node, const Pose& pose, std::vector<engine::Bounds>& volumes) {
  for (const engine::ModelComponent& component : node.components)
    if (component.type == "BoxCollider") {
      const glm::vec3 half = glm::abs(pose.scale) * Vec3Or(component.source, "size", glm::vec3(1)) * 0.5f;
      const glm::mat3 r = glm::mat3_cast(pose.rotation);
      const glm::mat3 absolute(glm::abs(r[0]), glm::abs(r[1]), glm::abs(r[2]));
      volumes.push_back({pose.Point(Vec3Or(component.source, "center", glm::vec3(0))), absolute * half});
    }
  for (const engine::ModelNode& child : node.children) CollectVolumes(child, pose.Child(child), volumes);
}

class RoomCheck {
 public:
  RoomCheck(const Room& room, const engine::ContentNode& node, const engine::ModelLibrary& models, RunnerBody runner)
      : m_room(room), m_node(node), m_models(models), m_runner(runner) {}

  void Run(std::vector<std::string>* faults) {
    auto attempt = [&](auto&& check) { engine::CollectContentFault(faults, check); };
    bool roomModelFound = false;
    attempt([&] {
      CheckRoomModel();
      // Stays false if CheckRoomModel raises a fault, when the collider list may still be empty
      // and each place would seem clear.
      roomModelFound = true;
    });
    const auto items = m_node["roomItems"].Elements();
    // The parsed room and its node are walked side by side by index, so the node must be the one
    // the room was read from; the entry's node serves to place the fault.
    for (std::size_t i = 0; i < items.size(); ++i) attempt([&] { CheckItem(m_room.roomItems[i], items[i]); });
    if (!roomModelFound) return;  // roads and springs are measured against the room model
    attempt([&] { CheckStarts(); });
    const auto areas = m_node["areas"].Elements();
    for (std::size_t i = 0; i < areas.size(); ++i) attempt([&] { CheckArea(m_room.areas[i], areas[i]); });
    if (auto springs = m_node.Find("springs")) {
      const auto nodes = springs->Elements();
      for (std::size_t i = 0; i < nodes.size(); ++i) attempt([&] { CheckSpring(m_room.springs[i], nodes[i]); });
    }
    attempt([&] { CheckHideHint(); });
    attempt([&] { CheckCameras(); });
  }

 private:
  const engine::ModelPrefab& Model(const engine::ContentNode& ref, const std::string& name) const {
    const engine::ModelPrefab* model = m_models.Find(name);
    if (!model) ref.Fail("the name of a model prefab in content/models");
    return *model;
  }

  void CheckRoomModel() {
    const engine::ModelPrefab& model = Model(m_node["roomModel"], m_room.RoomModel());
    // The colour mode's model is read by a colour round, not to check this one.
    if (auto colorMode = m_node.Find("roomModelColorMode"); colorMode && !m_models.Has(m_room.RoomModelColorMode()))
      colorMode->Fail("the name of a model prefab in content/models");
    if (!model.root().FindComponent("NavMeshSurface"))
      m_node["roomModel"].Fail("a room model whose root has a NavMeshSurface");
    if (!HasTag(model.root(), "Door")) m_node["roomModel"].Fail("a room model with a door (a node tagged \"Door\")");
    // The room stands at the origin, unturned, so poses worked out from it can be compared
    // directly with positions in the settings.
    const Pose root = RootPose(model.root(), glm::vec3(0), glm::quat(1, 0, 0, 0));
    CollectObstacles(model.root(), root, model.name(), m_obstacles);
    m_hideHint = FindMarker(model.root(), root, kHideHintMarker);
  }

  // World position of the first node of that name in the room model.
  static std::optional<glm::vec3> FindMarker(const engine::ModelNode& node, const Pose& pose, std::string_view name) {
    if (node.name == name) return pose.position;
    for (const engine::ModelNode& child : node.children)
      if (auto found = FindMarker(child, pose.Child(child), name)) return found;
    return std::nullopt;
  }

  static bool HasTag(const engine::ModelNode& node, std::string_view tag) {
    if (node.tag == tag) return true;
    return std::any_of(node.children.begin(), node.children.end(), [&](const auto& c) { return HasTag(c, tag); });
  }

  void CheckItem(const RoomItem& item, const engine::ContentNode& node) {
    const engine::ModelPrefab& model = Model(node["model"], item.model);
    const auto& children = model.root().children;
    const bool hasCollider =
        !children.empty() && std::any_of(children[0].components.begin(), children[0].components.end(),
                                         [](const auto& c) { return c.type.ends_with("Collider"); });
    if (!hasCollider) node["model"].Fail("an item model whose child 0 carries the item's collider");
    // The hunter tells an item from a runner by its layer.
    if (model.root().layer != Constants::ROOM_ITEM_LAYER)
      node["model"].Fail("an item model whose root is on the layer \"" + std::string(Constants::ROOM_ITEM_LAYER) +
                         "\"");
    if (item.isSpecial) return;
    // Gathers the absent values so that one fault names them together: an item with rows at 100
    // and 50 gives "70, 30". Special items have left by now and need no rows.
    std::string missing;
    for (int value : {100, 70, 50, 30}) {
      const bool found = std::any_of(m_room.matchValues.begin(), m_room.matchValues.end(), [&](const MatchValue& m) {
        return m.roomItemName == item.name && m.value == value;
      });
      if (!found) missing += (missing.empty() ? "" : ", ") + std::to_string(value);
    }
    if (!missing.empty())
      node["name"].Fail("an item with areas at match values 100, 70, 50 and 30 in the match table (none at " + missing +
                        ")");
  }

  // The places runners start from: the player's start and the bots' circle.
  std::vector<glm::vec3> StartSpots() const {
    const glm::vec3 player = m_room.RunnerPlayerStartPosition();
    // The bots stand a quarter turn apart, 2.5 m from a centre that lies 2 m from the player along
    // -z. With the player at the origin, i = 1 to 4 give x, z of (-2.5, -2), (0, -4.5), (2.5, -2)
    // and (0, 0.5), so one bot is half a metre from the player. The bots' y is 0 whatever the
    // player's.
    const glm::vec3 base = player + glm::vec3(0, 0, -2);
    std::vector<glm::vec3> spots{player};
    for (int i = 1; i <= 4; ++i) {
      const float a = glm::radians(-90.f * static_cast<float>(i));
      spots.push_back({base.x + 2.5f * std::sin(a), 0, base.z + 2.5f * std::cos(a)});
    }
    return spots;
  }

  void CheckStarts() {
    for (glm::vec3 spot : StartSpots())
      if (const Obstacle* hit = Blocking(spot))
        m_node["runnerPlayerStartPosition"].Fail("a start where every runner (the player at " +
                                                 Format(m_room.RunnerPlayerStartPosition()) +
                                                 ", the bots around it) stands clear of furniture; the one at " +
                                                 Format(spot) + " stands in \"" + hit->node + "\"");
  }

  // Each of the five start spots needs a clear straight walk to the first point, and each point to
  // the next; the last must lie in the area's own volume. The road must hold at least one point,
  // since its first and last are read here.
  void CheckArea(const Area& area, const engine::ContentNode& node) {
    const auto points = node["road"].Elements();
    const std::vector<glm::vec3>& road = *area.road;
    for (glm::vec3 spot : StartSpots()) CheckLeg(spot, road[0], points[0], "from the start at " + Format(spot));
    for (std::size_t i = 1; i < road.size(); ++i) CheckLeg(road[i - 1], road[i], points[i], "from the point before");

    const engine::ContentNode where = node.Find("sensorArea") ? node["sensorArea"] : node;
    const engine::ModelPrefab& sensor = Model(where, area.sensorArea);
    std::vector<engine::Bounds> volumes;
    CollectVolumes(sensor.root(), RootPose(sensor.root(), area.position, area.rotation), volumes);
    // Stored before the test below can fail, so CheckHideHint still sees this area's volumes when
    // its hiding spot is at fault.
    m_areaVolumes.insert(m_areaVolumes.end(), volumes.begin(), volumes.end());
    const bool inside =
        std::any_of(volumes.begin(), volumes.end(), [&](const engine::Bounds& b) { return b.Contains(road.back()); });
    if (!inside)
      points.back().Fail("a hiding spot inside the area's volume (\"" + area.sensorArea + "\" at " +
                         Format(area.position) + ")");
  }

  // Wherever the hide hint stops the player (its collider within the hint's
  // reach of the marker), the player must stand inside an area, or the hide
  // the hint asks for counts as no hide at all.
  void CheckHideHint() const {
    if (!m_hideHint) return;
    // With a radius of 0.3 the reach is 0.5, so a marker at x 2 needs a volume from x 1.5 to 2.5
    // or wider, and likewise along z. One volume has to hold it all; two that adjoin do not count
    // together. Height gets no margin.
    const float reach = m_runner.radius + kHideHintReach;
    const glm::vec3 at = *m_hideHint;
    const bool inside = std::any_of(m_areaVolumes.begin(), m_areaVolumes.end(), [&](const engine::Bounds& b) {
      const glm::vec3 min = b.min(), max = b.max();
      return at.x - reach >= min.x && at.x + reach <= max.x && at.z - reach >= min.z && at.z + reach <= max.z &&
             at.y >= min.y && at.y <= max.y;
    });
    if (!inside)
      m_node["roomModel"].Fail(std::string("a room model whose marker \"") + kHideHintMarker + "\" at " + Format(at) +
                               " lies inside an area's volume with " + std::to_string(reach).substr(0, 4) +
                               " m to spare on every side (a runner stopped by the hide hint stands in that area)");
  }

  // Every pose the round's camera takes, and the straight blends between
  // them, keep clear of walls and furniture: the intro pair, on to the
  // follow camera over the player's start, the look at the hunter as it
  // follows the hunter out, and on to the win zoom over the win spot.
  void CheckCameras() const {
    const glm::vec3 followStart = m_room.RunnerPlayerStartPosition() + kFollowOffset;
    const glm::vec3 lookHunter = m_room.lookHunterCamera.position;
    // The camera keeps its offset to the hunter, so it moves by as much as the hunter does: if the
    // hunter goes 6 m along z, so does the camera.
    const glm::vec3 lookHunterOut = lookHunter + m_room.HunterGoOutRoomPosition() - m_room.HunterStartPosition();
    const glm::vec3 winZoom = m_room.RunnerPlayerWinPosition() + kWinZoomOffset;
    struct Leg {
      const char* field;
      const char* what;
      glm::vec3 from, to;
    };
    const Leg legs[] = {
        {"startCutSceneCamera", "the intro blend to the end camera", m_room.startCutSceneCamera.position,
         m_room.endCutSceneCamera.position},
        {"endCutSceneCamera", "the blend to the follow camera over the player's start",
         m_room.endCutSceneCamera.position, followStart},
        {"lookHunterCamera", "the look at the hunter as it follows the hunter out", lookHunter, lookHunterOut},
        {"runnerPlayerWinPosition", "the blend from the hunter's way out to the win zoom", lookHunterOut, winZoom},
    };
    for (const Leg& leg : legs) {
      const float length = glm::length(leg.to - leg.from);
      const int steps = std::max(1, static_cast<int>(std::ceil(length / kSampleStep)));
      for (int i = 0; i <= steps; ++i) {
        const glm::vec3 at = leg.from + (leg.to - leg.from) * (static_cast<float>(i) / static_cast<float>(steps));
        // The camera is tried as a point with clearance, against the whole list: Near is sized for
        // a runner's heights, and low colliders, which a runner steps over, count here too.
        for (const Obstacle& obstacle : m_obstacles)
          if (obstacle.Distance(at) < kCameraClearance)
            m_node[leg.field].Fail(std::string("camera poses clear of walls and furniture, but ") + leg.what + " (" +
                                   Format(leg.from) + " to " + Format(leg.to) + ") passes through \"" + obstacle.node +
                                   "\" at " + Format(at));
      }
    }
  }

  void CheckLeg(glm::vec3 from, glm::vec3 to, const engine::ContentNode& point, const std::string& leg) const {
    const float length = glm::length(to - from);
    // A leg of 0.12 m gives 2.4, rounded up to 3 steps, so 4 places 0.04 m apart, both ends
    // included. The minimum of 1 keeps a leg with no length from dividing by zero.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / kSampleStep)));
    const std::vector<const Obstacle*> near = Near(from, to);
    for (int i = 0; i <= steps; ++i) {
      const glm::vec3 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
      if (const Obstacle* hit = Blocking(at, near))
        point.Fail("a road a runner of radius " + std::to_string(m_runner.radius).substr(0, 4) + " can walk, but " +
                   leg + " to this point it runs into \"" + hit->node + "\" at " + Format(at));
    }
  }

  // The heights above the feet at which a standing runner is measured.
  std::array<float, 3> Heights() const {
    const float r = m_runner.radius;
    // For a runner of radius 0.3 and height 1.8 the spheres sit at 0.4, 0.9 and 1.5, the top one
    // just reaching the head. The lowest stays at least a radius up, so it does not dip below the
    // feet.
    return {std::max(r, kKneeHeight), m_runner.height / 2, m_runner.height - r};
  }

  // The obstacles, in room order, whose boxes come within the runner's reach
  // of a straight walk between two places: only they can block it.
  std::vector<const Obstacle*> Near(glm::vec3 from, glm::vec3 to) const {
    const std::array<float, 3> heights = Heights();
    // The heights need not rise in order: radius 0.5 and height 0.9 give 0.5, 0.45 and 0.4.
    const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
    const float reach = m_runner.radius + 1e-3f;  // a hair more, for rounding
    // The box must hold each sphere tried on the walk; if it were smaller, Blocking would silently
    // miss obstacles.
    const glm::vec3 min = glm::min(from, to) + glm::vec3(-reach, *low - reach, -reach);
    const glm::vec3 max = glm::max(from, to) + glm::vec3(reach, *high + reach, reach);
    std::vector<const Obstacle*> near;
    for (const Obstacle& obstacle : m_obstacles)
      if (glm::all(glm::lessThanEqual(obstacle.bounds.min(), max)) &&
          glm::all(glm::lessThanEqual(min, obstacle.bounds.max())))
        near.push_back(&obstacle);
    return near;
  }

  // The first obstacle a runner standing at the point overlaps, if any.
  const Obstacle* Blocking(glm::vec3 feet) const { return Blocking(feet, Near(feet, feet)); }
  const Obstacle* Blocking(glm::vec3 feet, const std::vector<const Obstacle*>& candidates) const {
    const float r = m_runner.radius;
    for (const Obstacle* obstacle : candidates) {
      // A collider whose top is at most 0.4 above the feet is skipped, even where the lowest
      // sphere would dip into it: with feet at 0 a 0.35 m step passes, while a 0.5 m one is
      // measured.
      if (obstacle->top <= feet.y + kKneeHeight) continue;
      for (float h : Heights())
        if (obstacle->Distance(feet + glm::vec3(0, h, 0)) < r) return obstacle;
    }
    return nullptr;
  }

  // The jump as the runner's jump skill flies it: from the pad's collider
  // tagged "Spring" (a grandchild of the spring) to the spring's child 0.
  void CheckSpring(const Spring& spring, const engine::ContentNode& node) {
    const engine::ModelPrefab& model = Model(node["model"], spring.model);
    const engine::ModelNode& root = model.root();
    const engine::ModelComponent* properties = root.FindComponent("SpringProperties");
    if (!properties) node["model"].Fail("a spring model whose root has SpringProperties");
    // Same field names and fallback as the component's reader in GameModelComponents, so the jump
    // is tried with the numbers the spring will have.
    const float speed = properties->source.FloatOr("jumpSpeed", SpringProperties::kDefaultJump);
    const float gravity = properties->source.FloatOr("jumpGravity", SpringProperties::kDefaultJump);
    const Pose pose = RootPose(root, spring.position, engine::math::Euler(root.rotation));
    std::optional<glm::vec3> launch;
    for (const engine::ModelNode& child : root.children)
      for (const engine::ModelNode& pad : child.children)
        if (!launch && pad.tag == "Spring" &&
            std::any_of(pad.components.begin(), pad.components.end(),
                        [](const auto& c) { return c.type.ends_with("Collider"); }))
          launch = pose.Child(child).Child(pad).position;
    if (root.children.empty() || !launch)
      node["model"].Fail(
          "a spring model with its landing point as child 0 and a collider tagged \"Spring\" on a grandchild");
    const glm::vec3 landing = pose.Child(root.children[0]).position;
    try {
      // The arc itself is not kept: what matters is whether Plot throws, which is taken to mean
      // that this speed and gravity cannot reach the landing point.
      Parabola().Plot(*launch, landing, speed, glm::vec3(0, -gravity, 0), false);
    } catch (const std::runtime_error&) {
      node["position"].Fail("a spring whose jump (speed " + std::to_string(speed).substr(0, 5) + ", gravity " +
                            std::to_string(gravity).substr(0, 5) + ") reaches its landing point at " + Format(landing));
    }
    // A landing on top of furniture passes: with the point at y 1 on a table whose top is also at
    // 1, Blocking skips the table, as its top is below 1.4.
    if (const Obstacle* hit = Blocking(landing))
      node["position"].Fail("a spring whose landing point " + Format(landing) + " is clear of furniture, not in \"" +
                            hit->node + "\"");
  }

  const Room& m_room;
  const engine::ContentNode& m_node;
  const engine::ModelLibrary& m_models;
  RunnerBody m_runner;
  // Filled by CheckRoomModel and not changed afterwards; Near hands out pointers into it, which
  // growth would make invalid.
  std::vector<Obstacle> m_obstacles;
  std::optional<glm::vec3> m_hideHint;
  std::vector<engine::Bounds> m_areaVolumes;
};

}  // namespace

void RoomValidator::Check(const Room& room, const engine::ContentNode& roomNode,
                          std::vector<std::string>* faults) const {
  RoomCheck(room, roomNode, m_models, m_runner).Run(faults);
}

}  // namespace game
