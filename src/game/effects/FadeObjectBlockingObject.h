#pragma once
// FadeObjectBlockingObject: fades out what stands between the camera and the
// player. On a camera rig, from its first frame it checks ChecksPerSecond
// times a second along the line from Camera to Player (up to MAX_HITS ray
// hits on LayerMask): every FadingObject hit that is not faded yet fades out,
// and every faded one no longer hit fades back in. A fade starting on an
// object stops the one running on it.
//
// Fading out switches every material of the object to alpha blending
// ("_SrcBlend" 5, "_DstBlend" 10, "_ZWrite" 0, the keyword of FadingMode, the
// transparent queue), then steps the alpha from InitialAlpha down to
// FadedAlpha, FadeFPS steps a second, FadeSpeed of the way per second: with
// the defaults 30 steps over one second. Fading in steps it back up to
// InitialAlpha, then restores opaque drawing ("_SrcBlend" 1, "_DstBlend" 0,
// "_ZWrite" 1, the keyword off, the geometry queue).
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Physics.h"
#include "game/effects/FadingObject.h"

namespace game {

// How a faded material blends: the keyword it gets while faded.
enum class FadeMode { Transparent = 0, Fade = 1 };

class FadeObjectBlockingObject final : public engine::Behaviour {
  ENGINE_COMPONENT(game::FadeObjectBlockingObject)

  static constexpr int MAX_HITS = 10;

  uint32_t LayerMask = engine::Physics::kDefaultRaycastLayers;  // what can block the view
  engine::Ref<engine::Transform> Player;
  engine::Ref<engine::Transform> Camera;
  float FadedAlpha = 0.33f;
  FadeMode FadingMode = FadeMode::Transparent;
  float ChecksPerSecond = 10;
  int FadeFPS = 30;
  float FadeSpeed = 1;
  // The objects faded out (or fading out) because they block the view.
  std::vector<engine::Ref<FadingObject>> ObjectsBlockingView;

  // "_ALPHABLEND_ON" for Fade, "_ALPHAPREMULTIPLY_ON" for Transparent.
  static const char* Keyword(FadeMode mode);

 protected:
  void Start() override { StartRoutine(CheckForObjects()); }

 private:
  struct PositionHash {
    std::size_t operator()(glm::vec3 position) const { return FadingObject::Hash(position); }
  };

  engine::Routine CheckForObjects();
  engine::Routine FadeObjectOut(engine::Ref<FadingObject> object);
  engine::Routine FadeObjectIn(engine::Ref<FadingObject> object);
  // Stops the fade running on the object at that position, if any.
  void StopFade(glm::vec3 position);
  void StartFade(FadingObject& object, bool out);
  // The share of the way a fade has gone after `tick` steps, 0..1.
  float Progress(int tick) const;

  std::unordered_map<glm::vec3, engine::RoutineHandle, PositionHash> _runningFades;  // by FadingObject::Position
  std::array<engine::RaycastHit, MAX_HITS> Hits{};
};

}  // namespace game
