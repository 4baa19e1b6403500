/*
 * Keeps the virtual cameras in a list whose order is the order of activation, and drops references
 * to destroyed ones as it goes.
 */
#include "engine/camera/VirtualCameraRegistry.h"

#include <algorithm>

#include "engine/camera/VirtualCamera.h"

namespace engine {

void VirtualCameraRegistry::Activate(VirtualCamera& camera) {
  // Removing first avoids a duplicate and moves an already listed camera to the end.
  Remove(camera);
  m_cameras.emplace_back(&camera);
}

void VirtualCameraRegistry::Remove(VirtualCamera& camera) {
  std::erase_if(m_cameras, [&](const Ref<VirtualCamera>& c) { return !c || c.get() == &camera; });
}

std::vector<VirtualCamera*> VirtualCameraRegistry::cameras() {
  std::erase_if(m_cameras, [](const Ref<VirtualCamera>& c) { return !c; });
  std::vector<VirtualCamera*> alive;
  for (const Ref<VirtualCamera>& camera : m_cameras) alive.push_back(camera.get());
  return alive;
}

VirtualCamera* VirtualCameraRegistry::Best() {
  VirtualCamera* best = nullptr;
  // On equal priority the later entry replaces the earlier: priorities 10, 20, 20 pick the third.
  for (VirtualCamera* camera : cameras())
    if (camera->isActiveAndEnabled() && (!best || camera->priority() >= best->priority())) best = camera;
  return best;
}

}  // namespace engine
