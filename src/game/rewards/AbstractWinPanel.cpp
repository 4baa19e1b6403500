/*
 * Runs a win panel from its first frame to the payout, mostly as routines spread over frames.
 * Start hooks up the buttons, sets the needle swinging and subscribes to the win-point balance;
 * each balance sets the reward, raises the bar and then has the round check it, and the round's
 * unlock event brings up the reward card. The needle's index and rewardMoney are shared state: the
 * needle loop labels the ad button from them, and the ad payout multiplies them. Both payouts meet
 * in CollectReward, and isCollectedReward lets just one through.
 */
#include "game/rewards/AbstractWinPanel.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/hud/RewardedOffer.h"
#include "game/manager/GameManager.h"
#include "game/rewards/NeedleAnimation.h"
#include "game/round/RoomController.h"
#include "game/utils/TextHelper.h"
#include "sdk/analytics/AnalyticParamKey.h"
#include "sdk/logger/DebugPro.h"
#include "services/audio/AudioManager.h"
#include "services/constants/Constants.h"

namespace game {

namespace {

// from_chars stops at the first character that does not fit and leaves value alone on failure:
// "350" gives 350, "12.5" gives 12, and an empty or overflowing text gives 0.
int ParseWholeNumber(const std::string& text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

// At 0.016 s a frame, 240 coins over 1 s make 3.84 a frame: 4 by NearestEven, 3 by Down. A small
// reward can round to 0, as 20 coins do (0.32), and the counter then stands still. The duration
// must not be 0.
int AbstractWinPanel::CountUpStep(float frameSeconds, int increase, float duration, CountUpRounding rounding) {
  const float step = frameSeconds * static_cast<float>(increase) / duration;
  // nearbyint rounds in the default mode: to the nearest, halves to even.
  return static_cast<int>(rounding == CountUpRounding::Down ? std::floor(step) : std::nearbyint(step));
}

engine::Text& AbstractWinPanel::AmountText(const engine::Button& button) {
  engine::Transform* label = button.transform().Find("Text");
  auto* text = label ? label->gameObject().GetComponent<engine::Text>() : nullptr;
  // Reached both when the child is missing and when it carries no Text.
  if (!text) throw std::logic_error("reward button \"" + button.gameObject().name() + "\" has no amount \"Text\"");
  return *text;
}

void AbstractWinPanel::Awake() { winPointSlider->SetRange(winPointSlider->minValue(), WINPOINT_MAX); }

void AbstractWinPanel::OnEnable() {
  if (winParticle) engine::Instantiate(*winParticle);
  if (m_mode.followsUnlockRewardWhileEnabled) FollowUnlockReward();
}

void AbstractWinPanel::OnDisable() {
  if (m_mode.followsUnlockRewardWhileEnabled) UnfollowUnlockReward();
}

void AbstractWinPanel::FollowUnlockReward() {
  IRewardRound& round = Round();
  _unlockRewardEvent = &round.UnlockReward();
  // A round's own event lives in the round, so the owner is kept as a ref that tells later whether
  // the event still exists.
  _unlockRewardOwner = m_mode.followsUnlockRewardWhileEnabled ? nullptr : dynamic_cast<engine::Component*>(&round);
  _unlockReward = _unlockRewardEvent->Subscribe([this](sdk::AbstractItem& item) { PopupClaimRewardPanel(item); });
}

// OnDisable and OnDestroy may both come here; the cleared pointer makes the second call do
// nothing.
void AbstractWinPanel::UnfollowUnlockReward() {
  if (!_unlockRewardEvent) return;
  // The round may go first when the round scene is unloaded.
  if (m_mode.followsUnlockRewardWhileEnabled || _unlockRewardOwner) _unlockRewardEvent->Unsubscribe(_unlockReward);
  _unlockRewardEvent = nullptr;
}

void AbstractWinPanel::Start() {
  IRewardRound& round = Round();
  // Followed before the balance subscription below, since the check after each balance is what can
  // make the round raise this event.
  if (!m_mode.followsUnlockRewardWhileEnabled) FollowUnlockReward();
  normalRewardButton->SetInteractable(true);
  adsRewardButton->SetInteractable(true);
  isCollectedReward = false;
  _needleRoutine = StartRoutine(NeedleRoutine());
  normalRewardButton->onClick += [this] { StartRoutine(OnNormalRewardyButtonClick()); };
  adsRewardButton->onClick += [this] { OnAdsRewardButtonClick(); };
  skinClaimButton->onClick += [this] { OnSkinRewardButtonClick(); };
  round.WinPointAccount()
      .Amount.Subscribe([this](float amount) { StartRoutine(ShowWinpoint(amount)); })
      .AddTo(engine::Ref<engine::GameObject>(gameObject()));
  FillResultRows();
}

void AbstractWinPanel::OnDestroy() { UnfollowUnlockReward(); }

// Win points.

engine::Routine AbstractWinPanel::ShowWinpoint(float amount) {
  winpoint = static_cast<int>(amount);
  BeforeWinpointBar();
  // Awaited, so the round's check, and any reward card it brings, comes after the bar has risen.
  co_await UpdateWinpointProcessBar(winpoint);
  AfterWinpointBar();
  Round().CheckWinpointToCollectReward();
}

void AbstractWinPanel::BeforeWinpointBar() {
  rewardProcessImage->SetSprite(Round().RoomController().CurrentRoom().rewardProcessSprite);
  // Set before the bar rises, so a tap during the rise pays the new amount: 3 points give 200 + 30
  // = 230.
  rewardMoney = 200 + 10 * winpoint;
  AmountText(*normalRewardButton).SetText(std::to_string(rewardMoney));
}

engine::Routine AbstractWinPanel::UpdateWinpointProcessBar(int index) {
  // The value index itself is never written: the bar stops a frame short.
  float t = static_cast<float>(index - 1);
  // t gains each frame's seconds, so the climb is one point a second at any frame rate: for 3
  // points, from 2 to just under 3.
  while (t < static_cast<float>(index)) {
    winPointSlider->SetValue(t);
    t += engine::Time::deltaTime();
    co_await engine::EndOfFrame();
  }
}

// The needle.

engine::Routine AbstractWinPanel::NeedleRoutine() {
  // Sectors of 40, 40, 20, 40 and 40 degrees: half a turn in one loop.
  constexpr float L = NeedleAnimation::NEEDLE_LOOP_DURATION;
  // Each step gets its angle's share of the half turn, 40/180 = 2/9 or 20/180 = 1/9, which keeps
  // the pace even. Both arrays must stay as long as rewardBonusArray.
  constexpr std::array<float, 5> stepTimes{2 * L / 9, 2 * L / 9, L / 9, 2 * L / 9, 2 * L / 9};
  constexpr std::array<float, 5> stepAngles{40, 40, 20, 40, 40};
  float target = needle->localEulerAngles().z;
  float direction = -1;
  for (;;) {
    const auto i = static_cast<std::size_t>(currentRewardBonusIndex);
    AmountText(*adsRewardButton).SetText(std::to_string(rewardMoney * rewardBonusArray[i]));
    // Summed rather than read back, because the needle is still swinging when the next step
    // starts. From 0 the targets are -40, -80, -100, -140 and -180, then the same angles back.
    target += stepAngles[i] * direction;
    const glm::vec3 angles = needle->localEulerAngles();
    // A quarter longer than the step: each swing blends into the next.
    engine::DOLocalRotate(*needle, {angles.x, angles.y, target}, 1.25f * stepTimes[i]);
    co_await engine::WaitForSeconds(stepTimes[i]);
    // Wrapped before the next wait, so other methods never see an index of 5. Restarting at 0 on
    // the way back works because multipliers and angles read the same from both ends.
    if (++currentRewardBonusIndex == static_cast<int>(rewardBonusArray.size())) {
      currentRewardBonusIndex = 0;
      direction = -direction;
    }
  }
}

void AbstractWinPanel::StopNeedle() {
  StopRoutine(_needleRoutine);
  engine::Tweens::Kill(*needle);  // it stays in the sector the ad button shows
}

// Rewards.

engine::Routine AbstractWinPanel::OnNormalRewardyButtonClick() {
  if (isCollectedReward) co_return;
  // Set before the first wait, so a second tap finds it true and leaves.
  isCollectedReward = true;
  StopNeedle();
  co_await CollectReward(rewardMoney);
}

void AbstractWinPanel::OnAdsRewardButtonClick() {
  if (isCollectedReward) return;
  // Stopped before the video, so the multiplier paid is the one the needle showed at the tap.
  StopNeedle();
  if (m_mode.logsRoomIndex)
    sdk::DebugPro::LightBlue(std::to_string(GameManager::Instance().currentRoomIndex()) + " :current room index");
  OfferRewardedAd(m_mode.adRewardPlacement, *this, [this] {
    engine::Log::Info("REWARD VIDEO: reward more prize!");
    // Checked again, as the plain reward may have been taken between the offer and this callback.
    if (isCollectedReward) return;
    // Paid once: the plain reward is no longer on offer either.
    isCollectedReward = true;
    // With rewardMoney 230 and the needle in the middle sector this pays 230 x 5 = 1150.
    StartRoutine(CollectReward(rewardMoney * rewardBonusArray[static_cast<std::size_t>(currentRewardBonusIndex)]));
  });
}

engine::Routine AbstractWinPanel::CollectReward(int amount) {
  services::PlaySound(services::Constants::COIN_COLLECT_SOUND);
  _coinEffectRoutine = StartRoutine(CoinEffectRoutine());
  co_await engine::WaitForSeconds(1);
  // Not awaited: the count-up runs beside the coin effect, and its deposit falls about 2 s in,
  // before the effect ends at 3 s and the lobby follows. A count-up longer than the 2 s left would
  // put the deposit after BackToLobby.
  StartRoutine(IncreaseMoneyAnimation(amount, 1));
  co_await engine::WaitWhile([this] { return _coinEffectRoutine.IsRunning(); });
  BackToLobby();
}

engine::Routine AbstractWinPanel::CoinEffectRoutine() {
  coinCollectEffect->SetActive(true);
  co_await engine::WaitForSeconds(3);
  coinCollectEffect->SetActive(false);
}

engine::Routine AbstractWinPanel::IncreaseMoneyAnimation(int increase, float duration) {
  float timer = duration;
  // Fixed once from the current frame's length, so the count can drift from the reward: 230 coins
  // at a steady 0.02 s make 4.6, rounded to 5, and some 50 frames add about 250.
  const int step = CountUpStep(engine::Time::deltaTime(), increase, duration, m_mode.countUpRounding);
  while (timer > 0) {
    timer -= engine::Time::deltaTime();
    coinText->SetText(std::to_string(ParseWholeNumber(coinText->text()) + step));
    co_await engine::EndOfFrame();
  }
  // The count on screen is for show; the balance gets exactly the reward.
  GameManager::Instance().Wallet().DefaultAccount().Deposit(static_cast<float>(increase));
}

// The reward card.

void AbstractWinPanel::PopupClaimRewardPanel(sdk::AbstractItem& item) {
  // The item's type picks the card. Each branch that goes on must set claimButton, which the
  // shared code below shows and pulses.
  if (auto* room = dynamic_cast<Room*>(&item)) {
    claimButton = roomClaimButton;
    skinCardPicture->gameObject().SetActive(false);
    roomCardPicture->SetSprite(room->avatar);
    roomCardPicture->gameObject().SetActive(true);
    roomNameText->SetText(TextHelper::AddSpacesToSentence(room->Name(), false));
    roomNameText->gameObject().SetActive(true);
    ShowCardBackground(ROOM_BACKGROUND_INDEX);
  } else if (auto* skin = dynamic_cast<Skin*>(&item)) {
    // Only a pointer is kept, so the skin must outlive the card: the claim reads it when the video
    // pays.
    UpdateCurrentSkinToOwn(*skin);
    claimButton = skinClaimButton;
    skinCardPicture->SetSprite(skin->avatar);
    skinCardPicture->gameObject().SetActive(true);
    roomCardPicture->gameObject().SetActive(false);
    // The card's name line names the skin on offer as it names a room.
    roomNameText->SetText(TextHelper::AddSpacesToSentence(skin->Name(), false));
    roomNameText->gameObject().SetActive(true);
    ShowCardBackground(skin->type == SkinType::Runner ? RUNNER_BACKGROUND_INDEX : HUNTER_BACKGROUND_INDEX);
  } else {
    return;  // the rounds unlock only skins and rooms
  }
  // Otherwise an earlier card's wait would start its fade in the middle of this card's wait.
  StopRoutine(_noThanksRoutine);
  _noThanksRoutine = StartRoutine(NoThanksRoutine());

  // A second card in the same panel (a room, then a skin) keeps one claim button.
  for (engine::Button* button : {skinClaimButton.get(), roomClaimButton.get()})
    button->gameObject().SetActive(button == claimButton.get());
  claimRewardPanel->SetActive(true);
  // Shrunk before it is activated, so the card does not flash at full size before it pops.
  cardPanel->transform().SetLocalScale(glm::vec3(0));
  cardPanel->SetActive(true);
  engine::DOScale(cardPanel->transform(), 1, 0.3f).SetEase(engine::Ease::OutFlash);
  // The pulse loops without end, so the old one has to be killed before a new one drives the claim
  // button.
  _claimPulse.Kill();
  _claimPulse = engine::Tweens::NewSequence()
                    .Append(engine::DOScale(claimButton->transform(), 0.8f, 0.5f))
                    .Append(engine::DOScale(claimButton->transform(), 1, 0.5f))
                    .SetLoops(-1, engine::LoopType::Restart)
                    .SetTarget(*this);
}

// Relies on the order of the children matching the index constants; an index that fits no child
// hides them all.
void AbstractWinPanel::ShowCardBackground(int index) {
  for (int i = 0; i < cardBackgrounds->childCount(); ++i)
    cardBackgrounds->GetChild(i).gameObject().SetActive(i == index);
}

engine::Routine AbstractWinPanel::NoThanksRoutine() {
  // A fade left from an earlier card would write its own alpha over the transparent colour set
  // next.
  _noThanksFade.Kill();
  noThanksText->SetColor({0, 0, 0, 0});
  noThanksText->gameObject().SetActive(true);
  co_await engine::WaitForSeconds(2);
  engine::Text* text = noThanksText.get();
  // After the 2 s wait this takes 3 s, so the text reaches noThanksAlpha about 5 s after the card
  // pops.
  _noThanksFade = engine::Tweens::Fade(
                      *text, [text] { return text->color(); },
                      [text](const glm::vec4& color) { text->SetColor(color); }, m_mode.noThanksAlpha, 3)
                      .SetEase(engine::Ease::Linear);
}

void AbstractWinPanel::OnClaimButtonClick() {
  cardPanel->SetActive(false);
  claimRewardPanel->SetActive(false);
  noThanksText->gameObject().SetActive(false);
}

void AbstractWinPanel::OnSkinRewardButtonClick() {
  // The card closes below whatever comes of the video, so the callback relies on
  // _currentSkinToOwn, which closing leaves set.
  OfferRewardedAd(sdk::AnalyticParamKey::RUNNER_MODE_REWARD_SKIN_PLACEMENT, *this, [this] {
    engine::Log::Info("REWARD VIDEO: reward new character!");
    if (_currentSkinToOwn) Round().OwnSkinReward(*_currentSkinToOwn);
  });
  OnClaimButtonClick();
}

void AbstractWinPanel::OnClaimButtonClickWithAds() {
  // The room was unlocked when the card popped: the video only says thanks.
  OfferRewardedAd(m_mode.roomClaimPlacement, *this, [] { engine::Log::Info("REWARD VIDEO: reward new map!"); });
  OnClaimButtonClick();
}

}  // namespace game
