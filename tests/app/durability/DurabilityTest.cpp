// The game killed with SIGKILL at random moments of its rounds of the three
// modes and of purchases in the shop, and started again on the same data
// directory: what a round writes (its mode's round index, a win point, the
// room the win points buy, the skin a room reward gives, the coins of the
// reward, the colour tutorial and unlock flags) and what a purchase writes (the coins paid, the skin owned)
// reads back as a prefix of it, never half of one step; the analytics events
// stored before stay readable. Each game is a real hideaway process driven
// through the control protocol.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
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
    const char* argv[] = {HIDEAWAY_EXECUTABLE, "--headless", "--control",      "--data-dir",
                          data.c_str(),        "--seed",     seedText.c_str(), nullptr};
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

// What the lobby's state says of the progress the rounds and the shop write.
struct Progress {
  double coins = 0, points = 0, colorPoints = 0, runnerIndex = 0, hunterIndex = 0, colorIndex = 0;
  std::string room, colorRoom;
  std::set<std::string> runnerSkins;
  Json hunterSkins;  // null until the lobby loads the hunter skins
  bool colorTutorialDone = false, colorModeUnlocked = false;
  // In an expected state: the rooms unlocked since the episode began (the
  // room after them depends on the room list, the points spent do not), and
  // the skins a room reward gave besides `runnerSkins` (which one depends on
  // the rewards already collected).
  int roomUnlocks = 0, colorRoomUnlocks = 0;
  int rewardSkins = 0;
};

// The lobby's state and what it does not load: the activated colour room.
Progress Read(const Json& state, const Json& colorRoom) {
  const Json& wallet = state.at("wallet");
  Progress p;
  p.coins = wallet.at("Coin").get<double>();
  p.points = wallet.at("Winpoint").get<double>();
  p.colorPoints = wallet.at("ColorWinPoint").get<double>();
  p.runnerIndex = wallet.at("RunnerRoundIndex").get<double>();
  p.hunterIndex = wallet.at("HunterRoundIndex").get<double>();
  p.colorIndex = wallet.at("ColorRunnerRoundIndex").get<double>();
  p.room = state.at("rooms").at("activated").dump();
  for (const Json& name : state.at("skins").at("owned").at("runner")) p.runnerSkins.insert(name.get<std::string>());
  p.hunterSkins = state.at("skins").at("owned").at("hunter");
  p.colorTutorialDone = state.at("flags").at("colorTutorialDone").get<bool>();
  p.colorModeUnlocked = state.at("flags").at("colorModeUnlocked").get<bool>();
  p.colorRoom = colorRoom.at("value").dump();
  return p;
}

std::string Describe(const Progress& p) {
  std::string skins;
  for (const std::string& skin : p.runnerSkins) skins += (skins.empty() ? "" : ",") + skin;
  return "coins " + std::to_string(p.coins) + ", win points " + std::to_string(p.points) + " (colour " +
         std::to_string(p.colorPoints) + "), round indices " + std::to_string(p.runnerIndex) + "/" +
         std::to_string(p.hunterIndex) + "/" + std::to_string(p.colorIndex) + ", rooms " + p.room + "/" + p.colorRoom +
         ", runner skins {" + skins + "}, hunter skins " + p.hunterSkins.dump() + ", colour tutorial " +
         (p.colorTutorialDone ? "done" : "not done") + ", colour mode " + (p.colorModeUnlocked ? "unlocked" : "locked");
}

// Whether the state read after the kill is the expected one, from `before`.
bool Matches(const Progress& expected, const Progress& before, const Progress& after) {
  auto roomFits = [](const std::string& from, const std::string& to, int unlocks) {
    // A room unlocked twice may be back where it was.
    return unlocks == 0 ? from == to : unlocks == 1 ? from != to : true;
  };
  // No colour room is activated until the first colour round takes one.
  const bool colorRoomFits = (before.colorRoom == "null" && expected.colorRoomUnlocks == 0) ||
                             roomFits(before.colorRoom, after.colorRoom, expected.colorRoomUnlocks);
  const bool hunterSkinsFit =
      before.hunterSkins.is_null() || after.hunterSkins.is_null() || before.hunterSkins == after.hunterSkins;
  const bool runnerSkinsFit =
      std::includes(after.runnerSkins.begin(), after.runnerSkins.end(), expected.runnerSkins.begin(),
                    expected.runnerSkins.end()) &&
      after.runnerSkins.size() == expected.runnerSkins.size() + static_cast<std::size_t>(expected.rewardSkins);
  return expected.coins == after.coins && expected.points == after.points &&
         expected.colorPoints == after.colorPoints && expected.runnerIndex == after.runnerIndex &&
         expected.hunterIndex == after.hunterIndex && expected.colorIndex == after.colorIndex && runnerSkinsFit &&
         expected.colorTutorialDone == after.colorTutorialDone &&
         expected.colorModeUnlocked == after.colorModeUnlocked &&
         roomFits(before.room, after.room, expected.roomUnlocks) && colorRoomFits && hunterSkinsFit;
}

double NextIndex(double index, int limit) { return index + 1 > limit ? 1 : index + 1; }

// The states an episode passes through, in the order it writes them; one is
// a prefix of its writes, and nothing else may be read back.
struct Writes {
  std::vector<Progress> states;
  Progress last;
  explicit Writes(const Progress& before) : states{before}, last(before) {}
  void Write(const Progress& p) {
    states.push_back(p);
    last = p;
  }
  // The win panel: every four points buy the next room in one write (points
  // kept by rounds killed before their panel spent them buy several); where
  // it shows two points, the next room reward's skin may be claimed (owned
  // in one write); then the plain reward, one of `rewards`, for the points
  // the panel showed.
  void WinPanel(double Progress::*points, int Progress::*unlocks,
                const std::function<std::vector<double>(double shownPoints)>& rewards) {
    std::vector<double> shown{last.*points};
    while (last.*points >= 4) {
      Progress p = last;
      p.*points -= 4;
      p.*unlocks += 1;
      Write(p);
      shown.push_back(p.*points);
    }
    std::vector<Progress> unpaid{last};
    if (std::find(shown.begin(), shown.end(), 2.0) != shown.end()) {
      Progress claimed = last;
      claimed.rewardSkins += 1;
      states.push_back(claimed);
      unpaid.push_back(claimed);
    }
    for (const Progress& before : unpaid)
      for (const double shownPoints : shown)
        for (const double coins : rewards(shownPoints)) {
          Progress paid = before;
          paid.coins += coins;
          states.push_back(paid);
        }
  }
};

std::vector<double> PlainReward(double points) { return {200 + 10 * points}; }
std::vector<double> HunterReward(double) {
  std::vector<double> rewards;  // 500 less 10 for each wrong item unmasked
  for (int wrong = 0; wrong <= 50; ++wrong) rewards.push_back(500 - 10 * wrong);
  return rewards;
}

// A runner round: the round index, then on a win a win point and the panel.
std::vector<Progress> RunnerRound(const Progress& before, int indexLimit) {
  Writes w(before);
  Progress p = before;
  p.runnerIndex = NextIndex(p.runnerIndex, indexLimit);
  w.Write(p);  // a loss ends here
  p.points += 1;
  w.Write(p);
  w.WinPanel(&Progress::points, &Progress::roomUnlocks, PlainReward);
  return w.states;
}

// A hunter round ends won: a win point, the round index, then the panel.
std::vector<Progress> HunterRound(const Progress& before, int indexLimit) {
  Writes w(before);
  Progress p = before;
  p.points += 1;
  w.Write(p);
  p.hunterIndex = NextIndex(p.hunterIndex, indexLimit);
  w.Write(p);
  w.WinPanel(&Progress::points, &Progress::roomUnlocks, HunterReward);
  return w.states;
}

// A colour round: after its tutorial round the mode is unlocked for good by
// the rewarded video that starts it; the end writes the tutorial flag on a
// win, the round index, then, a few seconds later, the colour win point and
// the panel.
std::vector<Progress> ColorRound(const Progress& before, int indexLimit) {
  Writes w(before);
  Progress start = before;
  if (start.colorTutorialDone && !start.colorModeUnlocked) {
    start.colorModeUnlocked = true;
    w.Write(start);
  }
  Progress lost = start;
  lost.colorIndex = NextIndex(lost.colorIndex, indexLimit);
  w.states.push_back(lost);
  Progress p = start;
  if (!p.colorTutorialDone) {
    p.colorTutorialDone = true;
    w.Write(p);
  }
  p.colorIndex = NextIndex(p.colorIndex, indexLimit);
  w.Write(p);
  p.colorPoints += 1;
  w.Write(p);
  w.WinPanel(&Progress::colorPoints, &Progress::colorRoomUnlocks, PlainReward);
  return w.states;
}

// A purchase in the shop: paid and owned together, or neither.
std::vector<Progress> Purchase(const Progress& before, const std::string& skin, double price) {
  Progress bought = before;
  bought.coins -= price;
  bought.runnerSkins.insert(skin);
  return {before, bought};
}

// The end of the log file before `size` bytes.
std::string LogTail(const std::filesystem::path& file, std::uintmax_t size) {
  std::ifstream in(file, std::ios::binary);
  const std::uintmax_t tail = std::min<std::uintmax_t>(size, 4000);
  in.seekg(static_cast<std::streamoff>(size - tail));
  std::string text(tail, '\0');
  in.read(text.data(), static_cast<std::streamsize>(tail));
  return text;
}

bool Ok(const Json& answer) { return answer.is_object() && answer.value("ok", false); }

struct Mode {
  const char* name;
  const char* playing;   // the game state while its round runs
  const char* table;     // its round table in content/settings/rounds
  int roundIndexOffset;  // the index wraps after ten rounds a table entry, plus this
  std::vector<Progress> (*writes)(const Progress&, int);

  int RoundIndexLimit() const {
    std::ifstream file(std::filesystem::path(HIDEAWAY_SOURCE_DIR) / "content/settings/rounds" / table);
    return static_cast<int>(Json::parse(file).at("TableListWithIndexLabels").size()) * 10 + roundIndexOffset;
  }
};
const Mode kModes[] = {
    {"runner", "PlayingRunner", "RunnerRoundSettings.json", 0, RunnerRound},
    {"color", "PlayingColorRunner", "ColorRunnerRoundSettings.json", -10, ColorRound},
    {"hunter", "PlayingHunter", "HunterRoundSettings.json", 0, HunterRound},
};

class Durability : public testing::Test {
 protected:
  void SetUp() override {
    // A directory of its own: the games hold its stores, not the test.
    char pattern[] = "/tmp/hideaway-durability-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
  }
  void TearDown() override {
    m_game.reset();
    std::filesystem::remove_all(m_dir);
  }

  void Boot(const std::filesystem::path& dataDir, unsigned seed, bool first) {
    m_game.reset();
    m_game = std::make_unique<GameProcess>(dataDir, seed);
    if (first) {
      EXPECT_TRUE(Ok(m_game->Send(R"({"cmd":"wait","for":{"active":"PopupGDPR"},"timeout":5})")));
      EXPECT_TRUE(Ok(m_game->Send(R"({"cmd":"tap","path":"PopupGDPR/Panel/BtnAgree"})")));
    }
    const Json lobby = m_game->Send(R"({"cmd":"wait","for":{"game":"LobbyHome"},"timeout":30})");
    EXPECT_TRUE(Ok(lobby)) << lobby.dump();
  }

  Progress ReadProgress() {
    const Json state = m_game->Send(R"({"cmd":"state"})");
    const Json colorRoom = m_game->Send(R"({"cmd":"prefs","op":"get","key":"ActivatedColorRoom","type":"int"})");
    EXPECT_TRUE(Ok(state) && Ok(colorRoom)) << state.dump() << colorRoom.dump();
    return Read(state, colorRoom);
  }

  // Starts the mode's round under autoplay without waiting for its answers.
  void StartRound(const Mode& mode) {
    m_game->Send(Json{{"cmd", "autoplay"}, {"on", true}, {"modes", {mode.name}}}.dump());
    m_game->Write(Json{{"cmd", "wait"}, {"for", {{"game", mode.playing}}}, {"timeout", 60}}.dump());
    m_game->Write(R"({"cmd":"wait","for":{"game":"LobbyHome"},"timeout":600})");
  }

  // How long a whole round of each mode takes here, from the lobby to the
  // lobby, played on a directory of its own.
  std::vector<long> RoundMilliseconds() {
    const std::filesystem::path scratch = m_dir / "timing";
    Boot(scratch, 1, true);
    std::vector<long> ms;
    for (const Mode& mode : kModes) {
      const auto start = std::chrono::steady_clock::now();
      StartRound(mode);
      EXPECT_TRUE(Ok(m_game->Read())) << mode.name << " round never started";
      EXPECT_TRUE(Ok(m_game->Read())) << mode.name << " round never ended";
      ms.push_back(static_cast<long>(
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count()));
      EXPECT_TRUE(Ok(m_game->Send(R"({"cmd":"autoplay","on":false})")));
    }
    m_game.reset();
    return ms;
  }

  // Swipes the lobby's skin strip to the first runner skin the coins buy; its
  // name and price, or an empty name when there is none.
  std::pair<std::string, double> FindAffordableSkin() {
    // The app-open ad of the boot is closed, as the player closes it, and the
    // how-to-play card if it is up.
    m_game->Send(R"({"cmd":"advance","seconds":1})");
    m_game->Send(R"({"cmd":"ads","finish":"close"})");
    m_game->Send(R"({"cmd":"tap","path":"LobbyHomeUIScene/HowToPlayPanel/Card/GotItButton"})");
    m_game->Send(R"({"cmd":"frames","count":2})");
    std::set<std::string> seen;
    for (;;) {
      const Json card =
          m_game->Send(R"({"cmd":"find","path":"LobbyHomeUIScene/LobbyHomePanel/NamePlate/NameOfCharacterCard"})");
      const std::string name = card.value("text", "");
      if (name.empty() || !seen.insert(name).second) return {};
      const Json button = m_game->Send(R"({"cmd":"find","path":"LobbyHomeUIScene/LobbyHomePanel/BuyButton"})");
      const Json price = m_game->Send(R"({"cmd":"find","path":"LobbyHomeUIScene/LobbyHomePanel/BuyButton/PriceText"})");
      if (button.value("interactable", false) && button.value("sprite", "") == "Button_Buy")
        return {name, std::stod(price.value("text", "0"))};
      for (const char* line :
           {R"({"cmd":"pointer","action":"down","x":800,"y":1180})", R"({"cmd":"frames","count":1})",
            R"({"cmd":"pointer","action":"move","x":600,"y":1180})", R"({"cmd":"frames","count":1})",
            R"({"cmd":"pointer","action":"move","x":400,"y":1180})", R"({"cmd":"frames","count":1})",
            R"({"cmd":"pointer","action":"up","x":400,"y":1180})", R"({"cmd":"advance","seconds":1})"})
        m_game->Send(line);
    }
  }

  std::filesystem::path m_dir;
  std::unique_ptr<GameProcess> m_game;
};

// 100 episodes in turn: a runner round, a colour round, a hunter round and a
// purchase in the shop (a runner round while the coins buy nothing), each
// killed at a random moment; the next game reads the state back.
TEST_F(Durability, AKilledGameLeavesAPrefixOfItsWrites) {
  constexpr int kKills = 100;
  std::mt19937 random(23);
  const std::vector<long> roundMs = RoundMilliseconds();
  ASSERT_EQ(roundMs.size(), std::size(kModes));

  const std::filesystem::path dataDir = m_dir / "data";
  Boot(dataDir, 1, true);
  std::map<std::string, std::pair<int, int>> counts;  // per episode: kills before any write, after some
  for (int kill = 1; kill <= kKills; ++kill) {
    const Progress before = ReadProgress();
    const std::size_t events = m_game->Send(R"({"cmd":"analytics"})").at("events").size();
    std::vector<Progress> states;
    std::string episode;
    if (kill % 4 == 0) {
      const auto [skin, price] = FindAffordableSkin();
      if (!skin.empty()) {
        episode = "purchase";
        states = Purchase(before, skin, price);
        // The tap comes after a random number of lobby frames, the kill at a
        // random moment of as many frames and a few more.
        constexpr int kFrames = 30;
        const auto start = std::chrono::steady_clock::now();
        m_game->Send(Json{{"cmd", "frames"}, {"count", kFrames}}.dump());
        const auto frames =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
        m_game->Write(
            Json{{"cmd", "frames"}, {"count", std::uniform_int_distribution<int>(1, kFrames)(random)}}.dump());
        m_game->Write(R"({"cmd":"tap","path":"LobbyHomeUIScene/LobbyHomePanel/BuyButton"})");
        m_game->Write(R"({"cmd":"frames","count":1})");
        std::uniform_int_distribution<long> killAfterUs(0, frames.count() * 6 / 5);
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterUs(random)));
      }
    }
    if (episode.empty()) {
      const std::size_t m = kill % 4 == 0 ? 0 : static_cast<std::size_t>(kill % 4 - 1);
      const Mode& mode = kModes[m];
      episode = mode.name;
      states = mode.writes(before, mode.RoundIndexLimit());
      // The round plays on its own while the clock runs; the kill comes at a
      // random moment of it, or just after it.
      StartRound(mode);
      std::uniform_int_distribution<long> killAfterMs(0, roundMs[m] * 6 / 5);
      std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(random)));
    }
    m_game->Kill();
    const std::uintmax_t logBytes = std::filesystem::file_size(dataDir / "log.txt");
    Boot(dataDir, static_cast<unsigned>(kill + 1), false);
    const Progress after = ReadProgress();
    const auto found = std::find_if(states.begin(), states.end(),
                                    [&](const Progress& expected) { return Matches(expected, before, after); });
    EXPECT_NE(found, states.end()) << "kill " << kill << " (" << episode << "): from " << Describe(before)
                                   << " it left " << Describe(after)
                                   << ", which is no prefix of its writes; the killed game's last log lines:\n"
                                   << (found == states.end() ? LogTail(dataDir / "log.txt", logBytes) : "");
    if (found == states.begin())
      ++counts[episode].first;
    else if (found != states.end())
      ++counts[episode].second;
    // Every event stored before the episode is still there to read.
    const Json stored = m_game->Send(R"({"cmd":"analytics"})");
    ASSERT_TRUE(Ok(stored)) << "kill " << kill << ": " << stored.dump();
    EXPECT_GE(stored.at("events").size(), events) << "kill " << kill << " lost analytics events";
  }
  std::printf("%d kills:", kKills);
  for (const auto& [episode, count] : counts)
    std::printf(" %s %d before any write, %d after some or all;", episode.c_str(), count.first, count.second);
  std::printf("\n");
  // The kills are spread over the episodes, not all before or after their writes.
  for (const Mode& mode : kModes) {
    EXPECT_GT(counts[mode.name].first, 0) << mode.name;
    EXPECT_GT(counts[mode.name].second, 0) << mode.name;
  }
  EXPECT_GT(counts["purchase"].first + counts["purchase"].second, 0) << "no purchase was tried";
}

}  // namespace
