#include "app/control/Autoplay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "app/control/ObjectPath.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIInput.h"
#include "game/characters/RunnerPlayerController.h"
#include "game/colormode/ColorRunnerGameRoundController.h"
#include "game/colormode/ColorTransformBehavior.h"
#include "game/hunterround/HunterGameRoundController.h"
#include "game/manager/GameManager.h"
#include "game/runner/RunnerGameRoundController.h"
#include "sdk/ads/HouseAdNetwork.h"

namespace app {
namespace {

constexpr float kReached = 0.35f;  // metres, on the floor
constexpr double kStuckSeconds = 1.5;
constexpr double kLiftSeconds = 0.5;  // not getting closer: lift the finger once, as a person would
constexpr double kLobbyLookSeconds = 0.25;
constexpr double kAimSeconds = 4;  // turning that long without the bot in sight: it is out of reach

float FlatDistance(glm::vec3 a, glm::vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

constexpr std::array kModes{
    AutoplayMode{"runner", sdk::GameState::PlayingRunner, "LobbyHomeUIScene/LobbyHomePanel/PlayRunnerModeButton",
                 "GameRoundRunnerUIScene/WinPanel/ClaimRewardPanel/CardPanel/NoThanksText",
                 "GameRoundRunnerUIScene/WinPanel/RewardCard/NormalRewardButton",
                 "GameRoundRunnerUIScene/LosePanel/ResultCard/HomeButton"},
    AutoplayMode{"hunter", sdk::GameState::PlayingHunter, "LobbyHomeUIScene/LobbyHomePanel/PlayHunterModeButton",
                 "GameRoundHunterUIScene/WinPanel/ClaimRewardPanel/CardPanel/NoThanksText",
                 "GameRoundHunterUIScene/WinPanel/RewardCard/NormalRewardButton", ""},
    AutoplayMode{"color", sdk::GameState::PlayingColorRunner,
                 "LobbyHomeUIScene/LobbyHomePanel/PlayColorRunnerModeButton",
                 "GameRoundColorRunnerUIScene/WinPanel/ClaimRewardPanel/CardPanel/NoThanksText",
                 "GameRoundColorRunnerUIScene/WinPanel/RewardCard/NormalRewardButton",
                 "GameRoundColorRunnerUIScene/LosePanel/ResultCard/HomeButton"},
};

}  // namespace

std::optional<Autoplay::Hide> Autoplay::HideNamed(const std::string& name) {
  if (name == "best") return Hide::BestFree;
  if (name == "perfect") return Hide::Perfect;
  if (name == "zero") return Hide::Zero;
  return std::nullopt;
}

std::span<const AutoplayMode> Autoplay::Modes() { return kModes; }

const AutoplayMode* Autoplay::FindMode(std::string_view name) {
  for (const AutoplayMode& mode : kModes)
    if (mode.name == name) return &mode;
  return nullptr;
}

std::vector<const AutoplayMode*> Autoplay::DefaultRotation() { return {FindMode("runner"), FindMode("hunter")}; }

Autoplay::Autoplay(engine::Runtime& runtime, std::vector<const AutoplayMode*> rotation, Hide hide)
    : m_runtime(runtime), m_rotation(std::move(rotation)), m_hide(hide) {
  if (m_rotation.empty()) throw std::invalid_argument("Autoplay: no mode to play");
  m_hook = runtime.AddHook(engine::FramePhase::Input, [this] { Step(); });
}

Autoplay::~Autoplay() {
  m_runtime.RemoveHook(m_hook);
  Steer(glm::vec3(0));
}

bool Autoplay::Tap(std::string_view path) {
  if (path.empty()) return false;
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
  // video is watched to its end, as its reward was wanted, and then closed.
  const auto& ad = sdk::HouseAdNetwork::Get().ShownAd();
  if (ad) {
    if (ad->format != sdk::AdFormat::RewardedVideo || ad->watchedToEnd) Tap("HouseAdOverlay/FullScreenAd/CloseButton");
    return;
  }
  game::GameManager* manager = game::GameManager::Existing();
  if (!manager) return;
  const sdk::GameState state = manager->CurrentState.Value();
  if (state != sdk::GameState::LobbyHome) m_lobbySince = m_runtime.time();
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
      PlayInLobby();
      return;
    case sdk::GameState::Won:
      // A skin or room card is declined; then the plain coins, and back to the lobby.
      if (!Tap(played.noThanks)) TakePlainReward(played);
      return;
    case sdk::GameState::Lost:
      Tap(played.home);
      return;
    case sdk::GameState::PlayingColorRunner:
      // Only the mode played is looked for (a search each frame).
      if (game::ColorRunnerGameRoundController::Peek()) PlayColorRound();
      return;
    case sdk::GameState::PlayingHunter:
      if (game::HunterGameRoundController::Peek()) PlayHunterRound();
      return;
    default:
      if (game::RunnerGameRoundController::Peek()) PlayRunnerRound();
  }
}

void Autoplay::PlayInLobby() {
  // A person looks at the lobby for a moment: its buttons answer from its
  // panel's first frame on.
  if (m_runtime.time() - m_lobbySince < kLobbyLookSeconds) return;
  if (Tap("LobbyHomeUIScene/HowToPlayPanel/Card/GotItButton")) return;  // read, as a new player would
  const AutoplayMode& mode = *m_rotation[m_turn];
  // The hunter button shows once the runner tutorial is done and plays after a
  // rewarded video: until both are there the rotation's next mode goes first.
  const bool hunterWaits =
      mode.playing == sdk::GameState::PlayingHunter &&
      !(game::GameManager::Instance().IsTutorialDone() && sdk::HouseAdNetwork::Get().IsRewardedVideoAvailable());
  if (hunterWaits && m_rotation.size() > 1) {
    m_turn = (m_turn + 1) % m_rotation.size();
    return;
  }
  if (Tap(mode.lobbyButton)) m_pressedPlay = true;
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

void Autoplay::PlayHunterRound() {
  game::HunterGameRoundController& round = *game::HunterGameRoundController::Peek();
  using S = game::HunterRoundState;
  if (!(round.id() == m_hunterRound)) {
    m_hunterRound = round.id();
    m_aimAt = nullptr;
    m_unreachable.clear();
    m_joystick = engine::FindObjectOfType<engine::Joystick>();
  }
  if (!round.HasHunterPlayer() || (!round.IsInState(S::ReadyToStart) && !round.IsInState(S::Seeking))) {
    Steer(glm::vec3(0));
    return;
  }
  game::HunterPlayerController& hunter = round.HunterPlayer();
  if (hunter.IsHandle()) {
    if (m_joystick) m_joystick->SetAxes(0, 0);
    return;
  }
  if (hunter.IsGetTargetItem.Value()) {
    if (m_joystick) m_joystick->SetAxes(0, 0);
    if (Tap("GameRoundHunterUIScene/GamePanel/UnmaskButton")) m_aimAt = nullptr;
    return;
  }
  const auto unreachable = [this](const engine::Component& bot) {
    return std::find(m_unreachable.begin(), m_unreachable.end(), bot.id()) != m_unreachable.end();
  };
  if (m_aimAt && m_runtime.time() - m_aimSince > kAimSeconds) {
    m_unreachable.push_back(m_aimAt->id());
    m_aimAt = nullptr;
  }
  if (!m_aimAt) {
    // The bot nearest the line of sight, of those the view can reach.
    float nearest = 1e9f;
    for (const auto& bot : hunter.BotControllers()) {
      if (!bot || unreachable(*bot)) continue;
      const float angle = hunter.SightAngle(*bot);
      if (angle < nearest) {
        nearest = angle;
        m_aimAt = engine::Ref<engine::Component>(*bot);
      }
    }
    if (!m_aimAt) m_unreachable.clear();  // try them all again
    m_aimSince = m_runtime.time();
    if (!m_aimAt) return;
  }
  // The stick's x turns the yaw, its y the pitch (down for positive).
  const glm::vec3 to = m_aimAt->transform().position() - hunter.transform().GetChild(1).position();
  const float yaw = glm::degrees(std::atan2(to.x, to.z));
  const float pitch = -glm::degrees(std::atan2(to.y, std::hypot(to.x, to.z)));
  const glm::vec3 view = hunter.transform().eulerAngles();
  const glm::vec2 turn{engine::math::DeltaAngle(view.y, yaw), engine::math::DeltaAngle(view.x, pitch)};
  const float length = glm::length(turn);
  if (m_joystick) m_joystick->SetAxes(length > 1e-3f ? turn.x / length : 0, length > 1e-3f ? turn.y / length : 0);
}

bool Autoplay::WalkToward(glm::vec3 from, glm::vec3 target) {
  if (FlatDistance(from, target) < kReached) {
    Steer(glm::vec3(0));
    return false;
  }
  // The first corner of the mesh's shortest path; straight on without a mesh.
  glm::vec3 corner = target;
  if (const auto& mesh = m_runtime.Subsystem<engine::NavMesh>().current()) {
    const glm::vec3 extents(1, 1.5f, 1);
    const auto start = mesh->FindNearest(from, extents);
    const auto end = mesh->FindNearest(target, extents);
    if (start && end) {
      constexpr int kMax = 128;
      std::array<dtPolyRef, kMax> path{};
      int count = 0;
      mesh->query().findPath(start->polygon, end->polygon, &start->position.x, &end->position.x, &mesh->filter(),
                             path.data(), &count, kMax);
      std::array<float, 3 * 4> points{};
      int corners = 0;
      if (count > 0 &&
          dtStatusSucceed(mesh->query().findStraightPath(&start->position.x, &end->position.x, path.data(), count,
                                                         points.data(), nullptr, nullptr, &corners, 4)))
        for (int i = 1; i < corners; ++i) {
          const glm::vec3 p(points[3 * i], points[3 * i + 1], points[3 * i + 2]);
          if (FlatDistance(from, p) > 0.1f) {
            corner = p;
            break;
          }
        }
    }
  }
  Steer(corner - from);
  return true;
}

void Autoplay::PlayColorRound() {
  game::ColorRunnerGameRoundController& round = *game::ColorRunnerGameRoundController::Peek();
  using S = game::ColorRunnerRoundState;
  if (!(round.id() == m_round)) {
    m_round = round.id();
    m_joystick = engine::FindObjectOfType<engine::Joystick>();
  }
  // The tutorial's texts are tapped on as they come (its red step waits for the hunter).
  if (Tap("GameRoundColorRunnerUIScene/TutorialPanel/TextTutorialPanelBlackBackground")) return;
  if (engine::GameObject* next =
          FindByPath("GameRoundColorRunnerUIScene/TutorialPanel/TextTutorialPanel/TapToContinue").object;
      next && next->activeInHierarchy() && Tap("GameRoundColorRunnerUIScene/TutorialPanel/TextTutorialPanel")) {
    Steer(glm::vec3(0));
    return;
  }
  const bool waiting = round.IsInState(S::WaitingStart);
  if (!waiting && !round.IsInState(S::Playing)) {
    Steer(glm::vec3(0));
    return;
  }
  if (round.IsInState(S::RedLight)) {
    Steer(glm::vec3(0));  // freeze: only a runner standing on its colour is safe
    return;
  }
  engine::GameObject& player = round.Player();
  const glm::vec3 position = player.transform().position();
  const auto* colour = player.GetComponent<game::ColorTransformBehavior>();
  const game::ColorLayout& layout = round.ColorLayoutController().GetColorLayoutData();
  const auto nearestField = [&] {
    glm::vec3 best = layout.winPosition;
    float bestDistance = 1e9f;
    for (const game::ColorLayoutElement& e : layout.layoutElements)
      if (colour && e.GetColorLayoutEnum() == colour->ColorLayoutEnum() &&
          FlatDistance(position, e.Position()) < bestDistance) {
        bestDistance = FlatDistance(position, e.Position());
        best = e.Position();
      }
    return best;
  };
  if (!game::GameManager::Instance().IsTutorialRunnerColorDone()) {
    // The tutorial: onto its red field, and wait there until it is over.
    if (const game::ColorRoomItem* item = round.ColorLayoutController().TutorialItem())
      if (!WalkToward(position, item->Element().Position())) Steer(glm::vec3(0));
    return;
  }
  if (round.IsInState(S::YellowLight)) {
    if (colour && !colour->IsVisible())
      Steer(glm::vec3(0));
    else if (colour && colour->CanColorTransform())
      WalkToward(position, nearestField());
    else
      WalkToward(position, layout.winPosition);  // no hiding any more: a dash for the door
    return;
  }
  WalkToward(position, layout.winPosition);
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

  if (m_hide == Hide::Zero && !tutorial) {
    // Stays where it stands, outside every area, and hides at once. (The
    // tutorial has no hiding countdown: there it follows the hints.)
    Steer(glm::vec3(0));
    if (round.IsInState(S::Running))
      Tap("GameRoundRunnerUIScene/GamePanel/HideButton");
    else if (round.IsInState(S::WaitingStart))
      Steer(glm::vec3(0, 0, 1));  // the first move starts the run
    return;
  }
  if (!m_chose) {
    // The area its disguise fits best among those no bot has claimed yet
    // (for a perfect hide, taken or not).
    game::RoomController& rooms = round.RoomController();
    const game::RoomItem* item = player.GetComponent<game::RunnerPlayerController>()->RoomItem;
    const game::Area* best = nullptr;
    int bestValue = -1;
    for (const game::Area& area : rooms.CurrentRoom().areas) {
      if (tutorial && area.name != game::RoomController::TUTORIAL_AREA) continue;
      if (area.IsSelected && !tutorial && m_hide == Hide::BestFree) continue;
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
