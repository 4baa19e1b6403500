/*
 * Keeps an object's local pose and its links to parent and children, and derives world poses on
 * demand. Local setters store a value and call MarkDirty, which flags the whole subtree;
 * localToWorldMatrix later rebuilds flagged matrices, parents first. World setters convert into
 * the parent's space and go through the local ones. Parentless transforms are ordered by the
 * scene's root list instead, so hierarchy edits branch on m_parent.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// Returns the live child list when there is a parent, otherwise a copy of the scene's roots held
// in rootsScratch, which must outlive the result. Editing that copy does not reorder the scene.
std::vector<Transform*>& Siblings(Transform& t, std::vector<Transform*>& rootsScratch) {
  if (t.parent()) return const_cast<std::vector<Transform*>&>(t.parent()->children());
  rootsScratch.clear();
  for (GameObject* root : t.gameObject().scene().roots()) rootsScratch.push_back(&root->transform());
  return rootsScratch;
}

}  // namespace

Transform& Transform::root() {
  Transform* t = this;
  while (t->m_parent) t = t->m_parent;
  return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->m_parent)
    if (t == &ancestor) return true;
  return false;
}

// Leaves m_parent pointing at the old parent; the caller must overwrite it, as SetParent does.
void Transform::DetachFromParent() {
  if (m_parent) {
    std::erase(m_parent->m_children, this);
  } else {
    gameObject().scene().RemoveRoot(gameObject());
  }
}

namespace {
// Shared by all transforms. SetParent raises it; reordering siblings does not.
uint64_t g_hierarchyVersion = 0;
}  // namespace

uint64_t Transform::hierarchyVersion() { return g_hierarchyVersion; }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == m_parent) return;
  // IsChildOf counts a transform as its own child, so this rejects self-parenting too. A cycle
  // would keep root() and MarkDirty from ever ending.
  if (parent && parent->IsChildOf(*this))
    throw std::logic_error("cannot parent '" + gameObject().name() + "' under its own descendant '" +
                           parent->gameObject().name() + "'");
  // These depend on the parent chain, so they must be read before m_parent changes.
  const glm::vec3 worldPosition = position();
  const glm::quat worldRotation = rotation();
  const glm::vec3 worldScale = lossyScale();

  DetachFromParent();
  m_parent = parent;
  ++g_hierarchyVersion;
  if (parent) {
    parent->m_children.push_back(this);
    if (&parent->gameObject().scene() != &gameObject().scene()) gameObject().MoveToScene(parent->gameObject().scene());
  } else {
    gameObject().scene().AddRoot(gameObject());
  }
  // Needed even when no setter follows: the same local pose now gives another world pose.
  MarkDirty();
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1);
    // Divides by the parent's magnitude, then restores its sign: world 6 under parent -2 gives 6 /
    // 2 * -1 = -3, and -3 * -2 is 6 again. A zero parent axis gives local 0, since sign(0) is 0.
    SetLocalScale(worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-9f)) * glm::sign(parentScale));
  }
  gameObject().RefreshActivation();
}

Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount())
    throw std::out_of_range("'" + gameObject().name() + "' has no child at index " + std::to_string(index));
  return *m_children[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view name) const {
  const auto slash = name.find('/');
  const std::string_view head = name.substr(0, slash);
  for (Transform* child : m_children) {
    if (child->gameObject().name() != head) continue;
    if (slash == std::string_view::npos) return child;
    // A miss goes on to the next child of the same name: with two children "a", "a/b" succeeds
    // even if only the second has a "b".
    if (Transform* found = child->Find(name.substr(slash + 1))) return found;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  std::vector<Transform*> scratch;
  auto& siblings = Siblings(const_cast<Transform&>(*this), scratch);
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!m_parent) {
    gameObject().scene().MoveRoot(gameObject(), index);
    return;
  }
  auto& siblings = m_parent->m_children;
  // Erasing first makes index the final position: moving A to 2 in [A, B, C] leaves [B, C], then
  // gives [B, C, A].
  std::erase(siblings, this);
  const auto clamped = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(clamped), this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Recurses even into children already dirty, because their poseVersion must rise with every
// change.
void Transform::MarkDirty() {
  ++m_poseVersion;
  m_dirty = true;
  for (Transform* child : m_children) child->MarkDirty();
}

const glm::mat4& Transform::localToWorldMatrix() const {
  if (m_dirty) {
    glm::mat4 local = glm::mat4_cast(m_localRotation);
    // Scaling the rotation's columns means a point is scaled first, then rotated, then moved.
    local[0] *= m_localScale.x;
    local[1] *= m_localScale.y;
    local[2] *= m_localScale.z;
    local[3] = glm::vec4(m_localPosition, 1);
    m_world = m_parent ? m_parent->localToWorldMatrix() * local : local;
    m_dirty = false;
  }
  return m_world;
}

void Transform::SetLocalPosition(glm::vec3 position) {
  m_localPosition = position;
  MarkDirty();
}
void Transform::SetLocalRotation(glm::quat rotation) {
  m_localRotation = glm::normalize(rotation);
  MarkDirty();
}
void Transform::SetLocalScale(glm::vec3 scale) {
  m_localScale = scale;
  MarkDirty();
}
glm::vec3 Transform::localEulerAngles() const { return math::EulerAngles(m_localRotation); }
void Transform::SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(math::Euler(degrees)); }

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }
glm::quat Transform::rotation() const {
  return m_parent ? glm::normalize(m_parent->rotation() * m_localRotation) : m_localRotation;
}
glm::vec3 Transform::eulerAngles() const { return math::EulerAngles(rotation()); }
// Multiplies per axis and ignores rotation, so it cannot express the skew of a rotated child under
// an unevenly scaled parent.
glm::vec3 Transform::lossyScale() const { return m_parent ? m_parent->lossyScale() * m_localScale : m_localScale; }

void Transform::SetPosition(glm::vec3 position) {
  SetLocalPosition(m_parent ? glm::vec3(glm::inverse(m_parent->localToWorldMatrix()) * glm::vec4(position, 1))
                            : position);
}
void Transform::SetRotation(glm::quat rotation) {
  SetLocalRotation(m_parent ? glm::inverse(m_parent->rotation()) * rotation : rotation);
}
void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(math::Euler(degrees)); }
void Transform::SetPositionAndRotation(glm::vec3 position, glm::quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

glm::vec3 Transform::forward() const { return rotation() * math::kForward; }
glm::vec3 Transform::right() const { return rotation() * math::kRight; }
glm::vec3 Transform::up() const { return rotation() * math::kUp; }

void Transform::LookAt(glm::vec3 worldPosition, glm::vec3 worldUp) {
  const glm::vec3 direction = worldPosition - position();
  // Within 1e-6 units there is no usable direction, so the rotation stays as it was.
  if (glm::dot(direction, direction) < 1e-12f) return;
  SetRotation(math::LookRotation(direction, worldUp));
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1));
}
glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1));
}

}  // namespace engine
