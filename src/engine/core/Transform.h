#pragma once
// Transform: an object's place in the hierarchy and its pose. Every game
// object has exactly one, created with it; children are kept in sibling order.
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

class Transform final : public Component {
  ENGINE_COMPONENT(engine::Transform)

  Transform* parent() const { return m_parent; }
  Transform& root();
  // Moves this object under parent (nullptr: the root of its scene), appended
  // as the last child. With worldPositionStays the world pose is kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  bool IsChildOf(const Transform& ancestor) const;

  int childCount() const { return static_cast<int>(m_children.size()); }
  Transform& GetChild(int index) const;
  const std::vector<Transform*>& children() const { return m_children; }
  // A direct child by name ("a/b" walks down), or nullptr.
  Transform* Find(std::string_view name) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  glm::vec3 localPosition() const { return m_localPosition; }
  glm::quat localRotation() const { return m_localRotation; }
  glm::vec3 localScale() const { return m_localScale; }
  glm::vec3 localEulerAngles() const;
  void SetLocalPosition(glm::vec3 position);
  void SetLocalRotation(glm::quat rotation);
  void SetLocalScale(glm::vec3 scale);
  void SetLocalEulerAngles(glm::vec3 degrees);

  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 eulerAngles() const;
  glm::vec3 lossyScale() const;
  void SetPosition(glm::vec3 position);
  void SetRotation(glm::quat rotation);
  void SetEulerAngles(glm::vec3 degrees);
  void SetPositionAndRotation(glm::vec3 position, glm::quat rotation);

  glm::vec3 forward() const;
  glm::vec3 right() const;
  glm::vec3 up() const;
  void LookAt(glm::vec3 worldPosition, glm::vec3 worldUp = {0, 1, 0});
  void LookAt(const Transform& target, glm::vec3 worldUp = {0, 1, 0}) { LookAt(target.position(), worldUp); }
  void Translate(glm::vec3 worldDelta) { SetPosition(position() + worldDelta); }

  const glm::mat4& localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
  glm::vec3 TransformPoint(glm::vec3 local) const;
  glm::vec3 InverseTransformPoint(glm::vec3 world) const;
  glm::vec3 TransformDirection(glm::vec3 local) const { return rotation() * local; }
  glm::vec3 InverseTransformDirection(glm::vec3 world) const { return glm::inverse(rotation()) * world; }

  // Raised (by number) whenever the world pose of this transform may have
  // changed; physics uses it to keep static and kinematic bodies in place.
  uint64_t poseVersion() const { return m_poseVersion; }
  // Raised (by number) whenever any transform changes parent; lets a cache of
  // what lies above an object (such as a collider's body) skip its search.
  static uint64_t hierarchyVersion();

 private:
  friend class GameObject;
  friend class Runtime;
  void MarkDirty();
  void DetachFromParent();

  Transform* m_parent = nullptr;
  std::vector<Transform*> m_children;
  glm::vec3 m_localPosition{0};
  glm::quat m_localRotation{1, 0, 0, 0};
  glm::vec3 m_localScale{1};
  mutable glm::mat4 m_world{1};
  mutable bool m_dirty = true;
  uint64_t m_poseVersion = 0;
};

}  // namespace engine
