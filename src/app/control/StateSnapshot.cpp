/*
 * Turns the running game into JSON and lets a caller ask about or drive the current round by state
 * and trigger names. StateSnapshot writes the scene, game, round, wallet, room, skin, flag and ad
 * entries first, then adds a detailed section for each kind of round controller it finds. The
 * name-based functions work on one round: the hunter round if it exists, else the colour round,
 * else the runner round. Controllers and the manager are looked up anew on each call and tested
 * for null, so no pointer is kept between calls. FireRoundTrigger is the function here that sets
 * the game in motion; the others report.
 */
#include "app/control/StateSnapshot.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "game/characters/BotController.h"
#include "game/characters/RunnerPlayerController.h"
#include "game/characters/TransformToRoomItem.h"
#include "game/colormode/ColorBotController.h"
#include "game/colormode/ColorHunterController.h"
#include "game/colormode/ColorRunnerGameRoundController.h"
#include "game/hunterround/HunterGameRoundController.h"
#include "game/manager/GameManager.h"
#include "game/round/IRunnerRound.h"
#include "game/runner/RunnerGameRoundController.h"
#include "sdk/ads/AdManager.h"
#include "sdk/ads/AppOpenAdManager.h"
#include "sdk/ads/HouseAdNetwork.h"
#include "services/constants/Constants.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

// Null stands for an inventory that is not loaded. A loaded one is expected to have an activating
// item, whose name is read directly.
template <class Inventory>
Json ActivatedName(Inventory* inventory) {
  if (!inventory) return nullptr;
  return inventory->ActivatingItem()->name;
}

// Null and an empty array differ: null means no inventory is loaded, [] means it is loaded and
// none of its skins is bought.
Json OwnedNames(game::SkinInventory* inventory) {
  if (!inventory) return nullptr;
  Json names = Json::array();
  for (const game::Skin* skin : inventory->Skins())
    if (skin->IsBought()) names.push_back(skin->Name());
  return names;
}

Json Ads() {
  sdk::HouseAdNetwork& network = sdk::HouseAdNetwork::Get();
  Json showing = nullptr;
  if (const auto& ad = network.ShownAd()) {
    // The last branch takes whatever is neither interstitial nor rewarded, so a new ad format
    // would be reported as "appOpen" until it gets its own case.
    const char* type = ad->format == sdk::AdFormat::Interstitial    ? "interstitial"
                       : ad->format == sdk::AdFormat::RewardedVideo ? "rewarded"
                                                                    : "appOpen";
    showing = Json{{"type", type}, {"placement", ad->placement}};
  }
  const sdk::AdManager* manager = sdk::AdManager::Instance();
  // The subsystem may not exist; the && below then reports false for "appOpen", keeping that field
  // a boolean. The manager's flag is guarded the same way.
  auto* appOpen = engine::Runtime::Current().FindSubsystem<sdk::AppOpenAdManager>();
  return Json{{"showing", showing},
              {"loaded",
               {{"interstitial", network.IsInterstitialReady()},
                {"rewarded", network.IsRewardedVideoAvailable()},
                {"banner", network.IsBannerLoaded()},
                {"appOpen", appOpen && appOpen->IsAdAvailable()}}},
              {"mustShowInterBackup", manager && manager->MustShowInterBackup()},
              {"interBackupShowTimes", engine::Prefs::GetInt(services::Constants::INTER_BACKUP_SHOW_TIME_KEY, 0)}};
}

Json Position(const engine::GameObject& object) {
  const glm::vec3 p = object.transform().position();
  return Json::array({p.x, p.y, p.z});
}

// How the state names a runner: a running bot by its name, an item runner by
// its room item, the player as "Player".
Json RunnerName(const engine::GameObject& runner) {
  if (runner.GetComponent<game::RunnerPlayerController>()) return "Player";
  // The player test comes first, so an object that also carried a BotController would still be
  // "Player". An item bot without a room item falls back to its object's name, as does an object
  // with neither component.
  if (auto* bot = runner.GetComponent<game::BotController>()) {
    if (bot->Type() == game::BotType::Runner) return bot->Name;
    return bot->RoomItem ? Json(bot->RoomItem->name) : Json(runner.name());
  }
  return runner.name();
}

void AddRunnerRound(Json& snapshot, game::RunnerGameRoundController& round) {
  engine::GameObject& playerObject = round.Player();
  // Every key starts with a default, so the player's shape is the same when a component is
  // missing: a player without TransformToRoomItem reads as form "character", and one without the
  // controller as matchValue 0.
  Json player = {{"position", Position(playerObject)},
                 {"roomItem", nullptr},
                 {"matchValue", 0},
                 {"isMoving", false},
                 {"form", "character"}};
  if (auto* runner = playerObject.GetComponent<game::RunnerPlayerController>()) {
    if (runner->RoomItem) player["roomItem"] = runner->RoomItem->name;
    player["matchValue"] = runner->MatchValue;
  }
  if (auto* move = playerObject.GetComponent<game::MoveSkillBehavior>()) player["isMoving"] = move->isMoving.Value();
  if (auto* form = playerObject.GetComponent<game::TransformToRoomItem>())
    player["form"] = form->IsItemForm() ? "item" : "character";
  snapshot["player"] = player;

  Json bots = Json::array();
  // Empty slots are skipped, so a position in "bots" need not equal the bot's position in the
  // controller list. Use the name to identify a bot.
  for (const auto& bot : round.BotRunnerControllers()) {
    if (!bot) continue;
    bots.push_back({{"name", RunnerName(bot->gameObject())},
                    {"kind", bot->Type() == game::BotType::Runner ? "runner" : "item"},
                    {"found", bot->IsFound},
                    {"matchValue", bot->MatchValue},
                    {"smartLevel", static_cast<int>(bot->SmartLevel)},
                    {"position", Position(bot->gameObject())},
                    {"roomItem", bot->RoomItem ? Json(bot->RoomItem->name) : Json(nullptr)},
                    {"area", bot->area ? Json(bot->area->name) : Json(nullptr)}});
  }
  snapshot["bots"] = bots;

  // Written before the test so that the key is present, as null, while the round has no hunter.
  snapshot["hunter"] = nullptr;
  if (game::HunterController* hunter = round.Hunter()) {
    Json huntList = Json::array();
    // Entries that have gone empty are left out, so huntList can be shorter than the hunter's own
    // list and its positions can differ from the ones there.
    for (const auto& runner : hunter->huntItems())
      if (runner) huntList.push_back(RunnerName(*runner));
    snapshot["hunter"] = {{"position", Position(hunter->gameObject())},
                          {"smartLevel", static_cast<int>(hunter->SmartLevel)},
                          {"huntList", huntList},
                          {"visiting", hunter->itemHuntIndex()}};
  }
}

// The hunter round: its state, the bot in the hunter player's sight, how many
// running bots are still hidden, the wrong items unmasked, and every bot still
// to be dealt with with its sight angle.
void AddHunterRound(Json& snapshot, game::HunterGameRoundController& round) {
  // The caller must have checked HasHunterPlayer first, since the player is taken by reference
  // here.
  game::HunterPlayerController& player = round.HunterPlayer();
  const auto& bots = player.BotControllers();
  const int target = player.TargetItem();
  Json targeted = nullptr;
  // The index is checked at both ends and the slot for being filled before use. With 3 bots, a
  // target of -1 or 3 gives null, and so does a target of 1 whose slot is empty.
  if (target >= 0 && target < static_cast<int>(bots.size()) && bots[static_cast<std::size_t>(target)])
    targeted = RunnerName(bots[static_cast<std::size_t>(target)]->gameObject());
  int runnersLeft = 0;
  Json list = Json::array();
  for (const auto& bot : bots) {
    if (!bot) continue;
    const bool runner = bot->Type() == game::BotType::Runner;
    // Only running bots count here, while the list takes both kinds: 2 runners and 5 items give
    // botsLeft 2 and 7 entries in "bots".
    runnersLeft += runner ? 1 : 0;
    list.push_back({{"name", RunnerName(bot->gameObject())},
                    {"kind", runner ? "runner" : "item"},
                    {"position", Position(bot->gameObject())},
                    {"angle", player.SightAngle(*bot)}});
  }
  const glm::vec3 euler = player.transform().eulerAngles();
  snapshot["hunterRound"] = {{"state", std::string(game::ToString(round.CurrentState().Value()))},
                             {"target", targeted},
                             {"inSight", player.IsGetTargetItem.Value()},
                             {"botsLeft", runnersLeft},
                             {"caught", player.NumberRunnerCatched()},
                             {"wrongItems", round.NumberFindWrongItem},
                             {"handling", player.IsHandle()},
                             {"view", {{"pitch", euler.x}, {"yaw", euler.y}}},
                             {"bots", list}};
}

// The light shown: a light state of the colour round, or null outside them.
Json LightName(const game::ColorRunnerGameRoundController& round) {
  using S = game::ColorRunnerRoundState;
  // The first light state that holds decides the name.
  if (round.IsInState(S::GreenLight)) return "green";
  if (round.IsInState(S::YellowLight)) return "yellow";
  if (round.IsInState(S::RedLight)) return "red";
  return nullptr;
}

// Fills the same "player", "bots" and "hunter" keys as AddRunnerRound but with different fields
// inside, so a reader should look at the round's mode before interpreting them.
void AddColorRound(Json& snapshot, game::ColorRunnerGameRoundController& round) {
  engine::GameObject& playerObject = round.Player();
  const auto* colour = playerObject.GetComponent<game::ColorTransformBehavior>();
  // "onOwnField" is the negation of IsVisible: true means the colour behaviour reports the runner
  // as not visible. Without that behaviour the colour is null and both flags are false, which says
  // nothing about hiding.
  Json player = {{"position", Position(playerObject)},
                 {"active", playerObject.activeSelf()},
                 {"color", colour ? Json(std::string(game::ToString(colour->ColorLayoutEnum()))) : Json(nullptr)},
                 {"onOwnField", colour ? !colour->IsVisible() : false},
                 {"canHide", colour ? colour->CanColorTransform() : false},
                 {"isMoving", false}};
  if (auto* move = playerObject.GetComponent<game::MoveSkillBehavior>()) player["isMoving"] = move->isMoving.Value();
  snapshot["player"] = player;
  snapshot["light"] = LightName(round);
  Json bots = Json::array();
  for (const auto& bot : round.ColorBotRunnerControllers()) {
    if (!bot) continue;
    // A bot can lack the colour behaviour, the route or the move skill; each is tested on its own,
    // giving null for colour and route and false for the flags. The checkpoint index is reported
    // even when the route is null.
    const game::ColorTransformBehavior* botColour = bot->ColorTransform();
    bots.push_back(
        {{"name", bot->Name},
         {"active", bot->gameObject().activeSelf()},
         {"color", botColour ? Json(std::string(game::ToString(botColour->ColorLayoutEnum()))) : Json(nullptr)},
         {"onOwnField", botColour ? !botColour->IsVisible() : false},
         {"found", bot->IsFound},
         {"smartLevel", static_cast<int>(bot->SmartLevel)},
         {"position", Position(bot->gameObject())},
         {"route", bot->botRoute ? Json(bot->botRoute->checkPointsIndex) : Json(nullptr)},
         {"checkpoint", bot->currentPointIndex},
         {"isMoving", bot->MoveSkill() ? bot->MoveSkill()->isMoving.Value() : false}});
  }
  snapshot["bots"] = bots;
  snapshot["hunter"] = nullptr;
  if (game::ColorHunterController* hunter = round.HunterController()) {
    Json visible = Json::array();
    for (const auto& runner : hunter->VisibleRunners())
      if (runner) visible.push_back(runner->name());
    // The facing is given as the forward vector, in contrast to the hunter round's view, which is
    // given as pitch and yaw.
    const glm::vec3 forward = hunter->transform().forward();
    snapshot["hunter"] = {{"position", Position(hunter->gameObject())},
                          {"facing", Json::array({forward.x, forward.y, forward.z})},
                          {"hunting", hunter->IsHunting()},
                          {"visibleRunners", visible}};
  }
}

// The round of the loaded round scene: the runner or the colour runner round.
game::ColorRunnerGameRoundController* ColorRound() { return game::ColorRunnerGameRoundController::Peek(); }

}  // namespace

// Reads the state machine directly, whereas StateSnapshot reports the manager's CurrentState and
// PreviousState values.
Json GameStateName() {
  game::GameManager* manager = game::GameManager::Existing();
  if (!manager) return nullptr;
  return std::string(sdk::ToString(manager->StateMachine().State()));
}

// ordered_json keeps keys in the order they are first assigned, so the order of these statements
// is the order of the answer. Moving a block moves its keys in the output.
Json StateSnapshot() {
  game::GameManager* manager = game::GameManager::Existing();
  Json snapshot;
  snapshot["scene"] = engine::SceneManager::GetActiveScene().name();
  if (manager) {
    snapshot["game"] = {{"current", std::string(sdk::ToString(manager->CurrentState.Value()))},
                        {"previous", std::string(sdk::ToString(manager->PreviousState.Value()))}};
  } else {
    snapshot["game"] = nullptr;
  }
  // The null reserves the key, and each test below may replace it. If several rounds were found,
  // the last would win: colour over hunter over runner.
  snapshot["round"] = nullptr;
  if (game::IRunnerRound* round = game::FindRunnerRound())
    snapshot["round"] = {{"mode", "runner"},
                         {"current", std::string(game::ToString(round->CurrentState().Value()))},
                         {"previous", std::string(game::ToString(round->PreviousState().Value()))}};
  if (game::HunterGameRoundController* round = game::HunterGameRoundController::Peek())
    snapshot["round"] = {{"mode", "hunter"},
                         {"current", std::string(game::ToString(round->CurrentState().Value()))},
                         {"previous", std::string(game::ToString(round->PreviousState().Value()))}};
  if (game::ColorRunnerGameRoundController* colour = ColorRound())
    snapshot["round"] = {{"mode", "color"},
                         {"current", std::string(game::ToString(colour->CurrentState().Value()))},
                         {"previous", std::string(game::ToString(colour->PreviousState().Value()))}};
  Json wallet = nullptr;
  // HasWallet is asked before Wallet() so that the snapshot does not reach for a wallet that is
  // not there yet.
  if (manager && manager->HasWallet()) {
    // Starting from an object makes a wallet without accounts read as {}, distinct from null for
    // no wallet.
    wallet = Json::object();
    for (const auto& account : manager->Wallet().Accounts)
      wallet[std::string(sdk::ToString(account->Currency))] = account->Amount.Value();
  }
  snapshot["wallet"] = wallet;
  // The Loaded... getters may return null, which ActivatedName passes on as null; a missing
  // manager gives the same result, so the two cases look alike to the reader.
  snapshot["rooms"] = {
      {"activated", manager ? ActivatedName(manager->LoadedNormalRoomInventory()) : Json(nullptr)},
      {"activatedColor", manager ? ActivatedName(manager->LoadedColorRoomInventory()) : Json(nullptr)}};
  snapshot["currentRoomIndex"] = manager ? Json(manager->currentRoomIndex()) : Json(nullptr);
  snapshot["skins"] = {{"runner", manager ? ActivatedName(manager->LoadedRunnerSkinInventory()) : Json(nullptr)},
                       {"hunter", manager ? ActivatedName(manager->LoadedHunterSkinInventory()) : Json(nullptr)},
                       {"owned",
                        {{"runner", manager ? OwnedNames(manager->LoadedRunnerSkinInventory()) : Json(nullptr)},
                         {"hunter", manager ? OwnedNames(manager->LoadedHunterSkinInventory()) : Json(nullptr)}}}};
  // The flags test whether the key exists and ignore its value: a key stored with 0 still reads as
  // true. Clearing a flag therefore means deleting its key.
  snapshot["flags"] = {{"tutorialDone", engine::Prefs::HasKey(game::GameManager::IsTutorialDonePrefix)},
                       {"colorTutorialDone", engine::Prefs::HasKey(game::GameManager::IsTutorialRunnerColorPrefix)},
                       {"colorModeUnlocked", engine::Prefs::HasKey(game::GameManager::IsUnlockColorModePrefix)}};
  snapshot["ads"] = Ads();
  // This section needs the concrete controller. A round reachable only through IRunnerRound would
  // have its "round" entry above but no player, bots or hunter.
  if (game::RunnerGameRoundController* round = game::RunnerGameRoundController::Peek())
    AddRunnerRound(snapshot, *round);
  // Until the round has its hunter player, "hunterRound" is absent altogether rather than null,
  // although "round" already shows the mode "hunter".
  if (game::HunterGameRoundController* round = game::HunterGameRoundController::Peek())
    if (round->HasHunterPlayer()) AddHunterRound(snapshot, *round);
  if (game::ColorRunnerGameRoundController* colour = ColorRound()) AddColorRound(snapshot, *colour);
  return snapshot;
}

namespace {

// An enum value by its name, for the values 0 to last.
template <class Enum>
std::optional<Enum> FromString(const std::string& name, Enum last) {
  // Relies on the enumerators being contiguous from 0 with last as the highest; a value added
  // after last would not be found. Names must match exactly, including case.
  for (int i = 0; i <= static_cast<int>(last); ++i)
    if (game::ToString(static_cast<Enum>(i)) == name) return static_cast<Enum>(i);
  return std::nullopt;
}

}  // namespace

// An unknown state name answers false, just like a known state the round is not in, so a misspelt
// name cannot be told apart here. While a hunter or colour round exists, the name is looked up
// among that round's states alone: one that only the runner round has gives false.
bool RoundIsInState(const std::string& state) {
  if (game::HunterGameRoundController* hunter = game::HunterGameRoundController::Peek()) {
    const auto wanted = FromString(state, game::HunterRoundState::End);
    return wanted && hunter->IsInState(*wanted);
  }
  if (game::ColorRunnerGameRoundController* colour = ColorRound()) {
    const auto wanted = FromString(state, game::ColorRunnerRoundState::End);
    return wanted && colour->IsInState(*wanted);
  }
  game::IRunnerRound* round = game::FindRunnerRound();
  const auto wanted = FromString(state, game::RunnerRoundState::End);
  // The round is tested before it is used, so without any round the answer is false for every
  // name.
  return round && wanted && round->IsInState(*wanted);
}

// Looks for the rounds in the same order as RoundIsInState, so both speak of the same round.
// Change the order in one and the other must follow, along with FireRoundTrigger.
Json RoundStateName() {
  if (game::HunterGameRoundController* hunter = game::HunterGameRoundController::Peek())
    return std::string(game::ToString(hunter->CurrentState().Value()));
  if (game::ColorRunnerGameRoundController* colour = ColorRound())
    return std::string(game::ToString(colour->CurrentState().Value()));
  game::IRunnerRound* round = game::FindRunnerRound();
  if (!round) return nullptr;
  return std::string(game::ToString(round->CurrentState().Value()));
}

// An empty optional means Fire returned normally; a string carries the reason it did not. The
// second argument is accepted but unused, so it has no influence on the trigger.
std::optional<std::string> FireRoundTrigger(const std::string& trigger, const std::string&) {
  try {
    if (game::HunterGameRoundController* hunter = game::HunterGameRoundController::Peek()) {
      const auto parsed = FromString(trigger, game::HunterRoundTrigger::End);
      // An unknown name returns before Fire is reached, so the round's machine is left untouched.
      // The name is checked against the current round's own triggers, and one belonging to another
      // mode is refused unless both modes share it.
      if (!parsed) return "no hunter round trigger is named \"" + trigger + "\"";
      hunter->Fire(*parsed);
      return std::nullopt;
    }
    if (game::ColorRunnerGameRoundController* colour = ColorRound()) {
      const auto parsed = FromString(trigger, game::ColorRunnerRoundTrigger::End);
      if (!parsed) return "no colour round trigger is named \"" + trigger + "\"";
      colour->Fire(*parsed);
      return std::nullopt;
    }
    game::IRunnerRound* round = game::FindRunnerRound();
    // Tested before the name is parsed: with no round at all, even a misspelt trigger is answered
    // with "no round is running".
    if (!round) return std::string("no round is running");
    const auto parsed = FromString(trigger, game::RunnerRoundTrigger::End);
    if (!parsed) return "no runner round trigger is named \"" + trigger + "\"";
    round->Fire(*parsed);
  } catch (const std::exception& e) {
    // A failure while the trigger runs is logged and handed back as text instead of travelling up
    // to the caller. Whatever the round had already changed before throwing is not undone here.
    engine::Log::Error(e.what());
    return std::string(e.what());
  }
  return std::nullopt;
}

}  // namespace app
