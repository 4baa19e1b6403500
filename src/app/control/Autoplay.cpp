#include "app/control/Autoplay.h"

#include <array>
#include <cmath>

#include "app/control/ObjectPath.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIInput.h"
#include "game/characters/RunnerPlayerController.h"
#include "game/manager/GameManager.h"
#include "game/runner/RunnerGameRoundController.h"
#include "sdk/ads/HouseAdNetwork.h"

namespace app {
namespace {

constexpr float kReached = 0.35f;  // metres, on the floor
constexpr double kStuckSeconds = 1.5;
constexpr double kLiftSeconds = 0.5;  // not getting closer: lift the finger once, as a person would

float FlatDistance(glm::vec3 a, glm::vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

constexpr std::array kModes{
    AutoplayMode{"runner", sdk::GameState::PlayingRunner, "LobbyHomeUIScene/LobbyHomePanel/PlayRunnerModeButton",
                 "GameRoundRunnerUIScene/WinPanel/ClaimRewardPanel/CardPanel/NoThanksText",
                 "GameRoundRunnerUIScene/WinPanel/RewardCard/NormalRewardButton",
                 "GameRoundRunnerUIScene/LosePanel/ResultCard/HomeButton"},
};

}  // namespace

std::span<const AutoplayMode> Autoplay::Modes() { return kModes; }

const AutoplayMode* Autoplay::FindMode(std::string_view name) {
  for (const AutoplayMode& mode : kModes)
    if (mode.name == name) return &mode;
  return nullptr;
}

Autoplay::Autoplay(engine::Runtime& runtime, std::vector<const AutoplayMode*> rotation)
    : m_runtime(runtime), m_rotation(std::move(rotation)) {
  if (m_rotation.empty()) throw std::invalid_argument("Autoplay: no mode to play");
  m_hook = runtime.AddHook(engine::FramePhase::Input, [this] { Step(); });
}

Autoplay::~Autoplay() {
  m_runtime.RemoveHook(m_hook);
  Steer(glm::vec3(0));
}

bool Autoplay::Tap(std::string_view path) {
  const PathLookup lookup = FindByPath(std::string(path));
  if (!lookup.object || !lookup.object->activeInHierarchy()) return false;
  auto* button = lookup.object->GetComponent<engine::Button>();
  auto* rect = lookup.object->GetComponent<engine::RectTransform>();
  auto& input = m_runtime.Subsystem<engine::UIInput>();
  if (!button || !rect || !button->interactable() || input.IsCovered(*button)) return false;
  input.PointerDown(rect->canvasCenter());
  input.PointerUp(rect->canvasCenter());
  return true;
}

// The move skill runs the player opposite the stick: the stick's (x, y) moves
// it along (-x, 0, -y).
void Autoplay::Steer(glm::vec3 worldDirection) {
  const float length = std::hypot(worldDirection.x, worldDirection.z);
  const float h = length > 1e-4f ? -worldDirection.x / length : 0;
  const float v = length > 1e-4f ? -worldDirection.z / length : 0;
  if (!m_joystick && engine::Runtime::Exists()) m_joystick = engine::FindObjectOfType<engine::Joystick>();
  if (m_joystick) m_joystick->SetAxes(h, v);
}

void Autoplay::Step() {
  // An interstitial or app-open ad is closed as soon as it allows; a rewarded
  // video someone started is watched, as its reward was wanted.
  const auto& ad = sdk::HouseAdNetwork::Get().ShownAd();
  if (ad && ad->format != sdk::AdFormat::RewardedVideo) {
    Tap("HouseAdOverlay/FullScreenAd/CloseButton");
    return;
  }
  game::GameManager* manager = game::GameManager::Existing();
  if (!manager) return;
  const sdk::GameState state = manager->CurrentState.Value();
  if (state != sdk::GameState::Won) m_tookReward = false;
  if (const AutoplayMode* mode = PlayingMode(state)) {
    m_played = mode;
    // The round asked for has begun: the next lobby visit plays the next mode.
    if (m_pressedPlay) m_turn = (m_turn + 1) % m_rotation.size();
    m_pressedPlay = false;
  }
  // The result panels are those of the mode of the round just played.
  const AutoplayMode& played = m_played ? *m_played : *m_rotation[m_turn];
  switch (state) {
    case sdk::GameState::LobbyHome:
      if (Tap(m_rotation[m_turn]->lobbyButton)) m_pressedPlay = true;
      return;
    case sdk::GameState::Won:
      // A skin or room card is declined; then the plain coins, and back to the lobby.
      if (!Tap(played.noThanks)) TakePlainReward(played);
      return;
    case sdk::GameState::Lost:
      Tap(played.home);
      return;
    default:
      break;
  }
  if (game::RunnerGameRoundController::Peek()) PlayRunnerRound();
}

const AutoplayMode* Autoplay::PlayingMode(sdk::GameState state) const {
  for (const AutoplayMode& mode : kModes)
    if (mode.playing == state) return &mode;
  return nullptr;
}

// The amount is read off the button's "Text" as the player sees it when
// pressing it.
void Autoplay::TakePlainReward(const AutoplayMode& mode) {
  const PathLookup lookup = FindByPath(std::string(mode.plainReward) + "/Text");
  const auto* label = lookup.object ? lookup.object->GetComponent<engine::Text>() : nullptr;
  const std::string shown = label ? label->text() : "?";
  if (Tap(mode.plainReward) && !m_tookReward) {
    m_tookReward = true;
    engine::Log::Info("AUTOPLAY: took " + shown + " coins");
  }
}

void Autoplay::PlayRunnerRound() {
  game::RunnerGameRoundController& round = *game::RunnerGameRoundController::Peek();
  using S = game::RunnerRoundState;
  if (!(round.id() == m_round)) {
    m_round = round.id();
    m_chose = false;
    m_road.clear();
    m_joystick = engine::FindObjectOfType<engine::Joystick>();
  }
  // The tutorial's jump hint freezes the player until it is closed and the
  // stick is let go.
  if (Tap("GameRoundRunnerUIScene/TutorialPanel/JumpTutorialPanel")) {
    m_releaseNext = true;
    Steer(glm::vec3(0));
    return;
  }
  if (m_releaseNext) {
    m_releaseNext = false;
    Steer(glm::vec3(0));
    return;
  }
  if (!round.IsInState(S::WaitingStart) && !round.IsInState(S::Running)) {
    Steer(glm::vec3(0));
    return;
  }
  engine::GameObject& player = round.Player();
  const glm::vec3 position = player.transform().position();
  const bool tutorial = !game::GameManager::Instance().IsTutorialDone();

  if (!m_chose) {
    // The area its disguise fits best among those no bot has claimed yet.
    game::RoomController& rooms = round.RoomController();
    const game::RoomItem* item = player.GetComponent<game::RunnerPlayerController>()->RoomItem;
    const game::Area* best = nullptr;
    int bestValue = -1;
    for (const game::Area& area : rooms.CurrentRoom().areas) {
      if (tutorial && area.name != game::RoomController::TUTORIAL_AREA) continue;
      if (area.IsSelected && !tutorial) continue;
      const int value = item ? rooms.GetMatchValue(*item, area) : 0;
      if (value > bestValue) {
        bestValue = value;
        best = &area;
      }
    }
    if (!best) return;
    m_road = *best->road;
    m_chose = true;
    m_lastProgress = m_runtime.time();
  }
  if (m_road.empty()) {
    Steer(glm::vec3(0));
    if (round.IsInState(S::Running)) Tap("GameRoundRunnerUIScene/GamePanel/HideButton");
    return;
  }
  const float distance = FlatDistance(position, m_road.front());
  if (distance < m_lastDistance - 0.05f) {
    m_lastDistance = distance;
    m_lastProgress = m_runtime.time();
  }
  const double still = m_runtime.time() - m_lastProgress;
  if (still > kLiftSeconds && still < kLiftSeconds + 0.02) {
    Steer(glm::vec3(0));  // a tutorial hint freezes the stick until it is let go
    return;
  }
  // Reached the waypoint, or stuck on it: on to the next.
  if (distance < kReached || still > kStuckSeconds) {
    m_road.erase(m_road.begin());
    m_lastDistance = 1e9f;
    m_lastProgress = m_runtime.time();
    if (tutorial && m_road.empty()) Tap("GameRoundRunnerUIScene/GamePanel/HideButton");
    return;
  }
  Steer(m_road.front() - position);
}

}  // namespace app
