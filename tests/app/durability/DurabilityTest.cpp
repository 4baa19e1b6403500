// The game killed with SIGKILL at random moments of its rounds and started
// again on the same data directory: what a round writes (the round index, a
// win point, the room the win points buy, the coins of the reward) reads back
// as a prefix of the round, never half of one step. Each game is a real
// hideaway process driven through the control protocol.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

extern char** environ;

namespace {

using Json = nlohmann::ordered_json;

// One game process with its stdin and stdout.
class GameProcess {
 public:
  GameProcess(const std::filesystem::path& dataDir, unsigned seed) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);
    const std::string data = dataDir.string(), seedText = std::to_string(seed);
    const char* argv[] = {HIDEAWAY_EXECUTABLE, "--headless", "--control", "--data-dir", data.c_str(), "--seed",
                          seedText.c_str(), nullptr};
    if (posix_spawn(&m_pid, HIDEAWAY_EXECUTABLE, &actions, nullptr, const_cast<char**>(argv), environ) != 0)
      throw std::runtime_error("cannot start " HIDEAWAY_EXECUTABLE);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    m_in = fdopen(in[1], "w");
    m_out = fdopen(out[0], "r");
  }
  ~GameProcess() {
    if (m_pid > 0) Kill();
    fclose(m_in);
    fclose(m_out);
  }

  // Sends a command and reads its answer.
  Json Send(const std::string& line) {
    Write(line);
    return Read();
  }
  void Write(const std::string& line) {
    std::fputs((line + "\n").c_str(), m_in);
    std::fflush(m_in);
  }
  Json Read() {
    char* text = nullptr;
    std::size_t size = 0;
    const ssize_t n = getline(&text, &size, m_out);
    Json answer = n > 0 ? Json::parse(text, nullptr, false) : Json();
    std::free(text);
    return answer;
  }
  void Kill() {
    ::kill(m_pid, SIGKILL);
    int status = 0;
    waitpid(m_pid, &status, 0);
    m_pid = -1;
  }

 private:
  pid_t m_pid = -1;
  FILE* m_in = nullptr;
  FILE* m_out = nullptr;
};

// What a lobby snapshot says of the progress a runner round writes.
struct Progress {
  double coins, points, index;
  std::string room;
  Json owned;  // the runner skins (the lobby loads the hunter skins only when asked)
  bool operator==(const Progress&) const = default;
};

Progress Read(const Json& state) {
  const Json& wallet = state.at("wallet");
  return {wallet.at("Coin").get<double>(), wallet.at("Winpoint").get<double>(), wallet.at("RunnerRoundIndex").get<double>(),
          state.at("rooms").at("activated").dump(), state.at("skins").at("owned").at("runner")};
}

std::string Describe(const Progress& p) {
  return "coins " + std::to_string(p.coins) + ", win points " + std::to_string(p.points) + ", round index " +
         std::to_string(p.index) + ", room " + p.room + ", runner skins owned " + p.owned.dump();
}

// The states a runner round passes through, in the order it writes them: the
// round index (wrapped after the table's rounds), then on a win a win point,
// the next room for every four of them (points kept by rounds killed before
// their win panel spent them buy several), and the reward's coins for the
// points the panel showed.
std::vector<Progress> Prefixes(const Progress& before, int roundIndexLimit, const std::vector<std::string>& rooms) {
  std::vector<Progress> states{before};
  Progress p = before;
  p.index = p.index + 1 > roundIndexLimit ? 1 : p.index + 1;
  states.push_back(p);  // a loss ends here
  p.points += 1;
  states.push_back(p);
  std::vector<double> shown{p.points};
  while (p.points >= 4) {
    p.points -= 4;
    const auto at = std::find(rooms.begin(), rooms.end(), p.room) - rooms.begin();
    p.room = rooms[static_cast<std::size_t>(at + 1) % rooms.size()];
    states.push_back(p);
    shown.push_back(p.points);
  }
  for (const double points : shown) {
    Progress paid = p;
    paid.coins += 200 + 10 * points;
    states.push_back(paid);
  }
  return states;
}

// The shipped play order, as the state names the rooms ("\"HomeOffice\"", ...).
std::vector<std::string> PlayOrder() {
  const auto manifest =
      Json::parse(std::ifstream(std::filesystem::path(HIDEAWAY_SOURCE_DIR) / "content/settings/GameResources.json"));
  std::vector<std::string> rooms;
  for (const Json& entry : manifest.at("sortedListRoomsSettings"))
    rooms.push_back(Json(entry.at(1).get<std::string>().substr(std::string("rooms/").size())).dump());
  return rooms;
}

bool Ok(const Json& answer) { return answer.is_object() && answer.value("ok", false); }

TEST(Durability, AKilledRoundLeavesAPrefixOfItsWrites) {
  constexpr int kKills = 100;
  constexpr int kRoundIndexLimit = 30;  // three table entries of ten rounds
  // A directory of its own: the games hold its stores, not the test.
  char pattern[] = "/tmp/hideaway-durability-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::filesystem::path dataDir = pattern;
  std::mt19937 random(23);
  const std::vector<std::string> rooms = PlayOrder();

  auto boot = [&](unsigned seed, bool first) {
    auto game = std::make_unique<GameProcess>(dataDir, seed);
    if (first) {
      EXPECT_TRUE(Ok(game->Send(R"({"cmd":"wait","for":{"active":"PopupGDPR"},"timeout":5})")));
      EXPECT_TRUE(Ok(game->Send(R"({"cmd":"tap","path":"PopupGDPR/Panel/BtnAgree"})")));
    }
    const Json lobby = game->Send(R"({"cmd":"wait","for":{"game":"LobbyHome"},"timeout":30})");
    EXPECT_TRUE(Ok(lobby)) << lobby.dump();
    return game;
  };

  auto game = boot(1, true);
  // One whole round first: how long a round takes on this machine.
  ASSERT_TRUE(Ok(game->Send(R"({"cmd":"autoplay","on":true})")));
  ASSERT_TRUE(Ok(game->Send(R"({"cmd":"wait","for":{"game":"PlayingRunner"},"timeout":30})")));
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(Ok(game->Send(R"({"cmd":"wait","for":{"game":"LobbyHome"},"timeout":300})")));
  const auto roundMs = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  ASSERT_TRUE(Ok(game->Send(R"({"cmd":"autoplay","on":false})")));
  std::uniform_int_distribution<long> killAfterMs(0, roundMs.count() * 6 / 5);
  int untouched = 0, progressed = 0;
  for (int kill = 1; kill <= kKills; ++kill) {
    const Json state = game->Send(R"({"cmd":"state"})");
    ASSERT_TRUE(Ok(state)) << state.dump();
    const Progress before = Read(state);
    // The round plays on its own while the clock runs; the kill comes at a
    // random moment of it, or just after it.
    game->Send(R"({"cmd":"autoplay","on":true})");
    game->Write(R"({"cmd":"wait","for":{"game":"PlayingRunner"},"timeout":30})");
    game->Write(R"({"cmd":"wait","for":{"game":"LobbyHome"},"timeout":300})");
    std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(random)));
    game->Kill();
    game = boot(static_cast<unsigned>(kill + 1), false);
    const Progress after = Read(game->Send(R"({"cmd":"state"})"));
    const auto states = Prefixes(before, kRoundIndexLimit, rooms);
    const auto found = std::find(states.begin(), states.end(), after);
    EXPECT_NE(found, states.end()) << "kill " << kill << ": from " << Describe(before) << " the round left "
                                   << Describe(after) << ", which is no prefix of its writes";
    if (found == states.begin()) ++untouched;
    else if (found != states.end()) ++progressed;
  }
  std::printf("%d kills: %d before the round wrote anything, %d after some or all of its writes\n", kKills, untouched,
              progressed);
  game.reset();
  std::filesystem::remove_all(dataDir);
  // The kills are spread over the rounds, not all before or after their writes.
  EXPECT_GT(untouched, 0);
  EXPECT_GT(progressed, 0);
}

}  // namespace
