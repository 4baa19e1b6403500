/*
 * Keeps a two-point line renderer in step with a GuideLine, redrawing when the destination is set
 * and on each update that has a player, and deactivates the object on arrival.
 */
#include "game/runner/LineRendererController.h"

namespace game {

void LineRendererController::Awake() {
  m_renderer = GetComponent<engine::LineRenderer>();
  Draw();
}

void LineRendererController::SetDestinationForLineRenderer(glm::vec3 destination) {
  m_line.SetDestinationForLineRenderer(destination);
  Draw();
}

void LineRendererController::Update() {
  if (!_player) return;
  const bool arrived = m_line.FollowPlayer(_player->position());
  Draw();
  if (arrived) gameObject().SetActive(false);
}

void LineRendererController::Draw() {
  // A destination set before Awake has found the renderer is kept in m_line and drawn by Awake.
  if (!m_renderer) return;
  const auto points = m_line.Points();
  m_renderer->SetPositions({points[0], points[1]});
}

}  // namespace game
