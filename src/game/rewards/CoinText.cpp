/*
 * Subscribes the Text on the same object to the default account's balance.
 */
#include "game/rewards/CoinText.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/NumberText.h"
#include "engine/ui/Text.h"
#include "game/manager/GameManager.h"

namespace game {

std::string CoinText::Format(float amount) { return engine::ShortestFixedText(amount); }

void CoinText::Start() {
  auto* text = gameObject().GetComponent<engine::Text>();
  // Fails at the start rather than subscribing with nothing to write to.
  if (!text) throw std::logic_error("CoinText: \"" + gameObject().name() + "\" has no Text");
  GameManager::Instance()
      .Wallet()
      .DefaultAccount()
      .Amount
      .Subscribe([text = engine::Ref<engine::Text>(text)](float amount) {
        // The ref is tested because the text may be gone when a balance is published.
        if (text) text->SetText(Format(amount));
      })
      .AddTo(engine::Ref<engine::GameObject>(gameObject()));
}

}  // namespace game
