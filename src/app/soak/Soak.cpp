/*
 * Drives a GameApp with JSON commands through ControlServer and compares state snapshots, turning
 * mismatches into lines of text in a list of faults. Run gets past the first launch, then for each
 * round fills a RoundRecord from two snapshots, the analytics events and the log, and hands it to
 * CheckRound. After every fifth round Shop may buy a skin, which CheckPurchase judges from its own
 * pair of snapshots. Mismatches are gathered while play goes on, but a refused command throws
 * Refused and ends the rounds. m_eventsSeen marks where a round's events begin, and m_totals
 * carries the sums for the closing balance check.
 */
#include "app/soak/Soak.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <set>
#include <stdexcept>

#include "engine/core/Log.h"
#include "services/constants/Constants.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

// A command the game refused: the soak cannot go on with this round.
struct Refused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Both limits are the timeouts of the two wait commands in Run; a wait that is not answered with
// ok ends the soak through Refused.
constexpr double kStartSeconds = 30;   // from the lobby's play button to the round
constexpr double kRoundSeconds = 600;  // from the round to the lobby again

std::string SeedCommand(std::uint32_t seed) { return R"({"cmd":"seed","value":)" + std::to_string(seed) + "}"; }

// A missing object or key throws from at(), and that is not a Refused, so it passes through Run's
// handlers. A value that is present but no number becomes NaN, which is unequal to everything.
double Number(const Json& snapshot, std::string_view object, std::string_view key) {
  const Json& value = snapshot.at(std::string(object)).at(std::string(key));
  return value.is_number() ? value.get<double>() : std::nan("");
}

// Strings bare, whole numbers without a decimal point: as a player reads them.
std::string Text(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  // 3.0 reads as "3", while 2.5 falls through to dump(). A null also ends there as "null", the
  // text CheckRound compares a room with.
  if (value.is_number() && value.get<double>() == std::trunc(value.get<double>()))
    return std::to_string(std::llround(value.get<double>()));
  return value.dump();
}

// type is a key under skins.owned, "runner" or "hunter" here. A set lets two snapshots be compared
// whatever order they list the names in.
std::set<std::string> Owned(const Json& snapshot, const char* type) {
  std::set<std::string> names;
  for (const Json& name : snapshot.at("skins").at("owned").at(type)) names.insert(name.get<std::string>());
  return names;
}

}  // namespace

// The table is built at the first call and stays const, so the pointers to its rows that
// ModesToPlay hands out and RoundRecord keeps remain valid.
const std::vector<SoakRule>& SoakRules() {
  static const std::vector<SoakRule> rules{
      {"runner", "PlayingRunner", "RunnerRoundIndex", "Winpoint", "activated",
       &game::ResourceFields::RunnerRoundSetting, 0, true},
      {"hunter", "PlayingHunter", "HunterRoundIndex", "Winpoint", "activated",
       &game::ResourceFields::HunterRoundSetting, 0, false},
      {"color", "PlayingColorRunner", "ColorRunnerRoundIndex", "ColorWinPoint", "activatedColor",
       &game::ResourceFields::ColorRunnerRoundSetting, -10, true},
  };
  return rules;
}

// Works on the record alone and sends no commands. The checks do not stop at the first fault, so
// one round can return several.
std::vector<std::string> CheckRound(const RoundRecord& round, int roundIndexLimit,
                                    const std::vector<std::string>& freeSkins) {
  std::vector<std::string> faults;
  const SoakRule& rule = *round.rule;
  const Json& before = round.before;
  const Json& after = round.after;
  for (const std::string& error : round.errors) faults.push_back("the game logged an error: " + error);

  if (round.wins + round.losses != 1) {
    faults.push_back("the round sent " + std::to_string(round.wins) + " level_win and " + std::to_string(round.losses) +
                     " level_lose events, expected one of them");
    // With no single result there is no telling a win from a loss, and the checks below depend on
    // it.
    return faults;
  }
  const bool won = round.wins == 1;

  // The round index: one on, and back to 1 after the table's last round.
  const double index = Number(before, "wallet", rule.roundIndexAccount);
  // With a limit of 40, index 39 goes to 40 and index 40 goes to 1. The index moves on after a
  // loss too.
  const double expectedIndex = index + 1 > roundIndexLimit ? 1 : index + 1;
  if (Number(after, "wallet", rule.roundIndexAccount) != expectedIndex)
    faults.push_back(std::string(rule.roundIndexAccount) + " went from " +
                     Text(before["wallet"][std::string(rule.roundIndexAccount)]) + " to " +
                     Text(after["wallet"][std::string(rule.roundIndexAccount)]) + ", expected " +
                     std::to_string(static_cast<int>(expectedIndex)) + " (the table has " +
                     std::to_string(roundIndexLimit) + " rounds)");

  // Win points: one per win; four of them open the next room.
  const double points = Number(before, "wallet", rule.winPointAccount) + (won ? 1 : 0);
  const std::string room = Text(before["rooms"][std::string(rule.activatedRoom)]);
  const std::string roomAfter = Text(after["rooms"][std::string(rule.activatedRoom)]);
  // points already includes this round's win: 3 before and a win make 4, which unlocks a room and
  // leaves 0. A loss at 3 expects 3 and the same room.
  const bool unlocks = points >= 4;
  const double expectedPoints = unlocks ? points - 4 : points;
  if (Number(after, "wallet", rule.winPointAccount) != expectedPoints)
    faults.push_back(std::string(rule.winPointAccount) + " went from " +
                     Text(before["wallet"][std::string(rule.winPointAccount)]) + " to " +
                     Text(after["wallet"][std::string(rule.winPointAccount)]) + " on a " + (won ? "win" : "loss") +
                     ", expected " + std::to_string(static_cast<int>(expectedPoints)));
  // The colour rooms have none activated until the first colour round takes the first of them.
  const bool firstChoice = room == "null" && !unlocks;
  // The two sides are equal in just the bad cases: an unlock with the room unchanged, or no unlock
  // with the room changed. Which room follows is not checked, just that it differs.
  if (!firstChoice && unlocks == (room == roomAfter))
    faults.push_back("the room went from " + room + " to " + roomAfter +
                     (unlocks ? ", expected the next room at 4 win points" : ", expected it to stay"));

  // Every other account stays as it was.
  for (const auto& [account, value] : before.at("wallet").items()) {
    // These three accounts may change in a round and have checks of their own.
    if (account == "Coin" || account == rule.roundIndexAccount || account == rule.winPointAccount) continue;
    if (after["wallet"][account] != value)
      faults.push_back(account + " went from " + value.dump() + " to " + after["wallet"][account].dump() +
                       " in a round that does not touch it");
  }

  // Coins: exactly the plain reward taken on a win, nothing on a loss.
  if (round.taken.size() != (won ? 1u : 0u))
    faults.push_back("the plain reward was taken " + std::to_string(round.taken.size()) + " times on a " +
                     (won ? "win" : "loss"));
  // Adds up whatever was taken, even if the count was wrong, so the balance check below still
  // compares the coins with what the log reported.
  long paid = 0;
  for (const int amount : round.taken) paid += amount;
  const double coins = Number(before, "wallet", "Coin");
  if (Number(after, "wallet", "Coin") != coins + static_cast<double>(paid))
    faults.push_back("the coins went from " + Text(before["wallet"]["Coin"]) + " to " + Text(after["wallet"]["Coin"]) +
                     " with " + std::to_string(paid) + " taken on the win panel");
  // Needs exactly one amount to judge; a wrong count has been reported above.
  if (won && rule.plainRewardFromWinPoints && round.taken.size() == 1) {
    // The panel shows the balance after the win, or after the room paid for.
    const int shown = round.taken.front();
    // From 3 win points a win gives points 4 and expectedPoints 0, so 240 and 200 both pass. From
    // 1 both are 2, and 220 alone passes.
    if (shown != 200 + 10 * static_cast<int>(points) && shown != 200 + 10 * static_cast<int>(expectedPoints))
      faults.push_back("the plain reward was " + std::to_string(shown) + ", expected 200 + 10 x the win points (" +
                       std::to_string(static_cast<int>(points)) + ")");
  }

  // No skin is owned that was neither free nor bought: the soak buys
  // between rounds, not in them, and declines every card.
  for (const char* type : {"runner", "hunter"}) {
    for (const std::string& skin : Owned(after, type)) {
      // Skins bought in an earlier visit to the shop are already in the before snapshot, so they
      // pass here.
      if (Owned(before, type).count(skin)) continue;
      if (std::find(freeSkins.begin(), freeSkins.end(), skin) == freeSkins.end())
        faults.push_back("the " + std::string(type) + " skin " + skin + " became owned without being paid for");
    }
    // The other direction: ownership may grow by free skins but must not shrink.
    for (const std::string& skin : Owned(before, type))
      if (!Owned(after, type).count(skin)) faults.push_back("the " + std::string(type) + " skin " + skin + " was lost");
  }
  return faults;
}

// The snapshots should enclose nothing but the purchase, since any other change of the wallet
// counts as a fault.
std::vector<std::string> CheckPurchase(const Json& before, const Json& after, const std::string& skin, int price) {
  std::vector<std::string> faults;
  const double coins = Number(before, "wallet", "Coin");
  if (Number(after, "wallet", "Coin") != coins - price)
    faults.push_back("buying " + skin + " for " + std::to_string(price) + " took the coins from " +
                     Text(before["wallet"]["Coin"]) + " to " + Text(after["wallet"]["Coin"]));
  for (const auto& [account, value] : before.at("wallet").items())
    if (account != "Coin" && after["wallet"][account] != value)
      faults.push_back("buying " + skin + " changed " + account + " from " + value.dump() + " to " +
                       after["wallet"][account].dump());
  std::set<std::string> expected = Owned(before, "runner");
  expected.insert(skin);
  // Comparing whole sets catches a skin that did not arrive, an extra one and a lost one at once.
  // It needs skin to be spelled as the state spells it.
  if (Owned(after, "runner") != expected) {
    std::string owned;
    for (const std::string& name : Owned(after, "runner")) owned += " " + name;
    faults.push_back("after buying " + skin + " the runner skins owned are" + owned);
  }
  return faults;
}

// The server works on the game it is given here. m_game is declared before m_server, so the server
// is destroyed first; keep that order.
Soak::Soak(SoakOptions options) : m_options(std::move(options)) {
  Options game;
  game.headless = true;
  game.offscreen = m_options.offscreen;
  game.dataDir = m_options.dataDir;
  game.contentDir = m_options.contentDir;
  game.seed = m_options.seed;
  m_game = std::make_unique<GameApp>(game);
  m_server = std::make_unique<ControlServer>(*m_game);
}

Soak::~Soak() = default;

void Soak::OnEveryFrame(std::function<void()> hook) {
  m_game->runtime().AddHook(engine::FramePhase::EndOfFrame, std::move(hook));
}

Json Soak::Send(const Json& command) {
  Json answer = m_server->Execute(command);
  // An answer without an "ok" field counts as refused. Commands that are allowed to fail call
  // m_server->Execute directly instead.
  if (!answer.value("ok", false)) throw Refused(command.dump() + " answered " + answer.dump());
  return answer;
}

// The order and any repeats of the chosen modes are kept, so a mode named twice gets two turns in
// each cycle. Run divides by the size of this list.
std::vector<const SoakRule*> Soak::ModesToPlay(const Json& autoplayAnswer) {
  std::vector<std::string> names = m_options.modes;
  if (names.empty())
    for (const Json& mode : autoplayAnswer.at("modes")) names.push_back(mode.get<std::string>());
  std::vector<const SoakRule*> rules;
  for (const std::string& name : names) {
    const SoakRule* found = nullptr;
    for (const SoakRule& rule : SoakRules())
      if (rule.mode == name) found = &rule;
    // Thrown before the first round, so Run reports it as a soak that could not start.
    if (!found) throw Refused("the soak has no rules for the mode \"" + name + "\" (add its row to SoakRules())");
    rules.push_back(found);
  }
  return rules;
}

// Buys at most one skin per call. An empty result means either a purchase that added up or no
// purchase at all.
std::vector<std::string> Soak::Shop(std::ostream& progress) {
  constexpr const char* kCard = "LobbyHomeUIScene/LobbyHomePanel/NamePlate/NameOfCharacterCard";
  constexpr const char* kBuy = "LobbyHomeUIScene/LobbyHomePanel/BuyButton";
  auto find = [this](const char* path) { return m_server->Execute(Json{{"cmd", "find"}, {"path", path}}); };
  // The how-to-play card, if the first lobby still shows it, is read first.
  m_server->Execute(Json::parse(R"({"cmd":"tap","path":"LobbyHomeUIScene/HowToPlayPanel/Card/GotItButton"})"));
  Send(Json::parse(R"({"cmd":"frames","count":2})"));
  std::set<std::string> seen;
  for (;;) {
    const std::string skin = find(kCard).value("text", "");
    // seen remembers the cards passed, which ends the loop after one trip round the strip. A card
    // without text ends it as well.
    if (skin.empty() || !seen.insert(skin).second) return {};  // the strip came round: the coins pay for none
    const Json button = find(kBuy);
    // Both conditions must hold: a button that can be pressed but shows another sprite is not
    // taken for a purchase.
    if (button.value("interactable", false) && button.value("sprite", "") == "Button_Buy") {
      const std::string priceText = find("LobbyHomeUIScene/LobbyHomePanel/BuyButton/PriceText").value("text", "");
      // from_chars leaves price alone when the text does not start with a number. The -1 then
      // makes CheckPurchase expect one coin more than before, so a purchase that took coins shows
      // up as a fault.
      int price = -1;
      std::from_chars(priceText.data(), priceText.data() + priceText.size(), price);
      // Just the tap and one frame lie between the two snapshots, so what differs can be put down
      // to the purchase.
      const Json before = Send(Json::parse(R"({"cmd":"state"})"));
      Send(Json{{"cmd", "tap"}, {"path", kBuy}});
      Send(Json::parse(R"({"cmd":"frames","count":1})"));
      const Json after = Send(Json::parse(R"({"cmd":"state"})"));
      ++m_totals.purchases;
      // Run subtracts this sum in its closing balance check, so each purchase has to be counted
      // here.
      m_totals.coinsSpent += price;
      progress << "  bought " << skin << " for " << price << " coins; coins " << Text(after["wallet"]["Coin"])
               << std::endl;
      return CheckPurchase(before, after, skin, price);
    }
    // One card to the left.
    for (const char* line : {R"({"cmd":"pointer","action":"down","x":800,"y":1180})", R"({"cmd":"frames","count":1})",
                             R"({"cmd":"pointer","action":"move","x":600,"y":1180})", R"({"cmd":"frames","count":1})",
                             R"({"cmd":"pointer","action":"move","x":400,"y":1180})", R"({"cmd":"frames","count":1})",
                             R"({"cmd":"pointer","action":"up","x":400,"y":1180})", R"({"cmd":"advance","seconds":1})"})
      Send(Json::parse(line));
  }
}

// Meant to be called once per Soak: it expects the first launch's popup, and m_totals is not reset
// while startCoins is read afresh.
std::vector<std::string> Soak::Run(std::ostream& progress, const std::function<void(int round)>& afterRound) {
  std::vector<std::string> faults;
  const auto started = std::chrono::steady_clock::now();
  try {
    // The first launch: the consent popup is answered; the app-open ad, if
    // one fills, is closed by the built-in player.
    Send(Json::parse(R"({"cmd":"wait","for":{"active":"PopupGDPR"},"timeout":5})"));
    Send(Json::parse(R"({"cmd":"tap","path":"PopupGDPR/Panel/BtnAgree"})"));
    // Autoplay is switched on here to reach the lobby and because its answer lists the modes. It
    // goes off again below, so that no round starts before its snapshot is taken.
    const std::vector<const SoakRule*> modes = ModesToPlay(Send(Json::parse(R"({"cmd":"autoplay","on":true})")));
    Send(Json::parse(R"({"cmd":"wait","for":{"game":"LobbyHome"},"timeout":30})"));
    Send(Json::parse(R"({"cmd":"autoplay","on":false})"));
    // Events sent on the way to the lobby are skipped, so they cannot count as the first round's
    // result.
    m_eventsSeen = Send(Json::parse(R"({"cmd":"analytics"})"))["events"].size();

    std::vector<std::string> freeSkins;
    for (const auto* skins :
         {&m_game->content().resources.RunnerSkinSettings, &m_game->content().resources.HunterSkinSettings})
      for (const auto& [key, settings] : *skins)
        if (settings->skin.Price.Value == 0) freeSkins.push_back(settings->skin.Name());
    // The default skins count as free whatever their price, and either pointer may be null. A name
    // listed twice does no harm, as the list is just searched.
    for (const game::SkinSettings* settings :
         {m_game->content().resources.DefaultRunnerSkinSettings, m_game->content().resources.DefaultHunterSkinSettings})
      if (settings) freeSkins.push_back(settings->skin.Name());

    const double startCoins = Number(Send(Json::parse(R"({"cmd":"state"})")), "wallet", "Coin");
    for (int number = 1; number <= m_options.rounds; ++number) {
      RoundRecord round;
      // Takes the modes in turn: with three of them, rounds 1 to 4 use entries 0, 1, 2 and 0.
      round.rule = modes[static_cast<std::size_t>(number - 1) % modes.size()];
      const std::uint32_t seed = m_options.seed + static_cast<std::uint32_t>(number);
      const std::string prefix = "round " + std::to_string(number) + "/" + std::to_string(m_options.rounds) + " " +
                                 std::string(round.rule->mode) + " (seed " + std::to_string(seed) + "): ";
      try {
        // The snapshot and the log position come before the reseeding and the start of autoplay,
        // so all that the round does falls after them.
        round.before = Send(Json::parse(R"({"cmd":"state"})"));
        const std::uint64_t logStart = engine::Log::Count();
        const double startTime = m_game->time();
        Send(Json::parse(SeedCommand(seed)));
        Send(Json{{"cmd", "autoplay"}, {"on", true}, {"modes", {round.rule->mode}}});
        // The round begins in the lobby, so a wait for LobbyHome alone could be met at once.
        // Waiting for the playing state first makes the second wait mean the return.
        Send(Json{{"cmd", "wait"}, {"for", {{"game", round.rule->playingState}}}, {"timeout", kStartSeconds}});
        Send(Json{{"cmd", "wait"}, {"for", {{"game", "LobbyHome"}}}, {"timeout", kRoundSeconds}});
        // Switched off before the snapshot, so that autoplay does not go on into another round.
        Send(Json::parse(R"({"cmd":"autoplay","on":false})"));
        round.after = Send(Json::parse(R"({"cmd":"state"})"));
        // The round's result as its analytics events tell it.
        const Json events = Send(Json{{"cmd", "analytics"}, {"from", m_eventsSeen}})["events"];
        // Moves the mark past this round's events. Events sent later, in the shop for example, are
        // read with the next round, where just the two result names count.
        m_eventsSeen += events.size();
        for (const Json& event : events) {
          const std::string name = event["name"].get<std::string>();
          round.wins += name == "level_win";
          round.losses += name == "level_lose";
        }
        for (const engine::LogLine& line : engine::Log::LinesSince(logStart)) {
          if (line.level == engine::LogLevel::Error) round.errors.push_back(line.text);
          constexpr std::string_view kTook = "AUTOPLAY: took ";
          // rfind from position 0 tests whether the line starts with the prefix. "AUTOPLAY: took
          // 230 coins" gives 230; without a number after the prefix the amount stays -1.
          if (line.text.rfind(kTook, 0) == 0) {
            int amount = -1;
            std::from_chars(line.text.data() + kTook.size(), line.text.data() + line.text.size(), amount);
            round.taken.push_back(amount);
          }
        }
        const game::GameRoundSettings* table = m_game->content().resources.*(round.rule->table);
        // The offset shifts the wrap: the color row's -10 makes its index return to 1 ten rounds
        // before labels times pattern length.
        const int limit =
            static_cast<int>(table->TableListWithIndexLabels.size()) * services::Constants::NUMBER_ROUND_OF_PATTERN +
            round.rule->roundIndexLimitOffset;
        const std::vector<std::string> found = CheckRound(round, limit, freeSkins);
        const double seconds = m_game->time() - startTime;
        m_totals.gameSeconds += seconds;
        m_totals.wins += round.wins;
        m_totals.losses += round.losses;
        for (const int amount : round.taken) m_totals.coinsEarned += amount;
        const Json& wallet = round.after["wallet"];
        progress << prefix << (round.wins ? "won" : "lost") << ", +" << (round.taken.empty() ? 0 : round.taken.front())
                 << " coins; coins " << Text(wallet["Coin"]) << ", win points "
                 << Text(wallet[std::string(round.rule->winPointAccount)]) << ", round index "
                 << Text(wallet[std::string(round.rule->roundIndexAccount)]) << ", room "
                 << Text(round.after["rooms"][std::string(round.rule->activatedRoom)]) << " (" << std::lround(seconds)
                 << " s of play)" << (found.empty() ? "" : " FAULTS:") << std::endl;
        std::vector<std::string> roundFaults = found;
        // Shopping comes after round.after was taken, and the next round takes a new before, so a
        // purchase never looks like a change made by a round.
        if (number % 5 == 0)
          for (std::string& fault : Shop(progress)) roundFaults.push_back(std::move(fault));
        for (const std::string& fault : roundFaults) {
          progress << "  " << fault << std::endl;
          faults.push_back(prefix + fault);
        }
      } catch (const Refused& e) {
        faults.push_back(prefix + e.what());
        progress << prefix << "could not be played: " << e.what() << std::endl;
        // Ends the rounds without calling afterRound for this one; the balance check and the
        // summary still follow.
        break;
      }
      if (afterRound) afterRound(number);
    }
    // The balance is the rewards taken less the skins bought.
    const double coins = Number(Send(Json::parse(R"({"cmd":"state"})")), "wallet", "Coin");
    // Catches coins that moved between the snapshots of the rounds. A start of 100 with 430 earned
    // and 300 spent must end at 230.
    if (coins != startCoins + static_cast<double>(m_totals.coinsEarned - m_totals.coinsSpent))
      faults.push_back("the soak ends with " + std::to_string(std::llround(coins)) + " coins, not the " +
                       std::to_string(m_totals.coinsEarned) + " earned less the " +
                       std::to_string(m_totals.coinsSpent) + " spent");
  } catch (const Refused& e) {
    faults.push_back(std::string("the soak could not start: ") + e.what());
  }
  // Real time from a clock that is never set back, printed beside gameSeconds, which is measured
  // on the game's own clock.
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  progress << "soak: " << m_totals.wins + m_totals.losses << " rounds (" << m_totals.wins << " won, " << m_totals.losses
           << " lost), " << m_totals.coinsEarned << " coins earned, " << m_totals.purchases << " skins bought for "
           << m_totals.coinsSpent << " coins, " << std::lround(m_totals.gameSeconds) << " s of play in "
           << std::lround(wall) << " s; " << faults.size() << " faults" << std::endl;
  return faults;
}

}  // namespace app
