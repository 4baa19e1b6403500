/*
 * Drives the real camera from a LateUpdate hook that is added on enable and removed on disable. A
 * step refreshes the enabled virtual cameras' shots, asks the registry for the best one, starts or
 * advances a blend, and writes the result to the transform and Camera. The picture a blend starts
 * from is read back from those same two.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/camera/VirtualCameraRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

CameraShot Mix(const CameraShot& from, const CameraShot& to, float weight) {
  CameraShot mixed{glm::mix(from.position, to.position, weight), glm::slerp(from.rotation, to.rotation, weight),
                   to.lens};
  // Lenses are interpolated when both shots have one; otherwise the new shot's is taken whole, and
  // if that is empty Show leaves the Camera's lens alone.
  if (from.lens && to.lens)
    mixed.lens = CameraLens{glm::mix(from.lens->fieldOfView, to.lens->fieldOfView, weight),
                            glm::mix(from.lens->orthographicSize, to.lens->orthographicSize, weight)};
  return mixed;
}

}  // namespace

void CameraBrain::OnEnable() {
  m_hook = Runtime::Current().AddHook(FramePhase::LateUpdate, [this] { Step(); });
}

void CameraBrain::OnDisable() {
  Runtime::Current().RemoveHook(m_hook);
  m_hook = 0;
}

CameraShot CameraBrain::Shown() const {
  CameraShot shown{transform().position(), transform().rotation(), std::nullopt};
  if (const Camera* camera = GetComponent<Camera>())
    shown.lens = CameraLens{camera->fieldOfView(), camera->orthographicSize()};
  return shown;
}

void CameraBrain::Show(const CameraShot& shot) {
  transform().SetPositionAndRotation(shot.position, shot.rotation);
  if (Camera* camera = GetComponent<Camera>(); camera && shot.lens) {
    camera->SetFieldOfView(shot.lens->fieldOfView);
    camera->SetOrthographicSize(shot.lens->orthographicSize);
  }
}

void CameraBrain::Step() {
  const double deltaTime = Runtime::Current().deltaTime();
  auto& registry = Runtime::Current().Subsystem<VirtualCameraRegistry>();
  for (VirtualCamera* camera : registry.cameras())
    if (camera->isActiveAndEnabled()) camera->UpdateShot(static_cast<float>(deltaTime));

  VirtualCamera* best = registry.Best();
  // Forgetting the live camera means the next one to appear has no predecessor, so it is shown at
  // once.
  if (!best) {
    m_live = {};
    m_blend.reset();
    return;
  }
  if (best != m_live.get()) {
    const CameraBlend curve = best->blendIn().value_or(defaultBlend);
    const VirtualCamera* previous = m_live.get();
    // Interrupting a running blend leaves from empty, so the new one starts at the picture held
    // now instead of jumping to the old camera's full shot.
    if (previous && !curve.isCut())
      m_blend = Blend{m_blend ? Ref<VirtualCamera>() : m_live, Shown(), curve, 0};
    else
      m_blend.reset();
    m_live = Ref<VirtualCamera>(best);
    onCameraActivated.Invoke(*best);
  } else if (m_blend) {
    m_blend->elapsed += deltaTime;
  }

  CameraShot shot = best->shot();
  // A stored curve has a time above 0, since cuts never start a blend, so dividing by it is sound.
  if (m_blend) {
    // A microsecond of tolerance: summed float frame times fall just short.
    const double t = m_blend->elapsed / m_blend->curve.time;
    if (m_blend->elapsed >= m_blend->curve.time - 1e-6) {
      m_blend.reset();
    } else {
      const VirtualCamera* from = m_blend->from.get();
      CameraShot start = from ? from->shot() : m_blend->picture;
      // Gives Mix a lens to start from when the old camera sets none.
      if (!start.lens) start.lens = m_blend->picture.lens;
      shot = Mix(start, shot, m_blend->curve.Evaluate(static_cast<float>(t)));
    }
  }
  Show(shot);
}

}  // namespace engine
