/*
 * Scatters a batch of new coins each time the object is enabled, then sends them to the
 * destination's place on the canvas; disabling it destroys all its children, so bursts do not pile
 * up.
 */
#include "game/rewards/CoinCollectEffect.h"

#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"

namespace game {

void CoinCollectEffect::OnEnable() {
  if (!_coinGO) throw std::logic_error("CoinCollectEffect: no coin template");
  for (int i = 0; i < NUMBER_OF_COIN; ++i) engine::Instantiate(*_coinGO, &transform());
  StartRoutine(Burst());
}

void CoinCollectEffect::OnDisable() {
  for (engine::Transform* child : transform().children()) engine::Destroy(child->gameObject());
}

engine::Routine CoinCollectEffect::Burst() {
  for (engine::Transform* coin : transform().children()) {
    // Two independent points of the disc, as the burst spreads wider than round.
    const glm::vec2 offset{COIN_EXPLODE_RADIUS * engine::Random::insideUnitCircle().x,
                           COIN_EXPLODE_RADIUS * engine::Random::insideUnitCircle().y};
    engine::DOLocalMove(*coin, glm::vec3(offset, 0), engine::Random::Range(0.25f, 0.75f))
        .SetEase(engine::Ease::OutFlash);
  }
  co_await engine::WaitForSeconds(COIN_EXPLODE_ANIMATION_TIME);
  // Without a destination, or with one that has no RectTransform, the coins stay where the burst
  // left them.
  auto* destination = _coinDestination ? _coinDestination->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  if (!destination) co_return;
  const glm::vec2 target = destination->canvasCenter();
  for (engine::Transform* coin : transform().children()) {
    auto* rect = coin->gameObject().GetComponent<engine::RectTransform>();
    // The target is in canvas space but the tween moves in the parent's space, hence the
    // conversion. A coin whose position cannot be converted is skipped while the others still fly.
    const auto local = rect ? rect->CanvasToParent(target) : std::nullopt;
    if (!local) continue;
    engine::DOLocalMove(*coin, glm::vec3(*local, 0), engine::Random::Range(0.25f, 1.0f))
        .SetEase(engine::Ease::InFlash)
        .SetDelay(engine::Random::Range(0.0f, 0.3f));
  }
}

}  // namespace game
