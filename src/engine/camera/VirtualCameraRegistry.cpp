/*
 * Keeps the activation order as the order of a vector of Refs, so that a single pass can settle
 * both priority and recency.
 */
#include "engine/camera/VirtualCameraRegistry.h"

#include <algorithm>

#include "engine/camera/VirtualCamera.h"

namespace engine {

void VirtualCameraRegistry::Activate(VirtualCamera& camera) {
  // Removing first prevents a duplicate entry and moves a camera that is already listed to the
  // end.
  Remove(camera);
  m_cameras.emplace_back(&camera);
}

void VirtualCameraRegistry::Remove(VirtualCamera& camera) {
  std::erase_if(m_cameras, [&](const Ref<VirtualCamera>& c) { return !c || c.get() == &camera; });
}

const std::vector<VirtualCamera*>& VirtualCameraRegistry::cameras() {
  std::erase_if(m_cameras, [](const Ref<VirtualCamera>& c) { return !c; });
  m_alive.clear();
  for (const Ref<VirtualCamera>& camera : m_cameras) m_alive.push_back(camera.get());
  return m_alive;
}

VirtualCamera* VirtualCameraRegistry::Best() {
  VirtualCamera* best = nullptr;
  for (const Ref<VirtualCamera>& ref : m_cameras) {
    VirtualCamera* camera = ref.get();
    // With >= a later entry wins a tie: priorities 10, 12, 12 give the third.
    if (camera && camera->isActiveAndEnabled() && (!best || camera->priority() >= best->priority())) best = camera;
  }
  return best;
}

}  // namespace engine
