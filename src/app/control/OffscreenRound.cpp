#include "app/control/OffscreenRound.h"

#include <stdexcept>
#include <string>

#include "app/control/ControlServer.h"

namespace app {

std::vector<std::filesystem::path> OffscreenRound::Play(GameApp& game, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  ControlServer server(game);
  std::vector<std::filesystem::path> shots;
  auto run = [&server](const ControlServer::Json& command) {
    ControlServer::Json answer = server.Execute(command);
    if (!answer["ok"].get<bool>())
      throw std::runtime_error("the offscreen round stopped at " + command.dump() + ": " + answer.dump());
    return answer;
  };
  auto shoot = [&](const char* name) {
    shots.push_back(folder / name);
    run({{"cmd", "screenshot"}, {"file", shots.back().string()}});
  };
  auto waitFor = [&](const char* key, const char* value, double timeout) {
    run({{"cmd", "wait"}, {"for", {{key, value}}}, {"timeout", timeout}});
  };
  auto advance = [&](double seconds) { run({{"cmd", "advance"}, {"seconds", seconds}}); };

  run({{"cmd", "ads"}, {"fill", false}});
  // The popup shows on a first launch only.
  if (server.Execute({{"cmd", "wait"}, {"for", {{"active", "PopupGDPR"}}}, {"timeout", 1}})["ok"].get<bool>())
    run({{"cmd", "tap"}, {"path", "PopupGDPR/Panel/BtnAgree"}});
  waitFor("game", "LobbyHome", 15);
  advance(0.5);
  shoot("1-lobby.png");
  run({{"cmd", "autoplay"}, {"on", true}});
  run({{"cmd", "fire"}, {"machine", "game"}, {"trigger", "LoadGameRound"}, {"arg", "Game"}});
  waitFor("round", "InitRound", 10);
  advance(1.5);
  shoot("2-countdown.png");
  waitFor("round", "Running", 30);
  advance(2);
  shoot("3-run.png");
  waitFor("round", "HideAndSeek", 60);
  advance(2.5);  // the door open, the hunter coming in
  shoot("4-hide-and-seek.png");
  // The player's part is done: without the built-in player nobody takes the
  // reward, and the last picture shows the win or lose panel.
  run({{"cmd", "autoplay"}, {"on", false}});
  waitFor("game", "End", 120);
  advance(1.5);
  shoot("5-end.png");
  return shots;
}

}  // namespace app
