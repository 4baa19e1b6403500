/*
 * Start hands an endless fade to the tween engine, reading _endValue and _time only then.
 */
#include "game/effects/FadeAnimation.h"

#include <memory>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace game {

void FadeAnimation::Start() {
  auto* renderer = GetComponent<engine::MeshRenderer>();
  if (!renderer || !renderer->material())
    throw std::logic_error("FadeAnimation on '" + gameObject().name() + "': no mesh renderer with a material");
  // Both callbacks hold a copy of this shared pointer, so the material stays alive as long as they
  // do.
  std::shared_ptr<engine::Material> material = renderer->material();
  engine::Tweens::Fade(
      *renderer, [material] { return material->color(); },
      [material](const glm::vec4& color) { material->SetColor(color); }, _endValue, _time)
      .SetEase(engine::Ease::OutFlash)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace game
