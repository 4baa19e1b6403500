#pragma once
// CameraBrain: sits on the real camera and shows the live VirtualCamera (see
// there for which one is live). Every frame, after LateUpdate (so after the
// game has moved its targets), it updates the enabled virtual cameras' shots,
// picks the live one and moves its object's transform (and its Camera's lens,
// when the shot has one) to that shot.
//
// When another camera goes live the brain blends from what was shown to the
// new shot over the new camera's blendIn, or defaultBlend (ease in-out, 2 s):
// position linearly, rotation spherically, lens linearly. The old camera's
// shot is read as it goes on (it is frozen once that camera is disabled); a
// blend interrupted by a third camera starts again from the picture of that
// moment. The first camera to go live, and a blend that is a cut, are shown at
// once. With no virtual camera enabled the camera is left where it is.
// Blends run on game time (the frame's deltaTime).
#include <optional>

#include "engine/camera/CameraBlend.h"
#include "engine/camera/CameraShot.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

class VirtualCamera;

class CameraBrain final : public Behaviour {
  ENGINE_COMPONENT(engine::CameraBrain)

  CameraBlend defaultBlend;

  // Raised with the new live camera on the frame it goes live.
  Event<VirtualCamera&> onCameraActivated;

  VirtualCamera* activeVirtualCamera() const { return m_live.get(); }
  bool isBlending() const { return m_blend.has_value(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Blend {
    Ref<VirtualCamera> from;  // read live; empty: use picture
    CameraShot picture;       // what was shown when the blend began
    CameraBlend curve;
    double elapsed = 0;  // seconds since it began
  };

  void Step();
  CameraShot Shown() const;
  void Show(const CameraShot& shot);

  int m_hook = 0;
  Ref<VirtualCamera> m_live;
  std::optional<Blend> m_blend;
};

}  // namespace engine
