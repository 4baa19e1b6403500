#pragma once
// The game's UI scenes: the lobby's and one per round mode. The round scenes
// bind their countdown, game, win and lose panels to the game state: each
// binding passes only the exact state value (entering PlayingRunner is not
// Playing), and ends with the scene's root object.
#include <memory>
#include <string>

#include "engine/rx/CompositeDisposable.h"
#include "sdk/ui/AbstractUIScene.h"

namespace game {

class LobbyHomeUIScene : public sdk::AbstractUIScene {
 public:
  using AbstractUIScene::AbstractUIScene;
  void ShowSettingsPanel() { ShowPanel("SettingsPanel"); }
  void HideSettingsPanel() { HidePanel("SettingsPanel"); }
};

class GameRoundUIScene : public sdk::AbstractUIScene {
 public:
  ~GameRoundUIScene() override { m_bindings->Dispose(); }

  void ShowGamePanel() { ShowPanel("GamePanel"); }
  void HideGamePanel() { HidePanel("GamePanel"); }
  void ShowTutorialPanel() { ShowPanel("TutorialPanel"); }
  void HideTutorialPanel() { HidePanel("TutorialPanel"); }

 protected:
  GameRoundUIScene(std::string sceneUIName, bool hasLosePanel);

 private:
  // Ended by whichever goes first: this scene object or its root object.
  std::shared_ptr<engine::CompositeDisposable> m_bindings = std::make_shared<engine::CompositeDisposable>();
};

class GameRoundRunnerUIScene : public GameRoundUIScene {
 public:
  explicit GameRoundRunnerUIScene(std::string sceneUIName) : GameRoundUIScene(std::move(sceneUIName), true) {}
};

// Hunter rounds always end won: no lose panel.
class GameRoundHunterUIScene : public GameRoundUIScene {
 public:
  explicit GameRoundHunterUIScene(std::string sceneUIName) : GameRoundUIScene(std::move(sceneUIName), false) {}
};

class GameRoundColorRunnerUIScene : public GameRoundUIScene {
 public:
  explicit GameRoundColorRunnerUIScene(std::string sceneUIName) : GameRoundUIScene(std::move(sceneUIName), true) {}
};

}  // namespace game
