/*
 * Holds the table that maps a component's type name to its reader, and the readers for the
 * engine's own components. A reader first rejects unknown fields, then reads and checks the
 * values, and finally returns a function that adds the configured component to a GameObject. All
 * checking of the JSON happens in the first phase, so the returned functions work on plain values
 * alone. Engine() fills the table, and ModelBuilder looks readers up in it by name.
 */
#include "engine/assets/ModelComponentKinds.h"

#include <algorithm>
#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Zero counts as a fault, not just negative numbers. The fallback is returned unchecked, so
// callers must pass one that suits them.
float Positive(const ContentNode& node, std::string_view key, float fallback) {
  const auto found = node.Find(key);
  if (!found) return fallback;
  const float value = found->Float();
  if (value <= 0) found->Fail("a number above 0");
  return value;
}

glm::vec3 Vec3Or(const ContentNode& node, std::string_view key, glm::vec3 fallback) {
  const auto found = node.Find(key);
  return found ? found->Vec3() : fallback;
}

// Matches the exact spelling, including case. The table is passed by reference to an array so that
// its length is deduced, and the same table supplies the list in the message, such as: one of "X",
// "Y", "Z". Fail does not return, so no value is needed after it.
template <class Enum, std::size_t N>
Enum Choice(const ContentNode& node, const std::pair<const char*, Enum> (&choices)[N]) {
  const std::string text = node.String();
  for (const auto& [name, value] : choices)
    if (text == name) return value;
  std::string list;
  for (const auto& [name, value] : choices) list += (list.empty() ? "\"" : ", \"") + std::string(name) + "\"";
  node.Fail("one of " + list);
}

ModelComponentBuild ReadBoxCollider(const ContentNode& node, const ModelReadContext&) {
  // "type" and "enabled" are read by ModelBuilder from this same object; they have to be listed by
  // each reader, or ExpectFields would reject them as unknown.
  node.ExpectFields({"type", "enabled", "size", "center", "isTrigger"});
  glm::vec3 size = Vec3Or(node, "size", glm::vec3(1));
  // A size of 0 is allowed here, unlike for a model's shape. The default of 1 passes the test, so
  // node["size"] exists whenever this fails.
  if (glm::any(glm::lessThan(size, glm::vec3(0)))) node["size"].Fail("sizes of 0 or more");
  const glm::vec3 center = Vec3Or(node, "center", glm::vec3(0));
  const bool trigger = node.BoolOr("isTrigger", false);
  // Captures by value, because the function is kept in the prefab and runs after this reader's
  // locals are gone.
  return [=](GameObject& object) -> Behaviour& {
    auto& collider = object.AddComponent<BoxCollider>(size, center);
    collider.SetIsTrigger(trigger);
    return collider;
  };
}

ModelComponentBuild ReadSphereCollider(const ContentNode& node, const ModelReadContext&) {
  node.ExpectFields({"type", "enabled", "radius", "center", "isTrigger"});
  // Positive guarantees a radius above 0; a missing one becomes 0.5.
  const float radius = Positive(node, "radius", 0.5f);
  const glm::vec3 center = Vec3Or(node, "center", glm::vec3(0));
  const bool trigger = node.BoolOr("isTrigger", false);
  return [=](GameObject& object) -> Behaviour& {
    auto& collider = object.AddComponent<SphereCollider>(radius, center);
    collider.SetIsTrigger(trigger);
    return collider;
  };
}

ModelComponentBuild ReadCapsuleCollider(const ContentNode& node, const ModelReadContext&) {
  node.ExpectFields({"type", "enabled", "radius", "height", "direction", "center", "isTrigger"});
  const float radius = Positive(node, "radius", 0.5f);
  const float height = Positive(node, "height", 2.0f);
  // The height spans the whole capsule with both round ends, so it cannot be less than two radii;
  // equality passes, as with radius 1 and height 2. A radius above 1 needs an explicit height: at
  // 1.5 the default of 2 is below 3, and node["height"] then reports the missing field.
  if (height < 2 * radius) node["height"].Fail("a height of at least twice the radius");
  static constexpr std::pair<const char*, CapsuleDirection> kDirections[] = {
      {"X", CapsuleDirection::X}, {"Y", CapsuleDirection::Y}, {"Z", CapsuleDirection::Z}};
  // Has is asked first because operator[] throws on an absent field; absent or null gives Y.
  const CapsuleDirection direction =
      node.Has("direction") ? Choice(node["direction"], kDirections) : CapsuleDirection::Y;
  const glm::vec3 center = Vec3Or(node, "center", glm::vec3(0));
  const bool trigger = node.BoolOr("isTrigger", false);
  return [=](GameObject& object) -> Behaviour& {
    auto& collider = object.AddComponent<CapsuleCollider>(radius, height, direction, center);
    collider.SetIsTrigger(trigger);
    return collider;
  };
}

ModelComponentBuild ReadRigidbody(const ContentNode& node, const ModelReadContext&) {
  node.ExpectFields({"type", "enabled", "mass", "isKinematic", "useGravity", "constraints"});
  const float mass = Positive(node, "mass", 1);
  const bool kinematic = node.BoolOr("isKinematic", false);
  const bool gravity = node.BoolOr("useGravity", true);
  static constexpr std::pair<const char*, RigidbodyConstraints> kConstraints[] = {
      {"FreezePositionX", RigidbodyConstraints::FreezePositionX},
      {"FreezePositionY", RigidbodyConstraints::FreezePositionY},
      {"FreezePositionZ", RigidbodyConstraints::FreezePositionZ},
      {"FreezeRotationX", RigidbodyConstraints::FreezeRotationX},
      {"FreezeRotationY", RigidbodyConstraints::FreezeRotationY},
      {"FreezeRotationZ", RigidbodyConstraints::FreezeRotationZ},
      {"FreezePosition", RigidbodyConstraints::FreezePosition},
      {"FreezeRotation", RigidbodyConstraints::FreezeRotation},
      {"FreezeAll", RigidbodyConstraints::FreezeAll}};
  RigidbodyConstraints constraints = RigidbodyConstraints::None;
  // The names are combined one by one, so ["FreezePositionX", "FreezeRotationY"] sets both. An
  // absent or empty list leaves None, and an unknown name fails at its own entry.
  if (auto list = node.Find("constraints"))
    for (const auto& entry : list->Elements()) constraints = constraints | Choice(entry, kConstraints);
  return [=](GameObject& object) -> Behaviour& {
    auto& body = object.AddComponent<Rigidbody>();
    body.SetMass(mass);
    body.SetIsKinematic(kinematic);
    body.SetUseGravity(gravity);
    body.SetConstraints(constraints);
    return body;
  };
}

// The rig lists the joints the controller may move: each is a node below the
// animator, and every joint the controller drives is in the rig.
ModelComponentBuild ReadAnimator(const ContentNode& node, const ModelReadContext& context) {
  node.ExpectFields({"type", "enabled", "controller", "rig"});
  // The lookup gets the node, not just its text, so it can report a fault at that place. It has to
  // return a controller or throw, since the result is dereferenced below.
  std::shared_ptr<const AnimatorController> controller = context.controller(node["controller"]);
  std::vector<std::string> rig;
  if (auto list = node.Find("rig"))
    for (const auto& entry : list->Elements()) {
      std::string joint = entry.String();
      // descendants covers every depth below the animator's node, so a joint need not be a direct
      // child; the animator's own node does not count.
      if (std::find(context.descendants.begin(), context.descendants.end(), joint) == context.descendants.end())
        entry.Fail("the name of a node below the animator's node");
      rig.push_back(std::move(joint));
    }
  // The check runs one way: the rig may name joints the controller does not move, but a driven
  // joint missing from the rig is an error. Without a rig field the list is empty, so the first
  // driven joint fails.
  for (const AnimatedJoint& joint : controller->joints())
    if (std::find(rig.begin(), rig.end(), joint.name) == rig.end())
      node.Fail("a rig that names the joint \"" + joint.name + "\" which the controller \"" +
                node["controller"].String() + "\" moves");
  // Only the controller is captured, and the shared pointer keeps it alive for as long as the
  // function exists. The rig serves for checking and is not passed on.
  return [=](GameObject& object) -> Behaviour& { return object.AddComponent<Animator>(controller); };
}

ModelComponentBuild ReadParticleSystem(const ContentNode& node, const ModelReadContext&) {
  node.ExpectFields({"type", "enabled", "main", "shape", "emission"});
  // Starts from the struct's own defaults, and each setting below passes its current value as the
  // fallback, so a field left out keeps that default. The seed is the exception: it becomes 0 when
  // absent from a given "main".
  ParticleSystem::MainSettings main;
  if (auto m = node.Find("main")) {
    m->ExpectFields({"duration", "loop", "playOnAwake", "startLifetime", "startSpeed", "startSize", "startColor",
                     "maxParticles", "randomSeed"});
    main.duration = Positive(*m, "duration", main.duration);
    main.loop = m->BoolOr("loop", main.loop);
    main.playOnAwake = m->BoolOr("playOnAwake", main.playOnAwake);
    main.startLifetime = Positive(*m, "startLifetime", main.startLifetime);
    // Read without a range check, unlike the lifetime and size around it, so 0 and negative speeds
    // are accepted.
    main.startSpeed = m->FloatOr("startSpeed", main.startSpeed);
    main.startSize = Positive(*m, "startSize", main.startSize);
    if (auto c = m->Find("startColor")) main.startColor = c->Color();
    main.maxParticles = m->IntOr("maxParticles", main.maxParticles);
    if (main.maxParticles < 1) (*m)["maxParticles"].Fail("at least 1");
    // Read as a signed number and converted to unsigned, which wraps: -1 becomes 4294967295.
    main.randomSeed = static_cast<std::uint32_t>(m->IntOr("randomSeed", 0));
  }
  ParticleSystem::ShapeSettings shape;
  if (auto s = node.Find("shape")) {
    s->ExpectFields({"shape", "radius", "radiusThickness"});
    static constexpr std::pair<const char*, ParticleShape> kShapes[] = {{"Sphere", ParticleShape::Sphere},
                                                                        {"Circle", ParticleShape::Circle}};
    if (s->Has("shape")) shape.shape = Choice((*s)["shape"], kShapes);
    shape.radius = Positive(*s, "radius", shape.radius);
    shape.radiusThickness = s->FloatOr("radiusThickness", shape.radiusThickness);
    // Both ends are valid, so 0 and 1 pass.
    if (shape.radiusThickness < 0 || shape.radiusThickness > 1) (*s)["radiusThickness"].Fail("a number from 0 to 1");
  }
  ParticleSystem::EmissionSettings emission;
  if (auto e = node.Find("emission")) {
    e->ExpectFields({"rateOverTime", "bursts"});
    emission.rateOverTime = e->FloatOr("rateOverTime", emission.rateOverTime);
    // A rate of 0 is allowed, which leaves room for an emission that is described by its bursts.
    if (emission.rateOverTime < 0) (*e)["rateOverTime"].Fail("a rate of 0 or more");
    if (auto bursts = e->Find("bursts"))
      for (const auto& b : bursts->Elements()) {
        b.ExpectFields({"time", "count"});
        // Both fields are required, and count must be written as a whole number. The bursts keep
        // the order of the file.
        emission.bursts.push_back({b["time"].Float(), b["count"].Int()});
      }
  }
  // The three settings are copied into the function and copied again into each system it builds,
  // so changing one system's settings leaves the others as they were.
  return [=](GameObject& object) -> Behaviour& {
    auto& system = object.AddComponent<ParticleSystem>();
    system.main = main;
    system.shape = shape;
    system.emission = emission;
    return system;
  };
}

ModelComponentBuild ReadOutline(const ContentNode& node, const ModelReadContext&) {
  node.ExpectFields({"type", "enabled", "color", "width", "mode"});
  // The default is opaque white. A colour given without alpha is opaque too.
  const glm::vec4 color = node.Has("color") ? node["color"].Color() : glm::vec4(1);
  const float width = node.FloatOr("width", 2);
  // Width may be 0, so this uses its own test in place of Positive, which would reject it.
  if (width < 0) node["width"].Fail("a width of 0 or more");
  static constexpr std::pair<const char*, OutlineMode> kModes[] = {
      {"All", OutlineMode::All}, {"VisibleOnly", OutlineMode::VisibleOnly}, {"HiddenOnly", OutlineMode::HiddenOnly}};
  const OutlineMode mode = node.Has("mode") ? Choice(node["mode"], kModes) : OutlineMode::All;
  return [=](GameObject& object) -> Behaviour& {
    auto& outline = object.AddComponent<Outline>(color, width);
    outline.SetMode(mode);
    return outline;
  };
}

ModelComponentBuild ReadNavMeshSurface(const ContentNode& node, const ModelReadContext&) {
  node.ExpectFields({"type", "enabled", "agentRadius", "agentHeight", "agentClimb", "agentSlope", "minRegionArea"});
  NavMeshBuildSettings settings;
  settings.agentRadius = Positive(node, "agentRadius", settings.agentRadius);
  settings.agentHeight = Positive(node, "agentHeight", settings.agentHeight);
  // agentClimb and minRegionArea go through FloatOr, so 0 is accepted for them, while radius,
  // height and slope must be above 0.
  settings.agentClimb = node.FloatOr("agentClimb", settings.agentClimb);
  settings.agentSlope = Positive(node, "agentSlope", settings.agentSlope);
  settings.minRegionArea = node.FloatOr("minRegionArea", settings.minRegionArea);
  return [=](GameObject& object) -> Behaviour& {
    auto& surface = object.AddComponent<NavMeshSurface>();
    // settings() gives access to the surface's own settings, which are replaced as a whole; fields
    // the file left out carry the defaults of NavMeshBuildSettings.
    surface.settings() = settings;
    return surface;
  };
}

ModelComponentBuild ReadText(const ContentNode& node, const ModelReadContext&) {
  node.ExpectFields({"type", "enabled", "text", "fontSize", "color"});
  // The text may be absent or empty, but a font size that is given must be above 0.
  const std::string text = node.StringOr("text", "");
  const float fontSize = Positive(node, "fontSize", 36);
  const glm::vec4 color = node.Has("color") ? node["color"].Color() : glm::vec4(1);
  return [=](GameObject& object) -> Behaviour& { return object.AddComponent<Text>(text, fontSize, color); };
}

}  // namespace

// The names are the exact strings a model file writes in "type". Returns a new table on each call,
// so additions to one do not affect another.
ModelComponentKinds ModelComponentKinds::Engine() {
  ModelComponentKinds kinds;
  kinds.Add("BoxCollider", ReadBoxCollider);
  kinds.Add("SphereCollider", ReadSphereCollider);
  kinds.Add("CapsuleCollider", ReadCapsuleCollider);
  kinds.Add("Rigidbody", ReadRigidbody);
  kinds.Add("Animator", ReadAnimator);
  kinds.Add("ParticleSystem", ReadParticleSystem);
  kinds.Add("Outline", ReadOutline);
  kinds.Add("NavMeshSurface", ReadNavMeshSurface);
  kinds.Add("Text", ReadText);
  return kinds;
}

void ModelComponentKinds::Add(std::string kind, ModelComponentReader reader) {
  // Checked explicitly because emplace on a map would silently keep the first reader and drop the
  // second. The test comes before the moves, while kind still holds its text for the message.
  if (m_readers.contains(kind)) throw std::invalid_argument("the model component kind '" + kind + "' is added twice");
  m_readers.emplace(std::move(kind), std::move(reader));
}

// Returns null for an unknown kind, which ModelBuilder turns into a fault listing names(). The
// pointer refers into the table, so it must not be used after the table is gone.
const ModelComponentReader* ModelComponentKinds::Find(std::string_view kind) const {
  const auto it = m_readers.find(kind);
  return it == m_readers.end() ? nullptr : &it->second;
}

// Joins the names in the table's own iteration order, with no separator before the first; an empty
// table gives an empty string.
std::string ModelComponentKinds::names() const {
  std::string list;
  for (const auto& [name, reader] : m_readers) list += (list.empty() ? "" : ", ") + name;
  return list;
}

}  // namespace engine
