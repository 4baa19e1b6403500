// Each input is a few control lines for one headless game that lives across
// inputs, as a long session would. Every line must get one answer that dumps as
// valid JSON; the sanitizers report the rest. Commands that would run more than
// a couple of seconds of game time are left out, so that the fuzzer spends its
// time on the protocol rather than on frames.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/control/ControlServer.h"
#include "engine/core/Log.h"

namespace {

using Json = app::ControlServer::Json;

// True when anything in the command asks for more than a little game time, or would
// write files, leave the session or reboot it.
bool Expensive(const Json& value) {
  if (value.is_array()) {
    for (const Json& element : value)
      if (Expensive(element)) return true;
    return false;
  }
  if (!value.is_object()) return false;
  for (const auto& [key, field] : value.items()) {
    if ((key == "seconds" || key == "timeout") && field.is_number() && field.get<double>() > 2) return true;
    if (key == "count" && field.is_number() && field.get<double>() > 120) return true;
    if (key == "cmd" && field.is_string()) {
      const std::string& name = field.get_ref<const std::string&>();
      if (name == "screenshot" || name == "quit" || name == "restart" || name == "autoplay") return true;
    }
    if (Expensive(field)) return true;
  }
  return false;
}

struct Session {
  std::filesystem::path dataDir =
      std::filesystem::temp_directory_path() / ("hideaway-fuzz-" + std::to_string(::getpid()));
  std::unique_ptr<app::GameApp> game;
  std::unique_ptr<app::ControlServer> server;

  Session() {
    engine::Log::SetStderr(false);
    app::Options options;
    options.headless = true;
    options.dataDir = dataDir;
    options.contentDir = std::filesystem::path(HIDEAWAY_SOURCE_DIR) / "content";
    game = std::make_unique<app::GameApp>(options);
    server = std::make_unique<app::ControlServer>(*game);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Never destroyed: the game must not outlive the static objects it uses, which exit destroys.
  static Session& session = *new Session;
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::size_t start = 0;
  while (start <= input.size()) {
    std::size_t end = input.find('\n', start);
    if (end == std::string::npos) end = input.size();
    const std::string line = input.substr(start, end - start);
    start = end + 1;
    const Json probe = Json::parse(line, nullptr, false);
    if (!probe.is_discarded() && Expensive(probe)) continue;
    const Json answer = session.server->HandleLine(line);
    if (!answer.is_object() || !answer.contains("ok") || !answer["ok"].is_boolean()) std::abort();
    (void)answer.dump();  // throws, and so aborts, on anything that is not valid UTF-8
  }
  return 0;
}
