// The modules' includes follow the layers engine → services → sdk → game →
// app: a module includes its own layer and the ones below, and no two module
// folders (engine/core, sdk/ads, game/round...) include each other, directly
// or round a longer loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kLayers = {"engine", "services", "sdk", "game", "app"};

int LayerOf(const std::string& module) {
  const std::string layer = module.substr(0, module.find('/'));
  return static_cast<int>(std::find(kLayers.begin(), kLayers.end(), layer) - kLayers.begin());
}

// "game/round" for src/game/round/RoomController.cpp; "app" for src/app/main.cpp.
std::string ModuleOf(const std::string& path) {
  const std::size_t first = path.find('/');
  const std::size_t second = path.find('/', first + 1);
  return second == std::string::npos ? path.substr(0, first) : path.substr(0, second);
}

// Module → the modules it includes, from every #include "layer/..." line under src.
std::map<std::string, std::set<std::string>> IncludeGraph(const fs::path& src) {
  std::map<std::string, std::set<std::string>> graph;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    const std::string from = ModuleOf(fs::relative(entry.path(), src).generic_string());
    std::ifstream file(entry.path());
    for (std::string line; std::getline(file, line);) {
      const std::string directive = "#include \"";
      if (line.rfind(directive, 0) != 0) continue;
      const std::string target = line.substr(directive.size(), line.find('"', directive.size()) - directive.size());
      if (LayerOf(target) == static_cast<int>(kLayers.size())) continue;  // not one of ours
      const std::string to = ModuleOf(target);
      if (to != from) graph[from].insert(to);
    }
  }
  return graph;
}

// The one call up a layer that the design has: the audio manager sets its entry actions on the
// game's state machine (sdk/game), which nothing in sdk/game calls back.
const std::set<std::pair<std::string, std::string>> kDesignedCallsUp = {{"services/audio", "sdk/game"}};

TEST(ModuleLayers, IncludesPointDownTheLayersAndCloseNoLoop) {
  const auto graph = IncludeGraph(fs::path(HIDEAWAY_SOURCE_DIR) / "src");
  ASSERT_FALSE(graph.empty());
  for (const auto& [from, targets] : graph)
    for (const std::string& to : targets)
      if (!kDesignedCallsUp.contains({from, to})) {
        EXPECT_LE(LayerOf(to), LayerOf(from)) << from << " includes " << to << ", a layer above it";
      }

  // Depth-first search; a module met again while it is on the path closes a loop.
  std::map<std::string, int> state;  // 1 on the path, 2 done
  std::vector<std::string> path;
  std::function<void(const std::string&)> visit = [&](const std::string& module) {
    state[module] = 1;
    path.push_back(module);
    if (auto it = graph.find(module); it != graph.end())
      for (const std::string& next : it->second) {
        if (state[next] == 1) {
          std::string loop;
          for (auto at = std::find(path.begin(), path.end(), next); at != path.end(); ++at) loop += *at + " → ";
          ADD_FAILURE() << "the modules include each other: " << loop << next;
        } else if (state[next] == 0) {
          visit(next);
        }
      }
    path.pop_back();
    state[module] = 2;
  };
  for (const auto& entry : graph)
    if (state[entry.first] == 0) visit(entry.first);
}

}  // namespace
