/*
 * Takes one line of JSON from the page, passes it to the control server if its command is on a
 * short list, and returns the answer as JSON text. ServePageQueries must have run first; until
 * then queries are refused.
 */
#include "app/PageQueries.h"

#include <memory>
#include <set>
#include <string>

#include <emscripten.h>

#include "app/control/ControlServer.h"

namespace app {

namespace {

std::unique_ptr<ControlServer> server;

}  // namespace

void ServePageQueries(GameApp& game) { server = std::make_unique<ControlServer>(game); }

}  // namespace app

// The answer stays valid until the next query.
extern "C" EMSCRIPTEN_KEEPALIVE const char* hideaway_query(const char* line) {
  using Json = app::ControlServer::Json;
  static const std::set<std::string> kServed{"state", "find", "buttons", "autoplay"};
  static std::string answer;
  Json result;
  try {
    const Json command = Json::parse(line);
    // A command that is not an object gets an empty name and is refused by the list; a "cmd" that
    // is not a string throws and is answered below.
    const std::string name = command.is_object() ? command.value("cmd", "") : "";
    if (!app::server)
      result = {{"ok", false}, {"error", "the game has not started"}};
    else if (!kServed.contains(name))
      result = {{"ok", false}, {"error", "the page answers state, find, buttons and autoplay only"}};
    else
      result = app::server->Execute(command);
  } catch (const Json::exception& e) {
    result = {{"ok", false}, {"error", std::string("not a JSON command: ") + e.what()}};
  }
  answer = result.dump();
  return answer.c_str();
}
