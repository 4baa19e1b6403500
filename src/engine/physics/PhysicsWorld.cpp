#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <iterator>
#include <tuple>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BulletSupport.h"
#include "engine/physics/CapsuleBoxAlgorithm.h"
#include "engine/physics/Collider.h"
#include "engine/physics/OverlapTest.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using bullet::Pose;
using bullet::ToBt;
using bullet::ToGlm;

namespace {

// Broadphase groups. Solid objects pair as the simulation needs (static and
// kinematic objects only with dynamic ones); triggers never pair in the
// broadphase: their overlaps come from overlap tests after the step.
constexpr int kStaticGroup = 1 << 0;
constexpr int kDynamicGroup = 1 << 1;
constexpr int kKinematicGroup = 1 << 2;
constexpr int kStaticTriggerGroup = 1 << 3;
constexpr int kBodyTriggerGroup = 1 << 4;
constexpr int kSolidGroups = kStaticGroup | kDynamicGroup | kKinematicGroup;
constexpr int kTriggerGroups = kStaticTriggerGroup | kBodyTriggerGroup;

Pose PoseOf(const Transform& t) { return {t.position(), t.rotation()}; }

// The centre goes through the whole transform, so scale shifts it; the pose itself carries no
// scale, which is built into the shape instead.
Pose ColliderPose(const Collider& c) { return {c.transform().TransformPoint(c.center()), c.transform().rotation()}; }

// Place sets this pointer on each collider's shape. A body's compound gets none here, so null
// means "look at the children".
Collider* ColliderOf(const btCollisionShape* shape) { return static_cast<Collider*>(shape->getUserPointer()); }

// A collider marked for destruction stays in the world until it is removed, so queries and events
// have to pass over it.
bool Excluded(const Collider& c) { return c.IsMarkedForDestroy(); }

void AddBody(btDiscreteDynamicsWorld& world, btRigidBody& body, bool kinematic) {
  // Bullet pairs two objects only when each one's mask accepts the other's group, so two kinematic
  // bodies, or a kinematic and a static one, never pair.
  world.addRigidBody(&body, kinematic ? kKinematicGroup : kDynamicGroup, kinematic ? kDynamicGroup : kSolidGroups);
}

// Layer 2 tests bit 2, so the mask ~(1u << 2) rejects it. The layer must be 0 to 31 for the shift
// to be valid.
bool InLayers(const Collider& c, uint32_t layerMask) { return (layerMask >> c.gameObject().layer()) & 1u; }

float AabbVolume(const btCollisionShape& shape) {
  btVector3 min, max;
  shape.getAabb(btTransform::getIdentity(), min, max);
  const btVector3 size = max - min;
  // The box stands in for the true volume: a ball of radius 1 counts as 8. The floor keeps flat
  // shapes from weighing nothing when Rebuild divides by the sum.
  return std::max(size.x() * size.y() * size.z(), 1e-9f);
}

bool SamePose(glm::vec3 p0, glm::quat r0, glm::vec3 p1, glm::quat r1) {
  return glm::all(glm::lessThanEqual(glm::abs(p0 - p1), glm::vec3(1e-5f))) && std::abs(glm::dot(r0, r1)) > 1 - 1e-6f;
}

// Wakes the dynamic bodies whose boxes meet a box: a support that moves or
// goes away must not leave sleeping bodies floating.
struct Waker : btBroadphaseAabbCallback {
  bool process(const btBroadphaseProxy* proxy) override {
    if (proxy->m_collisionFilterGroup & kDynamicGroup)
      static_cast<btCollisionObject*>(proxy->m_clientObject)->activate(true);
    return true;
  }
};

// The objects of the given broadphase groups whose boxes meet a box, as a
// contact test of `self` would try them.
struct Candidates : btBroadphaseAabbCallback {
  Candidates(const btCollisionObject& tester, int groupMask, std::vector<btCollisionObject*>& found)
      : self(tester), groups(groupMask), out(found) {}
  bool process(const btBroadphaseProxy* proxy) override {
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (object != &self && (proxy->m_collisionFilterGroup & groups)) out.push_back(object);
    return true;
  }
  const btCollisionObject& self;
  int groups;
  std::vector<btCollisionObject*>& out;
};

}  // namespace

struct PhysicsWorld::Bullet {
  Bullet() { bullet::UseCapsuleBoxAlgorithm(dispatcher, capsuleBox); }

  btDefaultCollisionConfiguration configuration;
  bullet::CapsuleBoxAlgorithm::CreateFunc capsuleBox;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

// A trigger pair, ordered by the colliders' join order.
struct PhysicsWorld::Pair {
  uint64_t first, second;
  Collider* a;
  Collider* b;
  std::strong_ordering operator<=>(const Pair& other) const {
    if (first != other.first) return first <=> other.first;
    return second <=> other.second;
  }
  bool operator==(const Pair& other) const { return first == other.first && second == other.second; }
};

// The colliders of one object that overlap a trigger (several for a body of
// several colliders). The answer depends only on the two shapes and poses, so
// it is kept while neither moves and no shape changes: sensors stand still,
// and so do hidden runners for most of a round.
struct PhysicsWorld::TriggerTest {
  const btCollisionObject* trigger;
  const btCollisionObject* other;
  btTransform triggerPose, otherPose;
  uint64_t shapeVersion;
  std::vector<Collider*> touching;

  // Ordered by the two object pointers alone, so a fresh entry with only those filled in can look
  // up last step's result.
  bool operator<(const TriggerTest& t) const { return std::tie(trigger, other) < std::tie(t.trigger, t.other); }
};

PhysicsWorld::PhysicsWorld(Runtime& runtime) : m_runtime(runtime), m_bullet(std::make_unique<Bullet>()) {
  m_bullet->world.setGravity(ToBt(m_gravity));
  m_bullet->world.setForceUpdateAllAabbs(false);
  // Our scenes are small, with few contacts at a time (runners on a floor,
  // props at rest): three solver passes instead of Bullet's ten play the
  // seeded rounds the same (positions within micrometres of five passes), for
  // about a third of the solver's cost.
  m_bullet->world.getSolverInfo().m_numIterations = 3;
  m_hook = runtime.AddHook(FramePhase::FixedStep, [this] { Step(static_cast<float>(m_runtime.fixedDeltaTime())); });
}

PhysicsWorld::~PhysicsWorld() {
  m_runtime.RemoveHook(m_hook);
  // Colliders and bodies own their Bullet objects and can outlive the world, so each is detached
  // and marked unregistered; later setters then no longer call in here. Colliders go first,
  // because Unplace may still change the shape of a body.
  for (Collider* c : m_colliders) {
    Unplace(*c);
    c->m_registered = false;
  }
  for (Rigidbody* body : m_bodies) {
    m_bullet->world.removeRigidBody(body->m_body.get());
    body->m_registered = false;
  }
}

void PhysicsWorld::SetGravity(glm::vec3 gravity) {
  m_gravity = gravity;
  m_bullet->world.setGravity(ToBt(gravity));
  // Bodies carry their own gravity, so each needs the new value. ApplySettings also wakes the
  // dynamic ones, which would otherwise sleep through the change.
  for (Rigidbody* body : m_bodies) ApplySettings(*body);
}

// ---- membership ------------------------------------------------------------------

void PhysicsWorld::Add(Collider& c) {
  c.m_registered = true;
  // Enabling a collider again gives it a new, higher number, so it moves to the end of the event
  // and query order.
  c.m_order = m_nextOrder++;
  m_colliders.push_back(&c);  // placed at the next sync
}

void PhysicsWorld::Remove(Collider& c) {
  Unplace(c);
  std::erase(m_colliders, &c);
  // Forgetting the pairs here means that a collider leaving the world raises no OnTriggerExit.
  std::erase_if(m_overlaps, [&](const Pair& p) { return p.a == &c || p.b == &c; });
  c.m_registered = false;
}

void PhysicsWorld::Invalidate(Collider& c) {
  // Must come before the reset, since Bullet and the body's compound still point at the shape.
  // Known overlaps are kept, so a resize that leaves two colliders overlapping raises neither exit
  // nor enter.
  Unplace(c);
  c.m_shape.reset();
}

void PhysicsWorld::Add(Rigidbody& body) {
  body.m_registered = true;
  m_bodies.push_back(&body);
  // Before AddBody, because Bullet reads mass and flags when the body is added.
  ApplySettings(body);
  AddBody(m_bullet->world, *body.m_body, body.m_isKinematic);
  body.m_shapeDirty = true;
  // Colliders below it may now belong to it.
  for (Collider* c : m_colliders)
    if (c->transform().IsChildOf(body.transform())) Unplace(*c);
}

void PhysicsWorld::Remove(Rigidbody& body) {
  // While the body is still in place, so that whatever rests on it is found and woken.
  WakeBodiesAround(*body.m_body);
  // Loops over a copy, because Unplace erases from body.m_colliders. The colliders are placed
  // again at the next sync, static or under a body further up.
  for (Collider* c : std::vector<Collider*>(body.m_colliders)) Unplace(*c);
  m_bullet->world.removeRigidBody(body.m_body.get());
  std::erase(m_bodies, &body);
  body.m_registered = false;
  // Drops requests that were not yet applied, so they do not take effect when the body is enabled
  // again.
  body.m_pendingVelocityChange = glm::vec3(0);
  body.m_movePosition.reset();
  body.m_moveRotation.reset();
}

void PhysicsWorld::Refresh(Rigidbody& body) {
  // Re-adding puts it in the broadphase group of its kind.
  m_bullet->world.removeRigidBody(body.m_body.get());
  // Bullet decides whether a body moves when it is added: its mass and flags
  // must already be those of its new kind.
  ApplySettings(body);
  AddBody(m_bullet->world, *body.m_body, body.m_isKinematic);
  body.m_shapeDirty = true;  // mass properties
}

// ---- placement -------------------------------------------------------------------

void PhysicsWorld::Place(Collider& c) {
  ++m_shapeVersion;
  Rigidbody* body = c.attachedRigidbody();
  const glm::vec3 scale = glm::abs(c.transform().lossyScale());
  if (!c.m_shape || scale != c.m_shapeScale) {
    c.m_shape = c.CreateShape(scale);
    c.m_shape->setUserPointer(&c);
    c.m_shapeScale = scale;
  }
  c.m_body = body;
  c.m_checkedHierarchy = Transform::hierarchyVersion();
  c.m_syncedPoseVersion = c.transform().poseVersion();
  if (body) body->m_colliders.push_back(&c);
  if (body && !c.m_isTrigger) {
    c.m_placement = Collider::Placement::InBody;
    body->m_shapeDirty = true;
    return;
  }
  if (!c.m_object) c.m_object = std::make_unique<btCollisionObject>();
  btCollisionObject& object = *c.m_object;
  object.setCollisionShape(c.m_shape.get());
  object.setFriction(bullet::kFriction);
  object.setWorldTransform(ToBt(ColliderPose(c)));
  int group = kStaticGroup, mask = kDynamicGroup;
  if (c.m_isTrigger) {
    object.setCollisionFlags((body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT) |
                             btCollisionObject::CF_NO_CONTACT_RESPONSE);
    group = body ? kBodyTriggerGroup : kStaticTriggerGroup;
    mask = 0;
  } else {
    object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
  }
  // Objects that follow a body move every step; static ones are refreshed only
  // when moved by hand, so the per-step bounds update can skip them.
  object.forceActivationState(body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  m_bullet->world.addCollisionObject(&object, group, mask);
  c.m_placement = Collider::Placement::Standalone;
  if (!c.m_isTrigger) WakeBodiesAround(object);
}

void PhysicsWorld::Unplace(Collider& c) {
  switch (c.m_placement) {
    case Collider::Placement::None:
      return;
    case Collider::Placement::Standalone:
      if (!c.m_isTrigger) WakeBodiesAround(*c.m_object);
      m_bullet->world.removeCollisionObject(c.m_object.get());
      break;
    case Collider::Placement::InBody:
      c.m_body->m_shape->removeChildShape(c.m_shape.get());
      if (c.m_body->m_body->getCollisionShape() == c.m_shape.get()) UseShape(*c.m_body, c.m_body->m_shape.get());
      c.m_body->m_shapeDirty = true;
      break;
  }
  if (c.m_body) std::erase(c.m_body->m_colliders, &c);
  c.m_body = nullptr;
  c.m_placement = Collider::Placement::None;
  ++m_shapeVersion;
}

void PhysicsWorld::MoveStandalone(Collider& c) {
  const bool support = !c.m_isTrigger;
  // Woken at the old place for bodies that lose their support, and again below at the new place
  // for bodies it now meets.
  if (support) WakeBodiesAround(*c.m_object);
  c.m_object->setWorldTransform(ToBt(ColliderPose(c)));
  // The per-step update skips sleeping objects, so the box of a static one is refreshed here.
  m_bullet->world.updateSingleAabb(c.m_object.get());
  if (support) WakeBodiesAround(*c.m_object);
}

void PhysicsWorld::WakeBodiesAround(const btCollisionObject& object) {
  btVector3 min, max;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
  // Widens the box so that bodies resting with a small gap are found as well.
  const btVector3 margin(0.05f, 0.05f, 0.05f);
  Waker waker;
  m_bullet->broadphase.aabbTest(min - margin, max + margin, waker);
}

// Rebuilds the body's shape from its solid colliders: one collider's own
// shape (convex, so Bullet sweeps it when it moves fast), or a compound around
// their volume-weighted centre; then its mass properties; then puts it at its
// transform.
void PhysicsWorld::Rebuild(Rigidbody& body) {
  ++m_shapeVersion;
  btCompoundShape& compound = *body.m_shape;
  while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
  // The inverse of position and rotation only: scale is already in the shapes and in the collider
  // positions.
  const Pose toBodyFrame = PoseOf(body.transform()).Inverse();
  std::vector<Collider*> solids;
  glm::vec3 weighted(0);
  float volume = 0;
  for (Collider* c : body.m_colliders) {
    if (c->m_placement != Collider::Placement::InBody) continue;
    const Pose local = toBodyFrame * ColliderPose(*c);
    // Kept so that SyncTransforms can tell whether the collider has since moved relative to its
    // body.
    c->m_bodyLocalPosition = local.position;
    c->m_bodyLocalRotation = local.rotation;
    const float v = AabbVolume(*c->m_shape);
    weighted += local.position * v;
    volume += v;
    solids.push_back(c);
  }
  // The body frame is laid on the only solid, so its shape needs no offset and no compound around
  // it.
  if (solids.size() == 1) {
    body.m_framePosition = solids[0]->m_bodyLocalPosition;
    body.m_frameRotation = solids[0]->m_bodyLocalRotation;
    UseShape(body, solids[0]->m_shape.get());
  } else {
    // Volumes 1 at x = 0 and 2 at x = 3 give (0 + 6) / 3 = 2, so the children sit at -2 and 1 in
    // the body frame. With no solids the frame stays at the transform's origin.
    body.m_framePosition = volume > 0 ? weighted / volume : glm::vec3(0);
    body.m_frameRotation = glm::quat(1, 0, 0, 0);
    for (Collider* c : solids)
      compound.addChildShape(ToBt(Pose{c->m_bodyLocalPosition - body.m_framePosition, c->m_bodyLocalRotation}),
                             c->m_shape.get());
    UseShape(body, &compound);
  }
  body.m_shapeDirty = false;
  // After UseShape, because inertia and the swept sphere are measured on the current shape.
  ApplySettings(body);
  // The frame may have moved within the object, so Bullet's pose is worked out again even if the
  // transform stood still.
  Teleport(body);
}

void PhysicsWorld::UseShape(Rigidbody& body, btCollisionShape* shape) {
  btRigidBody& rb = *body.m_body;
  // Setting the same shape again would throw away good contacts for nothing.
  if (rb.getCollisionShape() == shape) return;
  rb.setCollisionShape(shape);
  // Contacts cached for the old shape would outlive it.
  if (body.m_registered && rb.getBroadphaseHandle())
    m_bullet->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(rb.getBroadphaseHandle(),
                                                                        &m_bullet->dispatcher);
}

// Flags, gravity, constraints, mass and continuous collision settings.
void PhysicsWorld::ApplySettings(Rigidbody& body) {
  btRigidBody& rb = *body.m_body;
  const bool kinematic = body.m_isKinematic;
  int flags = rb.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  rb.setCollisionFlags(flags);
  rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  if (kinematic) {
    rb.forceActivationState(DISABLE_DEACTIVATION);
  } else if (rb.getActivationState() == DISABLE_DEACTIVATION) {
    rb.forceActivationState(ACTIVE_TAG);
  }
  rb.setLinearFactor(ToBt(body.linearFactor()));
  rb.setAngularFactor(ToBt(body.angularFactor()));
  // A body that cannot turn (a runner) has no gyroscopic term to compute.
  const int gyroscopic = BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
  rb.setFlags(body.angularFactor() == glm::vec3(0) ? rb.getFlags() & ~gyroscopic : rb.getFlags() | gyroscopic);

  btCollisionShape& shape = *rb.getCollisionShape();
  const bool hasShape = &shape != body.m_shape.get() || body.m_shape->getNumChildShapes() > 0;
  btVector3 inertia(0.1f, 0.1f, 0.1f);
  if (hasShape) shape.calculateLocalInertia(body.m_mass, inertia);
  rb.setMassProps(kinematic ? 0 : body.m_mass, kinematic ? btVector3(0, 0, 0) : inertia);
  rb.updateInertiaTensor();
  rb.setGravity(ToBt(body.m_useGravity && !kinematic ? m_gravity : glm::vec3(0)));

  // Continuous collision: a sphere about as thick as the body is swept along
  // any step longer than that thickness.
  float radius = 0;
  if (hasShape) {
    btVector3 min, max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    const btVector3 size = max - min;
    radius = 0.5f * std::min(size.x(), std::min(size.y(), size.z()));
  }
  rb.setCcdMotionThreshold(radius);
  rb.setCcdSweptSphereRadius(radius);
  if (!kinematic) rb.activate(true);
}

// Puts the body where its transform is, as a jump and not as motion.
void PhysicsWorld::Teleport(Rigidbody& body) {
  btRigidBody& rb = *body.m_body;
  // Bullet's pose is the transform's pose followed by the frame offset that Rebuild chose;
  // WriteBack undoes the same product.
  const btTransform pose = ToBt(PoseOf(body.transform()) * Pose{body.m_framePosition, body.m_frameRotation});
  rb.setWorldTransform(pose);
  // The start of the move is set as well, so Bullet derives no speed from the jump.
  rb.setInterpolationWorldTransform(pose);
  // Refreshed at once, because a query may follow before the next step.
  m_bullet->world.updateSingleAabb(&rb);
  if (!body.m_isKinematic) rb.activate(true);
  body.m_syncedPoseVersion = body.transform().poseVersion();
}

void PhysicsWorld::SyncTransforms() {
  for (Collider* c : m_colliders) {
    if (c->m_placement == Collider::Placement::None) {
      Place(*c);
      continue;
    }
    const uint64_t version = c->transform().poseVersion();
    if (version == c->m_syncedPoseVersion) continue;
    c->m_syncedPoseVersion = version;
    // Reparenting may change its body, scaling its shape.
    const bool reparented = c->m_checkedHierarchy != Transform::hierarchyVersion();
    c->m_checkedHierarchy = Transform::hierarchyVersion();
    if ((reparented && c->attachedRigidbody() != c->m_body) ||
        glm::abs(c->transform().lossyScale()) != c->m_shapeScale) {
      Unplace(*c);
      Place(*c);
    } else if (c->m_placement == Collider::Placement::Standalone) {
      MoveStandalone(*c);
    } else {
      const Pose local = PoseOf(c->m_body->transform()).Inverse() * ColliderPose(*c);
      if (!SamePose(local.position, local.rotation, c->m_bodyLocalPosition, c->m_bodyLocalRotation))
        c->m_body->m_shapeDirty = true;
    }
  }
  for (Rigidbody* body : m_bodies) {
    if (body->m_shapeDirty)
      Rebuild(*body);
    else if (body->transform().poseVersion() != body->m_syncedPoseVersion)
      Teleport(*body);
  }
}

// ---- stepping --------------------------------------------------------------------

void PhysicsWorld::ApplyPendingMotion(Rigidbody& body) {
  btRigidBody& rb = *body.m_body;
  if (body.m_pendingVelocityChange != glm::vec3(0)) {
    // Scaling by the linear factor drops the change along locked axes.
    rb.setLinearVelocity(rb.getLinearVelocity() + ToBt(body.m_pendingVelocityChange * body.linearFactor()));
    rb.activate(true);
    body.m_pendingVelocityChange = glm::vec3(0);
  }
  // Noted before the step, so a body that falls asleep during it still gets its last pose written.
  body.m_writeBack = !body.m_isKinematic && rb.isActive();
  if (!body.m_movePosition && !body.m_moveRotation) return;
  const Pose current = PoseOf(body.transform());
  // Whichever of position and rotation was not requested stays as the transform has it.
  const Pose target{body.m_movePosition.value_or(current.position), body.m_moveRotation.value_or(current.rotation)};
  const btTransform pose = ToBt(target * Pose{body.m_framePosition, body.m_frameRotation});
  rb.setWorldTransform(pose);
  // A kinematic body keeps its previous pose as the start of the move, so the
  // step sees it as motion.
  if (!body.m_isKinematic) {
    rb.setInterpolationWorldTransform(pose);
    rb.activate(true);
  }
  // Moves the box with the pose, so the coming step finds pairs at the target.
  m_bullet->world.updateSingleAabb(&rb);
  body.m_movePosition.reset();
  body.m_moveRotation.reset();
  // The transform was not touched here, so even a kinematic body has to be written back after the
  // step.
  body.m_writeBack = true;
}

void PhysicsWorld::WriteBack(Rigidbody& body) {
  const btRigidBody& rb = *body.m_body;
  if (!body.m_writeBack && !(rb.isActive() && !body.m_isKinematic)) return;
  body.m_writeBack = false;
  const Pose bodyPose = bullet::ToPose(rb.getWorldTransform());
  const Pose pose = bodyPose * Pose{body.m_framePosition, body.m_frameRotation}.Inverse();
  body.transform().SetPositionAndRotation(pose.position, pose.rotation);
  body.m_syncedPoseVersion = body.transform().poseVersion();
  for (Collider* c : body.m_colliders) {
    if (c->m_placement == Collider::Placement::Standalone) {
      c->m_object->setWorldTransform(ToBt(ColliderPose(*c)));
      m_bullet->world.updateSingleAabb(c->m_object.get());
    }
    c->m_syncedPoseVersion = c->transform().poseVersion();
  }
}

void PhysicsWorld::Step(float deltaTime) {
  SyncTransforms();
  for (Rigidbody* body : m_bodies) ApplyPendingMotion(*body);
  m_bullet->world.stepSimulation(deltaTime, 0, deltaTime);
  for (Rigidbody* body : m_bodies) WriteBack(*body);
  // Boxes of the bodies the step moved, for the trigger tests and the frame's
  // queries (kinematic and static ones do not move in a step: their boxes
  // were brought up to date when they were moved).
  for (Rigidbody* body : m_bodies)
    if (!body->m_isKinematic && body->m_body->isActive()) m_bullet->world.updateSingleAabb(body->m_body.get());
  FindTriggerPairs();
  DeliverTriggerEvents();
}

// ---- triggers --------------------------------------------------------------------

void PhysicsWorld::FindTriggerPairs() {
  // A static trigger pairs only with bodies and the triggers on them, so it
  // tries those few directly, with the box test the broadphase would apply
  // to their leaves; a trigger on a body asks the broadphase, and skips its
  // own body, which never pairs with it.
  m_movers.clear();
  for (Rigidbody* body : m_bodies) m_movers.push_back(body->m_body.get());
  for (Collider* c : m_colliders)
    if (c->m_isTrigger && c->m_placement == Collider::Placement::Standalone && c->m_body)
      m_movers.push_back(c->m_object.get());

  m_current.clear();
  m_nextTests.clear();
  for (Collider* c : m_colliders) {
    if (!c->m_isTrigger || c->m_placement != Collider::Placement::Standalone || Excluded(*c)) continue;
    btCollisionObject& trigger = *c->m_object;
    btVector3 min, max;
    trigger.getCollisionShape()->getAabb(trigger.getWorldTransform(), min, max);
    m_candidates.clear();
    if (c->m_body) {
      Candidates collect(trigger, kSolidGroups | kTriggerGroups, m_candidates);
      m_bullet->broadphase.aabbTest(min, max, collect);
      std::erase_if(m_candidates, [&](const btCollisionObject* object) {
        const Collider* standalone = ColliderOf(object->getCollisionShape());
        return object == c->m_body->m_body.get() || (standalone && standalone->m_body == c->m_body);
      });
    } else {
      const btDbvtVolume box = btDbvtVolume::FromMM(min, max);
      for (btCollisionObject* mover : m_movers)
        if (Intersect(static_cast<const btDbvtProxy*>(mover->getBroadphaseHandle())->leaf->volume, box))
          m_candidates.push_back(mover);
    }
    for (btCollisionObject* object : m_candidates) {
      TriggerTest& test = m_nextTests.emplace_back();
      test.trigger = &trigger;
      test.other = object;
      const auto kept = std::lower_bound(m_tests.begin(), m_tests.end(), test);
      const bool known = kept != m_tests.end() && kept->trigger == &trigger && kept->other == object;
      if (known && kept->shapeVersion == m_shapeVersion && kept->triggerPose == trigger.getWorldTransform() &&
          kept->otherPose == object->getWorldTransform()) {
        test = std::move(*kept);
      } else {
        if (known) test.touching = std::move(kept->touching);  // its storage, for a steady frame without allocations
        test.touching.clear();
        test.triggerPose = trigger.getWorldTransform();
        test.otherPose = object->getWorldTransform();
        test.shapeVersion = m_shapeVersion;
        bullet::CollectOverlaps(*trigger.getCollisionShape(), trigger.getWorldTransform(), *object, test.touching);
      }
      for (Collider* other : test.touching) {
        if (other == c || Excluded(*other)) continue;
        if (!c->m_body && !other->m_body) continue;
        if (c->m_body && c->m_body == other->m_body) continue;
        Collider* first = c->m_order < other->m_order ? c : other;
        Collider* second = first == c ? other : c;
        m_current.push_back({first->m_order, second->m_order, first, second});
      }
    }
  }
  std::sort(m_nextTests.begin(), m_nextTests.end());
  std::swap(m_tests, m_nextTests);
  std::sort(m_current.begin(), m_current.end());
  m_current.erase(std::unique(m_current.begin(), m_current.end()), m_current.end());
}

// Compares the last step's pairs with the current ones. Known {(1,2), (1,5)} against current
// {(1,5), (3,4)} gives an exit for (1,2), then an enter for (3,4); (1,5) raises nothing.
void PhysicsWorld::DeliverTriggerEvents() {
  struct Event {
    // Behaviours run between events and may destroy a collider, so events hold Refs, which are
    // checked again, and not plain pointers.
    Ref<Collider> a, b;
    bool enter;
  };
  std::vector<Event> events;
  std::vector<Pair> changed;
  std::set_difference(m_overlaps.begin(), m_overlaps.end(), m_current.begin(), m_current.end(),
                      std::back_inserter(changed));
  // A pair that ended because a collider is marked for destruction is dropped without an exit
  // event.
  for (const Pair& p : changed)
    if (!Excluded(*p.a) && !Excluded(*p.b)) events.push_back({p.a, p.b, false});
  changed.clear();
  std::set_difference(m_current.begin(), m_current.end(), m_overlaps.begin(), m_overlaps.end(),
                      std::back_inserter(changed));
  for (const Pair& p : changed) events.push_back({p.a, p.b, true});
  // Before any behaviour runs, so that a collider disabled from a handler is erased from the set
  // the next step compares against.
  std::swap(m_overlaps, m_current);
  if (events.empty()) return;

  // Behaviours may disable, move or destroy colliders from here on.
  for (const Event& e : events) {
    Collider* a = e.a.get();
    Collider* b = e.b.get();
    // An earlier event's handler may have destroyed or disabled either collider.
    if (!a || !b || !a->m_registered || !b->m_registered) continue;
    Notify(*a, *b, e.enter);
    // Checked once more, because the first Notify may have removed one of the two.
    if (e.a.get() && e.b.get() && a->m_registered && b->m_registered) Notify(*b, *a, e.enter);
  }
}

void PhysicsWorld::Notify(Collider& self, Collider& other, bool enter) {
  std::vector<Ref<Behaviour>> receivers;
  auto collect = [&](GameObject& object) {
    if (object.IsMarkedForDestroy()) return;
    for (const auto& c : object.components())
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !c->IsMarkedForDestroy()) receivers.emplace_back(b);
  };
  collect(self.gameObject());
  // The body it was placed in at this step's start (a pair needs both placed).
  if (Rigidbody* body = self.m_body; body && &body->gameObject() != &self.gameObject()) collect(body->gameObject());
  const Ref<Collider> otherRef(other);
  for (const Ref<Behaviour>& ref : receivers) {
    Behaviour* b = ref.get();
    Collider* o = otherRef.get();
    if (!b || !o || b->gameObject().IsMarkedForDestroy()) continue;
    m_runtime.Guarded(enter ? "OnTriggerEnter" : "OnTriggerExit", b,
                      [&] { enter ? b->OnTriggerEnter(*o) : b->OnTriggerExit(*o); });
  }
}

// ---- queries ---------------------------------------------------------------------

bool PhysicsWorld::HitsTriggers(QueryTriggerInteraction triggers) const {
  return triggers == QueryTriggerInteraction::Collide ||
         (triggers == QueryTriggerInteraction::UseGlobal && m_queriesHitTriggers);
}

void PhysicsWorld::CollectRayHits(const Ray& ray, float maxDistance, uint32_t layerMask,
                                  QueryTriggerInteraction triggers) {
  m_rayHits.clear();
  const float length = std::min(maxDistance, Physics::kMaxQueryDistance);
  const float directionLength = glm::length(ray.direction);
  if (!(length > 0) || !(directionLength > 0)) return;
  SyncTransforms();
  const glm::vec3 direction = ray.direction / directionLength;
  const btVector3 from = ToBt(ray.origin), to = ToBt(ray.origin + direction * length);

  struct Collector : btCollisionWorld::RayResultCallback {
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return (proxy->m_collisionFilterGroup & m_collisionFilterMask) != 0;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
      const btCollisionObject* object = result.m_collisionObject;
      const btCollisionShape* shape = object->getCollisionShape();
      if (shape->isCompound() && result.m_localShapeInfo)
        shape = static_cast<const btCompoundShape*>(shape)->getChildShape(result.m_localShapeInfo->m_triangleIndex);
      Collider* c = ColliderOf(shape);
      // A hit at the very start is the ray leaving a collider it began inside.
      if (!c || Excluded(*c) || !InLayers(*c, layerMask) || result.m_hitFraction <= 0) return m_closestHitFraction;
      const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                  : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
      hits.push_back({c, origin + direction * (length * result.m_hitFraction), glm::normalize(ToGlm(normal)),
                      length * result.m_hitFraction});
      return m_closestHitFraction;
    }
    std::vector<RaycastHit>& hits;
    uint32_t layerMask;
    glm::vec3 origin, direction;
    float length;
    Collector(std::vector<RaycastHit>& into, uint32_t mask, glm::vec3 start, glm::vec3 unit, float range)
        : hits(into), layerMask(mask), origin(start), direction(unit), length(range) {}
  } collector(m_rayHits, layerMask, ray.origin, direction, length);
  collector.m_collisionFilterMask = kSolidGroups | (HitsTriggers(triggers) ? kTriggerGroups : 0);
  m_bullet->world.rayTest(from, to, collector);

  // Nearest first, one hit per collider.
  std::sort(m_rayHits.begin(), m_rayHits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.collider->m_order < b.collider->m_order;
  });
  std::vector<Collider*> seen;
  std::erase_if(m_rayHits, [&](const RaycastHit& hit) {
    if (std::find(seen.begin(), seen.end(), hit.collider) != seen.end()) return true;
    seen.push_back(hit.collider);
    return false;
  });
}

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers,
                           RaycastHit* hit) {
  CollectRayHits(ray, maxDistance, layerMask, triggers);
  if (m_rayHits.empty()) return false;
  // On a miss the caller's hit is left as it was.
  if (hit) *hit = m_rayHits.front();
  return true;
}

int PhysicsWorld::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, uint32_t layerMask,
                                  QueryTriggerInteraction triggers) {
  CollectRayHits(ray, maxDistance, layerMask, triggers);
  // When the span is too small the farthest hits are the ones left out.
  const std::size_t count = std::min(hits.size(), m_rayHits.size());
  std::copy_n(m_rayHits.begin(), count, hits.begin());
  return static_cast<int>(count);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, uint32_t layerMask,
                                                   QueryTriggerInteraction triggers) {
  std::vector<Collider*> found;
  if (!(radius >= 0)) return found;
  SyncTransforms();
  btSphereShape sphere(std::max(radius, bullet::kMinimumExtent));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));

  // The overlap test only runs for objects the sphere's surface may cut: a
  // box beyond the radius is out, and a single collider whose box lies
  // inside the sphere is in.
  const float r = sphere.getRadius();
  btVector3 min, max;
  sphere.getAabb(probe.getWorldTransform(), min, max);
  std::vector<btCollisionObject*> candidates;
  Candidates collect(probe, kSolidGroups | (HitsTriggers(triggers) ? kTriggerGroups : 0), candidates);
  m_bullet->broadphase.aabbTest(min, max, collect);
  for (btCollisionObject* object : candidates) {
    const btBroadphaseProxy& proxy = *object->getBroadphaseHandle();
    const glm::vec3 boxMin = ToGlm(proxy.m_aabbMin), boxMax = ToGlm(proxy.m_aabbMax);
    if (glm::distance(glm::clamp(center, boxMin, boxMax), center) > r) continue;
    Collider* single = ColliderOf(object->getCollisionShape());
    if (single && (Excluded(*single) || !InLayers(*single, layerMask))) continue;
    const glm::vec3 farthest = glm::max(glm::abs(boxMin - center), glm::abs(boxMax - center));
    if (single && glm::length(farthest) <= r) {
      found.push_back(single);
      continue;
    }
    const std::size_t first = found.size();
    bullet::CollectOverlaps(sphere, probe.getWorldTransform(), *object, found);
    found.erase(std::remove_if(found.begin() + static_cast<std::ptrdiff_t>(first), found.end(),
                               [&](const Collider* c) { return Excluded(*c) || !InLayers(*c, layerMask); }),
                found.end());
  }

  std::sort(found.begin(), found.end(), [](const Collider* a, const Collider* b) { return a->m_order < b->m_order; });
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

}  // namespace engine
