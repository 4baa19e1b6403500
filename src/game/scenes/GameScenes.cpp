/*
 * Ties each scene name to the function that builds it, so registering builds nothing yet; the
 * runtime calls a builder when it needs that scene.
 */
#include "game/scenes/GameScenes.h"

#include "game/scenes/SceneBuilders.h"
#include "services/constants/Constants.h"

namespace game {

void RegisterGameScenes(engine::Runtime& runtime, GameContent& content) {
  using services::Constants;
  Constants::DefineLayers();  // before any scene builds a model
  // The callbacks hold content by reference, so it must outlive every scene load, not just this
  // call.
  runtime.RegisterScene("LoadingScene", [&content](engine::Scene&) { BuildLoadingScene(content); });
  runtime.RegisterScene("LobbyScene", [&content](engine::Scene&) { BuildLobbyScene(content); });
  runtime.RegisterScene(std::string(Constants::RUNNER_GAME_ROUND),
                        [&content](engine::Scene&) { BuildRunnerRoundScene(content); });
  runtime.RegisterScene(std::string(Constants::HUNTER_GAME_ROUND),
                        [&content](engine::Scene&) { BuildHunterRoundScene(content); });
  runtime.RegisterScene(std::string(Constants::COLOR_RUNNER_GAME_ROUND),
                        [&content](engine::Scene&) { BuildColorRunnerRoundScene(content); });
}

}  // namespace game
