#pragma once
// ControlServer: the JSON-lines control protocol of the headless game. One
// command object in, exactly one answer object out (docs/control-protocol.md
// lists every command). Malformed commands answer "ok": false with the reason
// and change nothing; a failure inside the game while frames run answers
// "ok": false with its message and the game goes on.
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "app/boot/GameApp.h"
#include "app/control/Autoplay.h"

namespace app {

class ControlServer {
 public:
  using Json = nlohmann::ordered_json;

  explicit ControlServer(GameApp& app);

  // Parses one line and answers it.
  Json HandleLine(const std::string& line);
  Json Execute(const Json& command);
  // An answer as its line: valid UTF-8 whatever strings it holds.
  static std::string Dump(const Json& answer);
  bool quitRequested() const { return m_quit; }

 private:
  using Handler = Json (ControlServer::*)(const Json& command);

  Json Advance(const Json& command);
  Json Frames(const Json& command);
  Json Wait(const Json& command);
  Json State(const Json& command);
  Json Find(const Json& command);
  Json Buttons(const Json& command);
  Json Tap(const Json& command);
  Json Press(const Json& command);
  Json Release(const Json& command);
  Json Pointer(const Json& command);
  Json Joystick(const Json& command);
  Json Focus(const Json& command);
  Json Action(const Json& command);
  Json Network(const Json& command);
  Json Fire(const Json& command);
  Json Prefs(const Json& command);
  Json Log(const Json& command);
  Json Ads(const Json& command);
  Json Analytics(const Json& command);
  Json Expect(const Json& command);
  Json Restart(const Json& command);
  Json Quit(const Json& command);
  Json Screenshot(const Json& command);
  Json Audio(const Json& command);
  Json AutoplayCommand(const Json& command);
  Json Seed(const Json& command);

  // Runs n frames (stopping early when until holds) and answers with the clock.
  Json RunFrames(long n, const std::function<bool()>& until = {});
  Json Clock() const;
  // Inputs are delivered in the input phase of the next frame run.
  void Queue(std::function<void()> input);
  void InstallInputHook();

  GameApp& m_app;
  std::map<std::string, Handler, std::less<>> m_handlers;
  std::vector<std::function<void()>> m_pendingInputs;
  std::unique_ptr<Autoplay> m_autoplay;
  bool m_quit = false;
  int m_depth = 0;  // of commands inside expect
};

}  // namespace app
