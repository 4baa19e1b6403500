#pragma once
// VirtualCameraRegistry: the enabled virtual cameras in the order they were
// activated (a runtime subsystem), which is how ties of priority are broken.
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Runtime;
class VirtualCamera;

class VirtualCameraRegistry {
 public:
  explicit VirtualCameraRegistry(Runtime&) {}

  // Puts the camera last (most recent); Remove takes it out.
  void Activate(VirtualCamera& camera);
  void Remove(VirtualCamera& camera);
  // Those that still exist, least recently activated first; valid until the
  // next call.
  const std::vector<VirtualCamera*>& cameras();
  // The highest priority, the most recent among equals; nullptr when none.
  VirtualCamera* Best();

 private:
  std::vector<Ref<VirtualCamera>> m_cameras;
  std::vector<VirtualCamera*> m_alive;  // kept: a frame's look-ups allocate nothing
};

}  // namespace engine
