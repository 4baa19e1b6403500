#pragma once
// Behaviour: a component with an enabled flag and the game's lifecycle hooks.
//
// Lifecycle (see DESIGN.md section 4):
// - Awake, then OnEnable, run when the behaviour is added to an object that is
//   active in the hierarchy (inside AddComponent), or when the object first
//   becomes active. Builders that need every component of a tree to exist
//   before any Awake build the tree inactive and activate its root at the end.
// - Start runs once, in the frame's start phase, before the behaviour's first
//   fixed step or update, and only while it is enabled and active.
// - OnDisable when it is disabled, its object deactivated or destroyed; then
//   OnDestroy when its object is really destroyed (only if it was awake).
// - FixedUpdate, Update and LateUpdate: override the ones you need and do not
//   call the base versions; a behaviour whose base version runs leaves that
//   phase for good, which keeps idle behaviours free.
// - Routines run on the behaviour; deactivating or destroying its object stops
//   them, disabling the behaviour does not.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  bool enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Runs the routine's first step at once; the rest at its resumption points.
  // Fails (error logged, empty handle) on an inactive object.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // Trigger contacts, delivered by the physics module (also to disabled behaviours).
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() { m_phases &= ~kFixedUpdatePhase; }
  virtual void Update() { m_phases &= ~kUpdatePhase; }
  virtual void LateUpdate() { m_phases &= ~kLateUpdatePhase; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Runtime;
  friend class GameObject;
  static constexpr uint8_t kFixedUpdatePhase = 1, kUpdatePhase = 2, kLateUpdatePhase = 4;

  bool m_enabled = true;
  bool m_awake = false;           // Awake has run
  bool m_enableNotified = false;  // OnEnable ran without a matching OnDisable
  bool m_started = false;
  bool m_startQueued = false;  // in the runtime's start queue
  uint64_t m_creationOrder = 0;
  uint8_t m_phases = kFixedUpdatePhase | kUpdatePhase | kLateUpdatePhase;
  std::vector<std::weak_ptr<RoutineState>> m_routines;
};

}  // namespace engine
