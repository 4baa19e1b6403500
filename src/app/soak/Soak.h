#pragma once
// Soak: plays autoplay rounds one after another on one game, through the
// control protocol, and checks after every round that the player's progress
// adds up: the coins grew by exactly the plain reward the win panel showed
// (nothing on a loss), the mode's round index advanced and wrapped at the end
// of its table, the win points rose by one per win and four were spent for
// every room unlocked, the other modes' progress stayed as it was, no skin
// came without being paid for, and the game logged no error. Every fifth
// round it also buys a runner skin in the lobby's shop when the coins pay for
// one, and checks that the coins fell by its price as it became owned.
//
// Each round starts in the lobby with the game reseeded (seed + round
// number), so a round plays the same from the same progress. Ads fill and
// are closed as a player would. The modes played are those the built-in
// player knows (or a chosen subset), in turn; a mode needs a row in
// SoakRules() to be checked.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/boot/GameApp.h"
#include "app/control/ControlServer.h"

namespace app {

// What the checks need to know of a mode.
struct SoakRule {
  std::string_view mode;                                  // the autoplay mode's name
  std::string_view playingState;                          // the game state while its round runs
  std::string_view roundIndexAccount;                     // wallet account of its round index
  std::string_view winPointAccount;                       // wallet account its wins add to
  std::string_view activatedRoom;                         // the state's rooms field of its rooms
  game::GameRoundSettings* game::ResourceFields::*table;  // its round table
  int roundIndexLimitOffset;                              // the index wraps after the table's rounds plus this
  bool plainRewardFromWinPoints;                          // the plain reward is 200 + 10 x the win points shown
};
const std::vector<SoakRule>& SoakRules();

struct SoakOptions {
  int rounds = 30;
  std::uint32_t seed = 1;
  std::vector<std::string> modes;  // empty: every mode autoplay plays
  std::filesystem::path dataDir;   // a fresh directory
  std::filesystem::path contentDir;
  bool offscreen = false;
};

// One round's progress as the state answers it, and what happened in between.
struct RoundRecord {
  const SoakRule* rule = nullptr;
  nlohmann::ordered_json before, after;  // state snapshots in the lobby
  int wins = 0, losses = 0;              // level_win / level_lose events sent
  std::vector<int> taken;                // "AUTOPLAY: took N coins"
  std::vector<std::string> errors;       // error lines of the log
};

// The faults of one round (empty when it adds up). roundIndexLimit is the
// index after which the mode's round index wraps to 1.
std::vector<std::string> CheckRound(const RoundRecord& round, int roundIndexLimit,
                                    const std::vector<std::string>& freeSkins);

// The faults of a purchase in the lobby's shop (empty when it adds up): the
// coins fell by exactly the price shown, the skin became owned, nothing else
// changed. `before` and `after` are state snapshots.
std::vector<std::string> CheckPurchase(const nlohmann::ordered_json& before, const nlohmann::ordered_json& after,
                                       const std::string& skin, int price);

class Soak {
 public:
  explicit Soak(SoakOptions options);
  ~Soak();

  // Plays the rounds, printing a line per round to progress; the faults
  // found (empty: clean). Stops at the first round that cannot be played.
  std::vector<std::string> Run(std::ostream& progress, const std::function<void(int round)>& afterRound = {});

  struct Totals {
    int wins = 0, losses = 0;
    long coinsEarned = 0;
    int purchases = 0;
    long coinsSpent = 0;
    double gameSeconds = 0;
  };
  const Totals& totals() const { return m_totals; }
  // Runs at the end of every frame from now on (benchmarks time the frames).
  void OnEveryFrame(std::function<void()> hook);

 private:
  nlohmann::ordered_json Send(const nlohmann::ordered_json& command);
  std::vector<const SoakRule*> ModesToPlay(const nlohmann::ordered_json& autoplayAnswer);
  // Buys the first runner skin on the lobby's strip that the coins pay for,
  // swiping and tapping as a player does; the purchase's faults.
  std::vector<std::string> Shop(std::ostream& progress);

  SoakOptions m_options;
  std::unique_ptr<GameApp> m_game;
  std::unique_ptr<ControlServer> m_server;
  Totals m_totals;
  std::size_t m_eventsSeen = 0;  // analytics events before the round
};

}  // namespace app
