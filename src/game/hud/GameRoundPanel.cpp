/*
 * Leads the player's display through a runner round: opening banners, clock, hide button, found
 * notices and the closing message. Start prepares the clock and the special item offer, then waits
 * for the round to reach Running, when StartGameRound begins the countdown and, after the
 * tutorial, follows the player's movement. The countdown running out and a click on the hide
 * button both end in StartHideAndSeek, so the click must stop the countdown first. Banners and
 * notices are routines whose handles are kept, so that a new one can replace the one showing.
 */
#include "game/hud/GameRoundPanel.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/characters/RunnerChildren.h"
#include "game/hud/RewardedOffer.h"
#include "game/manager/GameManager.h"
#include "game/round/RoomController.h"
#include "game/skills/MoveSkillBehavior.h"
#include "game/skills/TutorialEvents.h"
#include "game/utils/TextHelper.h"
#include "sdk/analytics/AnalyticParamKey.h"
#include "services/constants/Constants.h"

namespace game {

namespace {

bool TutorialDone() { return GameManager::Instance().IsTutorialDone(); }

void Pulse(engine::Transform& transform, float scale) {
  engine::DOScale(transform, scale, 0.4f).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace

void GameRoundPanel::Start() {
  SetUpClock();
  _hideButton->onClick += [this] { OnHideButtonClick(); };
  _stopCountdownButton->onClick += [this] { OnStopCountdownButtonClock(); };
  _beSpecialItem->onClick += [this] { OnBeSpecialItem(); };
  _hideButton->gameObject().SetActive(false);
  SetUpSpecialItemOffer();
  // Comes after the offer is set up, because StartGameRound takes that offer down again.
  Round()
      .CurrentState()
      .Where([](const RunnerRoundState& state) { return state == RunnerRoundState::Running; })
      .Subscribe([this](const RunnerRoundState&) { StartGameRound(); })
      .AddTo(engine::Ref<engine::GameObject>(gameObject()));
}

// Both events are static and their handlers capture this panel, so each subscription made here is
// undone in OnDisable. The opening banners also start over at each enabling.
void GameRoundPanel::OnEnable() {
  StartRoutine(YouAreRoutine());
  _hideInTutorial = TutorialEvents::HideInTutorialMode().Subscribe([this] { OnHideInTutorial(); });
  _popupMessage =
      IRunnerRound::PopupMessage().Subscribe([this](bool playerWon) { OnPopupMessageAfterHide(playerWon); });
}

void GameRoundPanel::OnDisable() {
  TutorialEvents::HideInTutorialMode().Unsubscribe(_hideInTutorial);
  IRunnerRound::PopupMessage().Unsubscribe(_popupMessage);
}

void GameRoundPanel::SetUpClock() {
  _clock->SetActive(true);
  _pausedClock->SetActive(false);
  _stopCountdownButton->gameObject().SetActive(true);
  // Visible but inert until StartGameRound, since before then there is no countdown to stop.
  _stopCountdownButton->SetInteractable(false);
  if (!TutorialDone()) {
    _clock->SetActive(false);
    // In the tutorial the hidden clock still counts; 1000 seconds leaves the player time to be led
    // to the hide button before hide-and-seek starts by itself.
    _gameRoundCountdown = 1000;
  }
}

void GameRoundPanel::SetUpSpecialItemOffer() {
  // This return and the next leave the button as the scene has it; only a room with a special item
  // switches it on.
  if (!TutorialDone()) return;
  Room& room = Round().RoomController().CurrentRoom();
  if (!room.SpecialItem()) return;
  if (auto* image = _beSpecialItem->GetComponent<engine::Image>()) image->SetSprite(room.specialItemSprite);
  _beSpecialItem->gameObject().SetActive(true);
  Pulse(_beSpecialItem->transform(), 1.1f);
}

void GameRoundPanel::HideSpecialItemOffer() {
  _beSpecialItem->gameObject().SetActive(false);
  // The pulse repeats forever, so it is killed along with hiding the button, whether the offer was
  // taken or the round began.
  engine::Tweens::Kill(_beSpecialItem->transform());
}

void GameRoundPanel::OnBeSpecialItem() {
  OfferRewardedAd(sdk::AnalyticParamKey::REWARD_SPECIAL_ITEM, *this, [this] {
    engine::Log::Info("REWARD VIDEO: reward special item!");
    Round().LoadSpecialItemForPlayer();
    HideSpecialItemOffer();
    ShowYouAreBanner();  // the player is something else now
  });
}

engine::Routine GameRoundPanel::YouAreRoutine() {
  // After the countdown's "GO!": one banner at a time.
  co_await engine::WaitWhile([go = _goRunnerImage] { return go && go->activeSelf(); });
  _runnerGo->SetActive(true);
  co_await engine::WaitForSeconds(2);
  _runnerGo->SetActive(false);
  ShowYouAreBanner();
}

void GameRoundPanel::ShowYouAreBanner() {
  // Without this, the earlier routine would hide the new banner early: a special item taken 1.5 s
  // into a banner would show its name for only 0.5 s.
  StopRoutine(_youAreBannerRoutine);
  _youAreBannerRoutine = StartRoutine(YouAreBannerRoutine());
}

engine::Routine GameRoundPanel::YouAreBannerRoutine() {
  _youArePanel->SetActive(true);
  // The name is read from the disguise object when the banner opens, so it follows a change of
  // disguise.
  _youAreText->SetText(TextHelper::AddSpacesToSentence(RunnerDisguise(Round().Player()).name(), false));
  co_await engine::WaitForSeconds(2);
  _youArePanel->SetActive(false);
}

void GameRoundPanel::StartGameRound() {
  _stopCountdownButton->SetInteractable(true);
  HideSpecialItemOffer();
  // In the tutorial movement is not followed, and the hide button appears only through
  // OnHideInTutorial.
  if (TutorialDone()) {
    auto* move = Round().Player().GetComponent<MoveSkillBehavior>();
    if (!move) throw std::logic_error("GameRoundPanel: the player has no MoveSkillBehavior");
    _playerMoving = move->isMoving.Subscribe([this](bool moving) { moving ? OnRun() : OnStand(); });
  }
  _countdownRoutine = StartRoutine(CountdownRoutine());
}

engine::Routine GameRoundPanel::CountdownRoutine() {
  countdown = _gameRoundCountdown;
  while (countdown >= 0) {
    _clockText->SetText(ClockText(countdown));
    --countdown;
    co_await engine::WaitForSeconds(1);
    // Tested after the wait, so a start value of 2 shows 00:02 and 00:01 for a second each and
    // starts hide-and-seek at 2 s. One more pass then writes 00:00 and ends the loop at -1. The
    // start value must be at least 1, as 0 steps past this test.
    if (countdown == 0) StartHideAndSeek();
  }
  co_await engine::NextFrame();
}

void GameRoundPanel::OnRun() { _hideButton->gameObject().SetActive(false); }
void GameRoundPanel::OnStand() { _hideButton->gameObject().SetActive(true); }

void GameRoundPanel::StartHideAndSeek() {
  // The player stops when hide-and-seek begins: standing must not bring the
  // button back, as the round cannot start hide-and-seek twice.
  _playerMoving.Dispose();
  _hideButton->gameObject().SetActive(false);
  _clock->SetActive(false);
  Round().Fire(RunnerRoundTrigger::StartHideAndSeek);
}

void GameRoundPanel::OnHideButtonClick() {
  _blackBackground->SetActive(false);
  // Stopped before StartHideAndSeek, or the countdown would fire the same trigger a second time on
  // reaching 0.
  StopRoutine(_countdownRoutine);
  StartHideAndSeek();
}

// With the countdown stopped, the hide button is what still leads from this panel to
// hide-and-seek.
void GameRoundPanel::OnStopCountdownButtonClock() {
  _pausedClock->SetActive(true);
  _stopCountdownButton->gameObject().SetActive(false);
  StopRoutine(_countdownRoutine);  // at the click, whether or not the ad is watched
  _gameRoundCountdown += 1000000;  // a countdown started again would not end the run either
  OfferRewardedAd(sdk::AnalyticParamKey::REWARD_STOP_COUNTDOWN_RUNNER_MODE, *this,
                  [] { engine::Log::Info("REWARD VIDEO: stop count down!"); });
}

void GameRoundPanel::OnHideInTutorial() {
  _hideButton->gameObject().SetActive(true);
  _handTutorialForHideButton->SetActive(true);
  _blackBackground->SetActive(true);
}

void GameRoundPanel::SetRunnerFound(const std::string& name, bool isRunnerPlayer) {
  // A second find within the display time restarts it, so the first routine cannot hide the newer
  // name.
  StopRoutine(_runnerFoundRoutine);
  _runnerFoundRoutine = StartRoutine(RunnerFoundRoutine(name, isRunnerPlayer));
}

// The name is taken by value because the routine can outlive the string its caller passed by
// reference.
engine::Routine GameRoundPanel::RunnerFoundRoutine(std::string name, bool isRunnerPlayer) {
  engine::Transform& info = _runnerFoundInfo->transform();
  _runnerFoundInfo->SetActive(true);
  engine::GameObject& content = info.GetChild(CONTENT_RUNNER_FOUND_INDEX).gameObject();
  auto* text = content.GetComponent<engine::Text>();
  if (!text) throw std::logic_error("GameRoundPanel: \"" + content.name() + "\" has no Text");
  text->SetText(std::move(name));
  // Set both ways, since the same info object is reused from one find to the next.
  info.GetChild(FOUND_TEXT_INDEX).gameObject().SetActive(!isRunnerPlayer);
  co_await engine::WaitForSeconds(SHOW_INFO_RUNNER_TIME);
  _runnerFoundInfo->SetActive(false);
}

void GameRoundPanel::OnPopupMessageAfterHide(bool playerWon) {
  if (!_playerMatchValue) {
    engine::Log::Error("GameRoundPanel: nobody gives the player's match value; no end-of-round message");
    return;
  }
  int index = 0;
  // The outcome picks the group and the match value the message within it: a lost round at 50
  // shows the AHM_MV_70_50_INDEX child of the AHM_RUNNER_LOSE_INDEX group.
  switch (_playerMatchValue()) {
    case 100:
      index = AHM_MV_100_INDEX;
      break;
    case 70:
    case 50:
      index = AHM_MV_70_50_INDEX;
      break;
    case 30:
    case 0:
      index = AHM_MV_0_50_INDEX;
      break;
    default:
      return;  // no message for other values
  }
  engine::Transform& group =
      _afterHideMessage->transform().GetChild(playerWon ? AHM_RUNNER_WIN_INDEX : AHM_RUNNER_LOSE_INDEX);
  StartRoutine(PopupMessageRoutine(engine::Ref<engine::GameObject>(group.GetChild(index).gameObject())));
}

engine::Routine GameRoundPanel::PopupMessageRoutine(engine::Ref<engine::GameObject> message) {
  // Shrunk to nothing before it is activated, so it does not appear at full size first. Growing
  // takes 1 of the 4 seconds, leaving about 3 at full size.
  message->transform().SetLocalScale(glm::vec3(0));
  message->SetActive(true);
  engine::DOScale(message->transform(), 1, 1).SetEase(engine::Ease::OutFlash);
  co_await engine::WaitForSeconds(4);
  message->SetActive(false);
}

// Pads to two digits, 9 giving 00:09 and 10 giving 00:10; the minutes are fixed, so it reads as a
// clock for 0 to 59.
std::string GameRoundPanel::ClockText(int seconds) { return (seconds > 9 ? "00:" : "00:0") + std::to_string(seconds); }

IRunnerRound& GameRoundPanel::Round() {
  if (IRunnerRound* round = _round.Get()) return *round;
  throw std::logic_error("GameRoundPanel: the scene has no runner round");
}

}  // namespace game
