// Command parsing and answers of the control protocol, on the real game.
#include <gtest/gtest.h>

#include "app/control/ControlServer.h"
#include "support/TempStore.h"

namespace {

struct Control : testing::Test {
  test::TempStore store;  // the app opens its own store in the same folder
  app::Options options = [this] {
    app::Options o;
    o.headless = true;
    o.dataDir = store.dir() / "data";
    o.contentDir = std::filesystem::path(HIDEAWAY_SOURCE_DIR) / "content";
    return o;
  }();
  app::GameApp game{options};
  app::ControlServer server{game};

  app::ControlServer::Json Run(const std::string& line) { return server.HandleLine(line); }
};

TEST_F(Control, MalformedLinesAreRefusedWithAReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"{\"cmd\":", "the line is not JSON"},
      {"[1, 2]", "a command is a JSON object"},
      {"{\"command\":\"state\"}", "missing field \"cmd\""},
      {"{\"cmd\":7}", "field \"cmd\" must be a string"},
      {"{\"cmd\":\"fly\"}", "unknown command \"fly\""},
      {"{\"cmd\":\"advance\",\"seconds\":-1}", "\"seconds\" must be 0 or more"},
      {"{\"cmd\":\"wait\",\"for\":{\"mood\":\"x\"},\"timeout\":1}", "unknown condition \"mood\""},
      {"{\"cmd\":\"pointer\",\"action\":\"hover\",\"x\":1,\"y\":2}", "\"action\" must be"},
      {"{\"cmd\":\"prefs\",\"op\":\"get\",\"key\":\"k\",\"type\":\"bool\"}", "\"type\" must be"},
  };
  for (const auto& [line, reason] : cases) {
    const auto answer = Run(line);
    EXPECT_FALSE(answer["ok"].get<bool>()) << line;
    EXPECT_NE(answer["error"].get<std::string>().find(reason), std::string::npos) << line << " -> " << answer.dump();
  }
  EXPECT_EQ(game.frame(), 0u) << "refused commands run no frame";
}

TEST_F(Control, ClockAdvancesByWholeFramesAndWaitChecksFirst) {
  EXPECT_EQ(Run(R"({"cmd":"advance","seconds":0.5})")["frame"], 30);
  EXPECT_EQ(Run(R"({"cmd":"advance","seconds":0})")["frame"], 30);
  EXPECT_EQ(Run(R"({"cmd":"frames","count":3})")["frame"], 33);
  EXPECT_EQ(Run(R"({"cmd":"wait","for":{"scene":"LoadingScene"},"timeout":5})")["frame"], 33) << "already holds: no frame";
  const auto timedOut = Run(R"({"cmd":"wait","for":{"scene":"Nowhere"},"timeout":0.1})");
  EXPECT_FALSE(timedOut["ok"].get<bool>());
  EXPECT_EQ(timedOut["observed"], "LoadingScene");
  EXPECT_EQ(game.frame(), 39u);
}

TEST_F(Control, ExpectReadsDottedPathsWithListIndices) {
  EXPECT_TRUE(Run(R"({"cmd":"expect","that":{"cmd":"state"},"path":"ads.loaded.banner","equals":false})")["ok"].get<bool>());
  EXPECT_TRUE(Run(R"({"cmd":"expect","that":{"cmd":"advance","seconds":0.1},"path":"time","equals":0.1})")["ok"].get<bool>())
      << "numbers compare within 1e-6";
  EXPECT_TRUE(Run(R"({"cmd":"expect","that":{"cmd":"frames","count":1},"path":"frame","equals":7})")["ok"].get<bool>());
  const auto wrong = Run(R"({"cmd":"expect","that":{"cmd":"state"},"path":"scene","equals":"LobbyScene"})");
  EXPECT_FALSE(wrong["ok"].get<bool>());
  EXPECT_EQ(wrong["found"], "LoadingScene");
  EXPECT_FALSE(Run(R"({"cmd":"expect","that":{"cmd":"state"},"path":"wallet.Coin.0","equals":1})")["ok"].get<bool>());
  Run(R"({"cmd":"frames","count":1})");  // the popup shows on the first frame
  EXPECT_TRUE(Run(R"({"cmd":"expect","that":{"cmd":"buttons"},"path":"buttons.1.text","equals":"No, thanks"})")["ok"].get<bool>());
}

}  // namespace
