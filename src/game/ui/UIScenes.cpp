/*
 * Ties a round scene's panels to the game manager's state as soon as the scene is constructed. A
 * panel is shown when CurrentState takes its state and hidden when PreviousState does, which marks
 * leaving it.
 */
#include "game/ui/UIScenes.h"

#include "engine/core/Ref.h"
#include "engine/rx/Disposable.h"
#include "sdk/game/AbstractGameManager.h"

namespace game {

GameRoundUIScene::GameRoundUIScene(std::string sceneUIName, bool hasLosePanel)
    : AbstractUIScene(std::move(sceneUIName)) {
  using sdk::GameState;
  sdk::AbstractGameManager& manager = sdk::AbstractGameManager::Instance();
  engine::Ref<engine::GameObject> root(gameObject());
  // The weak pointer lets the root's clean-up run after this scene object is gone, when the lock
  // fails and nothing is left to dispose.
  engine::Disposable([bindings = std::weak_ptr(m_bindings)] {
    if (auto alive = bindings.lock()) alive->Dispose();
  }).AddTo(root);
  auto bind = [&](engine::ReactiveProperty<GameState>& property, GameState state, auto action) {
    // The callback holds a bare this, so the subscription must be kept in m_bindings, which the
    // destructor disposes.
    m_bindings->Add(
        property.Where([state](const GameState& s) { return s == state; }).Subscribe([this, action](const GameState&) {
          action(*this);
        }));
  };
  bind(manager.CurrentState, GameState::Playing, [](GameRoundUIScene& s) { s.ShowPanel("BeginCountdownPanel"); });
  GetOrAddPanel("GamePanel");
  bind(manager.PreviousState, GameState::Playing, [](GameRoundUIScene& s) { s.HidePanel("GamePanel"); });
  bind(manager.CurrentState, GameState::Won, [](GameRoundUIScene& s) { s.ShowPanel("WinPanel"); });
  bind(manager.PreviousState, GameState::Won, [](GameRoundUIScene& s) { s.HidePanel("WinPanel"); });
  if (hasLosePanel) {
    bind(manager.CurrentState, GameState::Lost, [](GameRoundUIScene& s) { s.ShowPanel("LosePanel"); });
    bind(manager.PreviousState, GameState::Lost, [](GameRoundUIScene& s) { s.HidePanel("LosePanel"); });
  }
}

}  // namespace game
