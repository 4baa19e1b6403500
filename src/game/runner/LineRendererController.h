#pragma once
// LineRendererController: the guide line from the player to a destination,
// on an object with a two-point line renderer. It hides itself once the
// player has reached the destination.
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "game/utils/GuideLine.h"

namespace game {

class LineRendererController : public engine::Behaviour {
  ENGINE_COMPONENT(game::LineRendererController)

  engine::Ref<engine::Transform> _player;

  void SetDestinationForLineRenderer(glm::vec3 destination);
  float GetDistancePlayerWithDestination() const { return m_line.GetDistancePlayerWithDestination(); }
  GuideLine& line() { return m_line; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Draw();

  GuideLine m_line;
  engine::Ref<engine::LineRenderer> m_renderer;
};

}  // namespace game
