#pragma once
// VirtualCamera: one shot the real camera can take (the intro pair, the camera
// that follows the player, the look at the hunter...). The CameraBrain on the
// real camera shows the live one: among the enabled virtual cameras on active
// objects, the highest priority wins, and among equal priorities the one
// activated (enabled) most recently; Prioritize() makes one the most recent.
//
// Each frame the brain moves the virtual camera's own transform to its shot:
// - with a follow target, to the target's position plus followOffset, read in
//   world axes (WorldSpace) or turned with the target's heading
//   (LockToTargetWithWorldUp, the default). followDamping gives, per world axis, the
//   seconds to cover 99% of a step of the target (0: no lag); a camera that
//   has just been enabled starts on its spot;
// - with a follow target and a pull-in, moved where the pull-in puts it (in
//   front of a wall or furniture its spot lies in, say); damping applies to
//   the spot, never to the pull-in, so the camera is never seen inside;
// - with a look-at target, turned to look straight at it, world up kept;
// - without targets it keeps the pose given to its transform.
// A lens, when set, is given to the real camera too; blendIn, when set,
// replaces the brain's default blend for blends to this camera.
#include <functional>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/camera/CameraBlend.h"
#include "engine/camera/CameraShot.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

enum class FollowBinding { WorldSpace, LockToTargetWithWorldUp };

class VirtualCamera final : public Behaviour {
  ENGINE_COMPONENT(engine::VirtualCamera)

  static constexpr int kDefaultPriority = 10;
  static constexpr glm::vec3 kDefaultFollowOffset{0, 0, -10};

  int priority() const { return m_priority; }
  void SetPriority(int priority) { m_priority = priority; }
  // Wins over the other enabled cameras of its priority.
  void Prioritize();

  Transform* follow() const { return m_follow.get(); }
  void SetFollow(Transform* target) { m_follow = Ref<Transform>(target); }
  Transform* lookAt() const { return m_lookAt.get(); }
  void SetLookAt(Transform* target) { m_lookAt = Ref<Transform>(target); }

  glm::vec3 followOffset() const { return m_followOffset; }
  void SetFollowOffset(glm::vec3 offset) { m_followOffset = offset; }
  FollowBinding binding() const { return m_binding; }
  void SetBinding(FollowBinding binding) { m_binding = binding; }
  glm::vec3 followDamping() const { return m_damping; }
  // Seconds per axis; negative values throw.
  void SetFollowDamping(glm::vec3 seconds);

  // Given the follow target's position and the camera's spot, where the
  // camera goes; empty: the spot itself.
  using PullIn = std::function<glm::vec3(glm::vec3 target, glm::vec3 spot)>;
  void SetPullIn(PullIn pullIn) { m_pullIn = std::move(pullIn); }

  const std::optional<CameraLens>& lens() const { return m_lens; }
  void SetLens(std::optional<CameraLens> lens) { m_lens = lens; }
  const std::optional<CameraBlend>& blendIn() const { return m_blendIn; }
  void SetBlendIn(std::optional<CameraBlend> blend) { m_blendIn = blend; }

  // The shot as it stands: the transform's pose and the lens.
  CameraShot shot() const;
  // Moves the transform to this frame's shot (see above); the brain calls it.
  void UpdateShot(float deltaTime);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  glm::vec3 FollowPosition(const Transform& target) const;

  int m_priority = kDefaultPriority;
  Ref<Transform> m_follow, m_lookAt;
  glm::vec3 m_followOffset = kDefaultFollowOffset;
  FollowBinding m_binding = FollowBinding::LockToTargetWithWorldUp;
  glm::vec3 m_damping{1, 1, 1};
  std::optional<CameraLens> m_lens;
  std::optional<CameraBlend> m_blendIn;
  PullIn m_pullIn;
  glm::vec3 m_spot{0};    // the followed spot, before any pull-in
  bool m_placed = false;  // has followed since it was enabled, so damping applies
};

}  // namespace engine
