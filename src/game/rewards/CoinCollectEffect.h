#pragma once
// CoinCollectEffect: the burst of coins of a payout. Each time its object is
// shown it makes NUMBER_OF_COIN copies of the coin template as its children:
// they burst out around the effect's centre (each over 0.25 to 0.75 s), and
// after COIN_EXPLODE_ANIMATION_TIME fly to where the coin counter is then
// (each over 0.25 to 1 s, after up to 0.3 s): all are there 2.05 s after the
// start. Hiding the object destroys all its children, coins or not.
//
// The effect and the coins are UI objects (RectTransforms) of one canvas; the
// coins' anchors sit at the effect's centre.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace game {

class CoinCollectEffect final : public engine::Behaviour {
  ENGINE_COMPONENT(game::CoinCollectEffect)

  static constexpr int NUMBER_OF_COIN = 20;
  static constexpr float COIN_EXPLODE_ANIMATION_TIME = 0.75f;
  static constexpr float COIN_COLLECT_ANIMATION_TIME = 2;
  // How far from the centre a coin may burst, in canvas units (the burst
  // spans almost half the screen's width).
  static constexpr float COIN_EXPLODE_RADIUS = 240;

  std::shared_ptr<const engine::Prefab> _coinGO;
  engine::Ref<engine::Transform> _coinDestination;  // the coin counter

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Burst();
};

}  // namespace game
