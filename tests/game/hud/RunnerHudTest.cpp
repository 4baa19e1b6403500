// The runner round's HUD on the shipped widget tree, against a small round
// that follows the runner round's transitions: the start countdown, the hide
// countdown, the hide button, the found notices, the stop-countdown offer,
// the end-of-round message and the tutorial round.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIInput.h"
#include "game/hud/RunnerRoundUI.h"
#include "game/manager/GameManager.h"
#include "game/round/RoomController.h"
#include "game/scenes/GameScenes.h"
#include "game/skills/MoveSkillBehavior.h"
#include "game/skills/TutorialEvents.h"
#include "support/Frames.h"
#include "support/TempStore.h"

namespace test {

using game::RunnerRoundState;
using game::RunnerRoundTrigger;

// Permits one trigger per state, as the round does (WaitStart from InitRound,
// StartRun from WaitingStart...), and shows the game panel (and the tutorial
// panel in the first round) when it starts waiting.
class FakeRound final : public engine::Behaviour, public game::IRunnerRound {
  ENGINE_COMPONENT(test::FakeRound)

  std::vector<RunnerRoundTrigger> fired;
  int followCameraCalls = 0;
  int specialItemLoads = 0;
  engine::Ref<engine::GameObject> player;
  engine::Ref<game::RoomController> room;
  engine::Ref<engine::GameObject> gamePanel, tutorialPanel;

  engine::ReactiveProperty<RunnerRoundState>& CurrentState() override { return current; }
  engine::ReactiveProperty<RunnerRoundState>& PreviousState() override { return previous; }
  bool IsInState(RunnerRoundState state) const override { return current.Value() == state; }
  // The trigger is recorded before it is checked, so a refused one still shows in `fired`. The
  // check relies on the two enums lining up: a trigger has the number of the state it leads to,
  // and is permitted only in the state numbered one lower. WaitStart, for example, is accepted in
  // InitRound and in no other state.
  void Fire(RunnerRoundTrigger trigger) override {
    fired.push_back(trigger);
    const RunnerRoundState from = current.Value();
    if (static_cast<int>(trigger) != static_cast<int>(from) + 1)
      throw std::logic_error("trigger " + std::string(ToString(trigger)) + " not permitted in " +
                             std::string(ToString(from)));
    // `current` changes first, and the HUD reacts within that call, as the tests that look at it
    // right after Fire show. A listener to `current` that reads `previous` at that moment still
    // sees the value from before this transition.
    current.SetValue(static_cast<RunnerRoundState>(trigger));
    previous.SetValue(from);
    // The panels are shown after the state has changed, so they come up with the round already
    // waiting.
    if (trigger == RunnerRoundTrigger::WaitStart) {
      gamePanel->SetActive(true);
      if (!game::GameManager::Instance().IsTutorialDone()) tutorialPanel->SetActive(true);
    }
  }
  engine::GameObject& Player() override { return *player; }
  void LoadSpecialItemForPlayer() override { ++specialItemLoads; }

  sdk::GameState PlayingState() const override { return sdk::GameState::PlayingRunner; }
  game::RoomController& RoomController() override { return *room; }
  engine::Event<sdk::AbstractItem&>& UnlockReward() override { return unlockReward; }
  // Throws instead of returning a dummy account, so that a HUD that reached for the wallet would
  // not go unnoticed.
  sdk::Account& WinPointAccount() override { throw std::logic_error("the HUD keeps off the wallet"); }
  void EnableFollowCamera() override { ++followCameraCalls; }
  void OwnSkinReward(game::Skin&) override {}
  void CheckWinpointToCollectReward() override {}
  void FireRunStateWhenFirstInput() override {}
  bool IsHideAndSeek() const override { return IsInState(RunnerRoundState::HideAndSeek); }
  bool TakesMoveInput() const override { return !IsInState(RunnerRoundState::InitRound); }
  bool TakesRestInput() const override { return IsInState(RunnerRoundState::Running); }

 private:
  engine::ReactiveProperty<RunnerRoundState> current{RunnerRoundState::InitRound};
  engine::ReactiveProperty<RunnerRoundState> previous{RunnerRoundState::InitRound};
  engine::Event<sdk::AbstractItem&> unlockReward;
};

}  // namespace test

namespace {

using engine::GameObject;
using game::RunnerRoundState;
using game::RunnerRoundTrigger;
using Triggers = std::vector<RunnerRoundTrigger>;
// 50 frames to the second; the waits below are counted in frames of this length.
constexpr double kFrame = 0.02;

struct RunnerHud : testing::Test {
  test::TempStore store;
  // The scenes are registered with a reference to this content, so it has to outlive the runtime.
  // TearDown resets the runtime first, and the order of the members would do the same.
  std::unique_ptr<game::GameContent> content =
      game::GameContent::Load(std::filesystem::path(HIDEAWAY_SOURCE_DIR) / "content");
  std::unique_ptr<engine::Runtime> runtime;
  test::FakeRound* round = nullptr;
  game::MoveSkillBehavior* move = nullptr;
  // Empty until Open, because the HUD can be built only when the runtime, the scene and the round
  // are there.
  std::optional<game::RunnerRoundUI> ui;
  engine::Joystick* joystick = nullptr;

  // The lobby's game manager, the round with its player (disguised as a
  // rubber duck, standing still) and the room, then the HUD.
  void Open(bool tutorialDone) {
    // Written before the scene loads, so that whatever starts in Open already sees the tutorial as
    // done. For a tutorial round the preference is simply left unset.
    if (tutorialDone) engine::Prefs::SetInt(game::GameManager::IsTutorialDonePrefix, 1);
    runtime = std::make_unique<engine::Runtime>();
    game::RegisterGameScenes(*runtime, *content);
    runtime->LoadSceneNow("LobbyScene");
    // One frame lets the lobby's objects start before its home screen is looked up and hidden.
    Frames(1);
    GameObject::Find("LobbyHomeUIScene")->SetActive(false);  // the HUD's touches are tested alone
    GameObject& player = GameObject::Create("Player");
    GameObject::Create("Model", &player.transform());
    GameObject::Create("RubberDuck", &player.transform()).SetTag("Disguise");
    move = &player.AddComponent<game::MoveSkillBehavior>();
    auto& room = GameObject::Create("RoomController").AddComponent<game::RoomController>(content->models());
    room.InitCurrentRoom();
    // The round gets its player and room before the HUD is built. The builder is handed the
    // content and not the round, so the round has to be standing in the scene by then.
    round = &GameObject::Create("Round").AddComponent<test::FakeRound>();
    round->player = player;
    round->room = room;
    joystick = &game::BuildJoystickCanvas();
    ui.emplace(game::BuildRunnerRoundUI(*content));
    // The link back: it is the round that shows these panels on WaitStart, so firing that trigger
    // before this point would reach for a panel that is not set.
    round->gamePanel = ui->gamePanel.gameObject();
    round->tutorialPanel = ui->tutorialPanel.gameObject();
  }
  // Straight to the run, as if the start countdown had played.
  void Run() {
    // The countdown panel fires WaitStart by itself when it has played. Left active, it would fire
    // it a second time during the run, and the round would throw.
    ui->beginCountdownPanel.gameObject().SetActive(false);
    round->Fire(RunnerRoundTrigger::WaitStart);
    // The panels shown by WaitStart get a frame to start in before the run begins.
    Frames(1);
    round->Fire(RunnerRoundTrigger::StartRun);
  }
  void TearDown() override {
    // A test that failed before Open made the runtime has no errors to collect.
    if (runtime) {
      EXPECT_TRUE(runtime->TakeErrors().empty());
    }
    runtime.reset();
  }

  void Frames(int count) { test::Frames(count, kFrame); }
  // Adding 0.5 rounds to the nearest frame, so a quotient that falls just under a whole number
  // does not lose one: 3.5 s is 175 frames, 0.2 s is 10.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }
  // Game seconds until the condition holds (checked after each frame); fails after a minute.
  double SecondsUntil(const std::function<bool()>& condition) {
    // 3000 frames of 0.02 s are the minute. The first frame counts as 0.02 s, so the result is
    // never 0, and the -1 returned on failure also misses the time the caller expects.
    for (int frame = 1; frame <= 3000; ++frame) {
      runtime->RunFrame(kFrame);
      if (condition()) return frame * kFrame;
    }
    ADD_FAILURE() << "never happened";
    return -1;
  }
  // A touch on the widget's centre, as a finger would give it.
  void Tap(const engine::Component& widget) { test::Tap(widget, kFrame); }
  // Both forms look at the whole chain of parents, so a widget that is active itself but sits in a
  // hidden panel does not count as shown.
  static bool Shown(const engine::Ref<GameObject>& object) { return object->activeInHierarchy(); }
  static bool Shown(const engine::Component& component) { return component.gameObject().activeInHierarchy(); }
  int HideAndSeekFired() const {
    return static_cast<int>(std::count(round->fired.begin(), round->fired.end(), RunnerRoundTrigger::StartHideAndSeek));
  }
};

TEST_F(RunnerHud, TheStartCountdownFollowsTheCameraThenStartsTheWaitAndTheYouAreBanner) {
  Open(true);
  game::BeginCountdownPanel& countdown = ui->beginCountdownPanel;
  EXPECT_FALSE(Shown(*countdown._playHunterButton)) << "hunter mode is not offered until it is playable";

  // "BeginCountdownAnimation" at once, the trigger a second later; the
  // countdown clip then calls the camera at 1 s and ends at 3 s.
  EXPECT_NEAR(SecondsUntil([&] { return round->followCameraCalls == 1; }), 2.0, 0.1);
  EXPECT_TRUE(round->fired.empty());
  // Measured from the camera call, not from the start: the clip ends at 3 s and the call came at 1
  // s, which leaves 2.0.
  EXPECT_NEAR(SecondsUntil([&] { return !round->fired.empty(); }), 2.0, 0.1);
  EXPECT_EQ(round->fired, Triggers{RunnerRoundTrigger::WaitStart});
  EXPECT_FALSE(Shown(countdown));
  EXPECT_TRUE(Shown(countdown._goRunnerImage));
  EXPECT_TRUE(Shown(ui->gamePanel));

  game::GameRoundPanel& hud = ui->gamePanel;
  EXPECT_FALSE(Shown(hud._runnerGo)) << "one banner at a time: \"GO!\" first";
  EXPECT_FALSE(Shown(hud._youArePanel));
  EXPECT_NEAR(SecondsUntil([&] { return !Shown(countdown._goRunnerImage); }), 1.0, 0.05);
  // The HUD's own banner may follow a frame after the countdown's image has gone.
  Frames(1);
  EXPECT_TRUE(Shown(hud._runnerGo));
  // A little over the two seconds a banner lasts, so the check falls after the change to the next
  // one and not on it.
  Seconds(2.1);
  EXPECT_FALSE(Shown(hud._runnerGo));
  EXPECT_TRUE(Shown(hud._youArePanel));
  EXPECT_EQ(hud._youAreText->text(), "Rubber Duck");
  Seconds(2);
  EXPECT_FALSE(Shown(hud._youArePanel));
  // The banners have come and gone and the round is still waiting: they do not start the run.
  EXPECT_EQ(round->fired, Triggers{RunnerRoundTrigger::WaitStart});
}

TEST_F(RunnerHud, TheClockCountsDownFromThirtyAndStartsHideAndSeekAtZero) {
  Open(true);
  ui->beginCountdownPanel.gameObject().SetActive(false);
  // Fired by hand and not through Run, because the HUD is checked between WaitStart and StartRun.
  round->Fire(RunnerRoundTrigger::WaitStart);
  Frames(1);
  game::GameRoundPanel& hud = ui->gamePanel;
  // Waiting: the special item of the room is offered; the clock stands.
  ASSERT_TRUE(Shown(*hud._beSpecialItem));
  EXPECT_EQ(hud._beSpecialItem->GetComponent<engine::Image>()->sprite(), "Special_HomeOffice");
  EXPECT_FALSE(hud._stopCountdownButton->interactable());
  // The HUD leaves the lower half, where the player stands, to the joystick.
  auto& input = runtime->Subsystem<engine::UIInput>();
  for (glm::vec2 point : {glm::vec2(540, 1250), glm::vec2(250, 1600), glm::vec2(540, 1000)})
    EXPECT_EQ(input.TargetAt(point), &joystick->gameObject()) << point.x << ", " << point.y;

  std::vector<std::string> shown;
  round->Fire(RunnerRoundTrigger::StartRun);
  EXPECT_FALSE(Shown(*hud._beSpecialItem));
  EXPECT_TRUE(hud._stopCountdownButton->interactable());
  // Keeps a text only when it differs from the last one, which turns some 1500 frames into the
  // list of readings in order. A reading that was skipped, repeated out of turn or counted upwards
  // would spoil the comparison below.
  const auto record = [&] {
    if (shown.empty() || shown.back() != hud._clockText->text()) shown.push_back(hud._clockText->text());
  };
  // The condition records before it looks at the trigger, so the reading of the frame that fires
  // is kept too.
  const double toZero = SecondsUntil([&] {
    record();
    return HideAndSeekFired() == 1;
  });
  EXPECT_NEAR(toZero, 30, 0.05);
  EXPECT_FALSE(Shown(hud._clock));
  EXPECT_FALSE(Shown(*hud._hideButton));
  // Runs on past zero, so that a clock still ticking, or a second trigger, would show in the
  // checks below.
  Seconds(3);
  record();
  std::vector<std::string> expected;
  for (int second = 30; second >= 1; --second) expected.push_back(game::GameRoundPanel::ClockText(second));
  expected.push_back("00:00");  // written on the hidden clock
  EXPECT_EQ(shown, expected);
  // Entry i holds the reading for 30 - i seconds, so entry 21 is 9 seconds: this pins the leading
  // zero, which the comparison above could not, since both sides come from the same formatting.
  EXPECT_EQ(expected[21], "00:09");
  EXPECT_EQ(HideAndSeekFired(), 1);
}

TEST_F(RunnerHud, TheHideButtonShowsWhileThePlayerStandsAndStartsHideAndSeekOnce) {
  Open(true);
  Run();
  game::GameRoundPanel& hud = ui->gamePanel;
  EXPECT_TRUE(Shown(*hud._hideButton)) << "standing";
  // The button follows this property at once; no frame is run between the change and the check.
  move->isMoving.SetValue(true);
  EXPECT_FALSE(Shown(*hud._hideButton));
  // Five seconds of moving use up part of the clock, which runs on whether the player stands or
  // moves.
  Seconds(5);
  move->isMoving.SetValue(false);
  ASSERT_TRUE(Shown(*hud._hideButton));

  Tap(*hud._hideButton);
  EXPECT_EQ(HideAndSeekFired(), 1);
  EXPECT_FALSE(Shown(*hud._hideButton));
  EXPECT_FALSE(Shown(hud._clock));
  // The round stops the player: the button does not come back, the clock never fires.
  move->isMoving.SetValue(true);
  move->isMoving.SetValue(false);
  EXPECT_FALSE(Shown(*hud._hideButton));
  // Longer than what was left on the clock, so a clock that had not been stopped would have
  // reached zero and fired a second time.
  Seconds(30);
  EXPECT_EQ(HideAndSeekFired(), 1);
}

TEST_F(RunnerHud, TheStopCountdownOfferStopsTheClockAtTheClick) {
  Open(true);
  Run();
  game::GameRoundPanel& hud = ui->gamePanel;
  // Half-way through a reading: 26.5 s are left, shown rounded up as 00:27 from 3 s to 4 s into
  // the run. The few frames a tap takes cannot push it over to the next reading.
  Seconds(3.5);
  Tap(*hud._stopCountdownButton);  // no ad manager here: no video, the clock stops all the same
  EXPECT_TRUE(Shown(hud._pausedClock));
  EXPECT_FALSE(Shown(*hud._stopCountdownButton));
  const std::string stoppedAt = hud._clockText->text();
  EXPECT_EQ(stoppedAt, "00:27");
  // More than the 26.5 s that were left, so a clock that was still running unseen would have fired
  // by now.
  Seconds(40);
  EXPECT_EQ(hud._clockText->text(), stoppedAt);
  EXPECT_EQ(HideAndSeekFired(), 0) << "only the hide button ends the run now";
  Tap(*hud._hideButton);
  EXPECT_EQ(HideAndSeekFired(), 1);
}

TEST_F(RunnerHud, AFoundRunnerIsAnnouncedForOneAndAHalfSeconds) {
  Open(true);
  Run();
  game::GameRoundPanel& hud = ui->gamePanel;
  GameObject& info = *hud._runnerFoundInfo;
  struct Case {
    std::string name;
    bool isRunnerPlayer;
    bool foundLabel;
  };
  // The other runner's notice shows the label beside the name, the player's own does not. The
  // second case also shows that a notice works again after an earlier one has gone.
  for (const Case& c : {Case{"Bobby", false, true}, Case{"Discovered", true, false}}) {
    hud.SetRunnerFound(c.name, c.isRunnerPlayer);
    EXPECT_TRUE(Shown(info));
    EXPECT_EQ(info.transform().GetChild(0).gameObject().GetComponent<engine::Text>()->text(), c.name);
    EXPECT_EQ(info.transform().GetChild(1).gameObject().activeSelf(), c.foundLabel);
    // 1.4 s and then 0.2 s more put the two checks at 1.4 s and 1.6 s, on either side of the 1.5
    // s.
    Seconds(1.4);
    EXPECT_TRUE(Shown(info)) << c.name;
    Seconds(0.2);
    EXPECT_FALSE(Shown(info)) << c.name;
  }
}

TEST_F(RunnerHud, TheRoundEndPopsTheMessageOfTheResultAndMatchValue) {
  Open(true);
  Run();
  game::GameRoundPanel& hud = ui->gamePanel;
  int matchValue = 0;
  // Replaces the HUD's source of the match value with the local variable, which each case sets
  // before it raises the event.
  hud._playerMatchValue = [&] { return matchValue; };
  struct Case {
    bool won;
    int matchValue;
    int group, message;  // -1: none
  };
  // Group 0 holds the messages for a win and group 1 those for a loss. A win at 100 picks message
  // 0 and at 70 message 1; a loss at 0 picks message 2. A loss at 45 pops nothing: -1 matches no
  // index, so the loops expect all six to be hidden.
  for (const Case& c : {Case{true, 70, 0, 1}, Case{false, 0, 1, 2}, Case{true, 100, 0, 0}, Case{false, 45, -1, -1}}) {
    matchValue = c.matchValue;
    game::IRunnerRound::PopupMessage().Invoke(c.won);
    Frames(1);
    engine::Transform& messages = hud._afterHideMessage->transform();
    for (int group = 0; group < 2; ++group)
      for (int message = 0; message < 3; ++message)
        EXPECT_EQ(Shown(messages.GetChild(group).GetChild(message).gameObject()),
                  group == c.group && message == c.message)
            << c.won << " " << c.matchValue << ": " << group << "/" << message;
    Seconds(4.1);
    for (engine::Transform* group : messages.children())
      for (engine::Transform* message : group->children()) EXPECT_FALSE(message->gameObject().activeSelf());
  }
}

TEST_F(RunnerHud, TheTutorialRoundHidesTheClockAndWaitsForTheHideHint) {
  Open(false);
  game::GameRoundPanel& hud = ui->gamePanel;
  game::TutorialPanel& tutorial = ui->tutorialPanel;
  Run();
  // The tutorial round starts its clock at 1000 instead of 30, so the clock does not end the run
  // while the player is learning.
  EXPECT_EQ(hud._gameRoundCountdown, 1000);
  EXPECT_FALSE(Shown(hud._clock));
  EXPECT_FALSE(Shown(*hud._beSpecialItem));
  EXPECT_FALSE(Shown(*ui->beginCountdownPanel._playHunterButton));
  ASSERT_TRUE(Shown(tutorial));
  EXPECT_FALSE(Shown(tutorial.handTutorial)) << "the run has started";
  EXPECT_FALSE(Shown(*hud._hideButton)) << "standing still does not show it in the tutorial";

  // The hints arrive as static events, so the test raises them itself, with no level or obstacle
  // in the scene.
  game::TutorialEvents::JumpInTutorialMode().Invoke();
  EXPECT_TRUE(Shown(tutorial.jumpTutorialPanel));
  Tap(*tutorial.jumpTutorialPanel->GetComponent<engine::Button>());
  EXPECT_FALSE(Shown(tutorial.jumpTutorialPanel));

  // Twice the length of a normal round's clock, and still nothing may fire: the run waits for the
  // hint.
  Seconds(60);
  EXPECT_EQ(HideAndSeekFired(), 0);
  game::TutorialEvents::HideInTutorialMode().Invoke();
  EXPECT_TRUE(Shown(*hud._hideButton));
  EXPECT_TRUE(Shown(hud._handTutorialForHideButton));
  EXPECT_TRUE(Shown(hud._blackBackground));
  // The one tap has to start hide-and-seek and also clear away the hand, the dark background and
  // the tutorial panel.
  Tap(*hud._hideButton);
  EXPECT_EQ(HideAndSeekFired(), 1);
  EXPECT_FALSE(Shown(hud._blackBackground));
  EXPECT_FALSE(Shown(hud._handTutorialForHideButton));
  EXPECT_FALSE(Shown(tutorial));
}

}  // namespace
