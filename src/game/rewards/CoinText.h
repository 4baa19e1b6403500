#pragma once
// CoinText: keeps the text on its object showing the player's coin balance.
// From its first frame it writes every published balance of the Coin account
// in the number's shortest plain form ("350", "12.5", "1000000"), so a
// deposit shows at once.
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

class CoinText final : public engine::Behaviour {
  ENGINE_COMPONENT(game::CoinText)

  static std::string Format(float amount);

 protected:
  void Start() override;
};

}  // namespace game
