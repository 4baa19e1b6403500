#include "app/control/StateSnapshot.h"

#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Log.h"
#include "game/manager/GameManager.h"
#include "game/characters/BotController.h"
#include "game/characters/RunnerPlayerController.h"
#include "game/characters/TransformToRoomItem.h"
#include "game/round/IRunnerRound.h"
#include "game/runner/RunnerGameRoundController.h"
#include "sdk/ads/AdManager.h"
#include "sdk/ads/AppOpenAdManager.h"
#include "sdk/ads/HouseAdNetwork.h"
#include "services/constants/Constants.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

template <class Inventory>
Json ActivatedName(Inventory* inventory) {
  if (!inventory) return nullptr;
  return inventory->ActivatingItem()->name;
}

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
    const char* type = ad->format == sdk::AdFormat::Interstitial    ? "interstitial"
                       : ad->format == sdk::AdFormat::RewardedVideo ? "rewarded"
                                                                     : "appOpen";
    showing = Json{{"type", type}, {"placement", ad->placement}};
  }
  const sdk::AdManager* manager = sdk::AdManager::Instance();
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
  if (auto* bot = runner.GetComponent<game::BotController>()) {
    if (bot->Type() == game::BotType::Runner) return bot->Name;
    return bot->RoomItem ? Json(bot->RoomItem->name) : Json(runner.name());
  }
  return runner.name();
}

void AddRunnerRound(Json& snapshot, game::RunnerGameRoundController& round) {
  engine::GameObject& playerObject = round.Player();
  Json player = {{"position", Position(playerObject)}, {"roomItem", nullptr}, {"matchValue", 0}, {"isMoving", false},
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

  snapshot["hunter"] = nullptr;
  if (game::HunterController* hunter = round.Hunter()) {
    Json huntList = Json::array();
    for (const auto& runner : hunter->huntItems())
      if (runner) huntList.push_back(RunnerName(*runner));
    snapshot["hunter"] = {{"position", Position(hunter->gameObject())},
                          {"smartLevel", static_cast<int>(hunter->SmartLevel)},
                          {"huntList", huntList},
                          {"visiting", hunter->itemHuntIndex()}};
  }
}

}  // namespace

Json GameStateName() {
  game::GameManager* manager = game::GameManager::Existing();
  if (!manager) return nullptr;
  return std::string(sdk::ToString(manager->StateMachine().State()));
}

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
  snapshot["round"] = nullptr;
  if (game::IRunnerRound* round = game::FindRunnerRound())
    snapshot["round"] = {{"mode", "runner"},
                         {"current", std::string(game::ToString(round->CurrentState().Value()))},
                         {"previous", std::string(game::ToString(round->PreviousState().Value()))}};
  Json wallet = nullptr;
  if (manager && manager->HasWallet()) {
    wallet = Json::object();
    for (const auto& account : manager->Wallet().Accounts)
      wallet[std::string(sdk::ToString(account->Currency))] = account->Amount.Value();
  }
  snapshot["wallet"] = wallet;
  snapshot["rooms"] = {{"activated", manager ? ActivatedName(manager->LoadedNormalRoomInventory()) : Json(nullptr)},
                       {"activatedColor", manager ? ActivatedName(manager->LoadedColorRoomInventory()) : Json(nullptr)}};
  snapshot["currentRoomIndex"] = manager ? Json(manager->currentRoomIndex) : Json(nullptr);
  snapshot["skins"] = {{"runner", manager ? ActivatedName(manager->LoadedRunnerSkinInventory()) : Json(nullptr)},
                       {"hunter", manager ? ActivatedName(manager->LoadedHunterSkinInventory()) : Json(nullptr)},
                       {"owned",
                        {{"runner", manager ? OwnedNames(manager->LoadedRunnerSkinInventory()) : Json(nullptr)},
                         {"hunter", manager ? OwnedNames(manager->LoadedHunterSkinInventory()) : Json(nullptr)}}}};
  snapshot["flags"] = {{"tutorialDone", engine::Prefs::HasKey(game::GameManager::IsTutorialDonePrefix)},
                       {"colorTutorialDone", engine::Prefs::HasKey(game::GameManager::IsTutorialRunnerColorPrefix)},
                       {"colorModeUnlocked", engine::Prefs::HasKey(game::GameManager::IsUnlockColorModePrefix)}};
  snapshot["ads"] = Ads();
  if (game::RunnerGameRoundController* round = game::RunnerGameRoundController::Peek()) AddRunnerRound(snapshot, *round);
  return snapshot;
}

namespace {

std::optional<game::RunnerRoundState> RunnerStateFromString(const std::string& name) {
  for (int i = 0; i <= static_cast<int>(game::RunnerRoundState::End); ++i)
    if (game::ToString(static_cast<game::RunnerRoundState>(i)) == name) return static_cast<game::RunnerRoundState>(i);
  return std::nullopt;
}

std::optional<game::RunnerRoundTrigger> RunnerTriggerFromString(const std::string& name) {
  for (int i = 0; i <= static_cast<int>(game::RunnerRoundTrigger::End); ++i)
    if (game::ToString(static_cast<game::RunnerRoundTrigger>(i)) == name) return static_cast<game::RunnerRoundTrigger>(i);
  return std::nullopt;
}

}  // namespace

bool RoundIsInState(const std::string& state) {
  game::IRunnerRound* round = game::FindRunnerRound();
  const auto wanted = RunnerStateFromString(state);
  return round && wanted && round->IsInState(*wanted);
}

Json RoundStateName() {
  game::IRunnerRound* round = game::FindRunnerRound();
  if (!round) return nullptr;
  return std::string(game::ToString(round->CurrentState().Value()));
}

std::optional<std::string> FireRoundTrigger(const std::string& trigger, const std::string&) {
  game::IRunnerRound* round = game::FindRunnerRound();
  if (!round) return std::string("no round is running");
  const auto parsed = RunnerTriggerFromString(trigger);
  if (!parsed) return "no runner round trigger is named \"" + trigger + "\"";
  try {
    round->Fire(*parsed);
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
    return std::string(e.what());
  }
  return std::nullopt;
}

}  // namespace app
