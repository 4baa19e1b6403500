#pragma once
// AbstractWinPanel: the design the win panels of the three modes share; a
// mode's panel says how it differs (its ad placements, the room index log,
// the count-up rounding and the no-thanks fade, through WinPanelMode) and
// provides its round and its result rows.
//
// From the panel's first frame:
// - The needle swings over the five sectors of the dial (x2 x3 x5 x3 x2), a
//   sweep of NEEDLE_LOOP_DURATION each way; at each sector the ad reward
//   button shows rewardMoney times that sector's multiplier.
// - Each published win-point balance (the present one at once) shows the
//   room's progress picture and the plain reward (200 + 10 x win points),
//   raises the bar by one point over about a second, then asks the round to
//   check the balance for a reward: at 2 it offers a skin, at 4 it unlocks
//   the next room, and either way the reward card pops.
// - One payout per panel, the plain reward or the ad reward (rewardMoney
//   times the needle's multiplier, once the video is watched; the needle
//   stops at the tap): the coin burst for 3 s, the count-up on the counter
//   from 1 s to about 2 s, the deposit, and back to the lobby at 3 s.
// - The reward card's claim offers a rewarded video (a skin is owned when it
//   pays out; a room is already unlocked); the no-thanks text, shown
//   transparent and fading in from 2 s, closes the card.
#include <array>
#include <memory>
#include <string_view>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/inventory/Skin.h"
#include "game/roundinterfaces/IRewardRound.h"
#include "sdk/ui/AbstractPanel.h"

namespace game {

// How the coin count-up rounds its per-frame step.
enum class CountUpRounding { NearestEven, Down };

// What sets one mode's win panel apart from the others'.
struct WinPanelMode {
  std::string_view adRewardPlacement;
  std::string_view roomClaimPlacement;
  bool logsRoomIndex = true;  // before the ad reward's video
  CountUpRounding countUpRounding = CountUpRounding::NearestEven;
  float noThanksAlpha = 0.6f;
  // The round's UnlockReward is followed while the panel is enabled (a
  // class-wide event), rather than from its first frame on.
  bool followsUnlockRewardWhileEnabled = false;
};

class AbstractWinPanel : public sdk::AbstractPanel {
 public:
  // Children of cardBackgrounds.
  static constexpr int RUNNER_BACKGROUND_INDEX = 0;
  static constexpr int HUNTER_BACKGROUND_INDEX = 1;
  static constexpr int ROOM_BACKGROUND_INDEX = 2;
  static constexpr int WINPOINT_MAX = 4;

  // The plain coin reward.
  int rewardMoney = 200;
  // Each shows its amount in its child "Text".
  engine::Ref<engine::Button> normalRewardButton;
  engine::Ref<engine::Button> adsRewardButton;
  engine::Ref<engine::Transform> runnerResults;  // see ResultRows.h
  engine::Ref<engine::Text> coinText;            // the coin balance, a whole number
  engine::Ref<engine::Slider> winPointSlider;
  engine::Ref<engine::Image> rewardProcessImage;
  engine::Ref<engine::GameObject> coinCollectEffect;
  engine::Ref<engine::GameObject> claimRewardPanel;  // the card's overlay
  engine::Ref<engine::GameObject> cardPanel;
  // The win-point balance last published.
  int winpoint = 0;
  // Made each time the panel shows.
  std::shared_ptr<const engine::Prefab> winParticle;
  engine::Ref<engine::Image> skinCardPicture;
  engine::Ref<engine::Image> roomCardPicture;
  engine::Ref<engine::Text> roomNameText;
  engine::Ref<engine::Transform> cardBackgrounds;
  engine::Ref<engine::Button> skinClaimButton;
  engine::Ref<engine::Button> roomClaimButton;
  engine::Ref<engine::Text> noThanksText;  // tapping it closes the card (bound by the scene)
  // The claim button of the card shown: one of the two above.
  engine::Ref<engine::Button> claimButton;
  // The multipliers of the needle's sectors.
  std::array<int, 5> rewardBonusArray{2, 3, 5, 3, 2};
  // The sector the needle is in.
  int currentRewardBonusIndex = 0;
  engine::Ref<engine::Transform> needle;
  bool isCollectedReward = false;
  Skin* _currentSkinToOwn = nullptr;

  // Closes the reward card.
  void OnClaimButtonClick();
  // The room card's claim (bound by the scene).
  void OnClaimButtonClickWithAds();
  void OnSkinRewardButtonClick();
  void OnAdsRewardButtonClick();
  // The plain reward, taken at most once.
  engine::Routine OnNormalRewardyButtonClick();
  // Counts coinText up by increase over duration seconds, then deposits
  // exactly increase into the Coin account.
  engine::Routine IncreaseMoneyAnimation(int increase, float duration);
  // Pops the card of a skin or a room (the round's UnlockReward).
  void PopupClaimRewardPanel(sdk::AbstractItem& item);
  // Raises the bar from index - 1 to just below index, about a second.
  engine::Routine UpdateWinpointProcessBar(int index);
  void UpdateCurrentSkinToOwn(Skin& skin) { _currentSkinToOwn = &skin; }

  // The count-up's coins per frame for a frame of frameSeconds.
  static int CountUpStep(float frameSeconds, int increase, float duration, CountUpRounding rounding);
  // The text "Text" under a reward button, where its amount shows.
  static engine::Text& AmountText(const engine::Button& button);

 protected:
  explicit AbstractWinPanel(WinPanelMode mode) : m_mode(mode) {}

  // The round that is won, and the result rows of its runners.
  virtual IRewardRound& Round() = 0;
  virtual void FillResultRows() = 0;
  // Around the bar's rise for each published balance: by default the room's
  // progress picture and the plain reward come first, nothing after.
  virtual void BeforeWinpointBar();
  virtual void AfterWinpointBar() {}

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // One published balance: progress picture, plain reward, bar, reward check.
  engine::Routine ShowWinpoint(float amount);
  engine::Routine NeedleRoutine();
  void StopNeedle();
  // Pays amount: coin burst, count-up, deposit, back to the lobby.
  engine::Routine CollectReward(int amount);
  engine::Routine CoinEffectRoutine();
  engine::Routine NoThanksRoutine();
  void ShowCardBackground(int index);
  void FollowUnlockReward();
  void UnfollowUnlockReward();

  WinPanelMode m_mode;
  engine::RoutineHandle _needleRoutine;
  engine::RoutineHandle _coinEffectRoutine;
  engine::RoutineHandle _noThanksRoutine;
  engine::TweenHandle _noThanksFade;
  engine::TweenHandle _claimPulse;
  // The UnlockReward followed, and the round that owns it (none for a
  // class-wide event): a round's own event is gone with its round.
  engine::Event<sdk::AbstractItem&>* _unlockRewardEvent = nullptr;
  engine::Ref<engine::Component> _unlockRewardOwner;
  engine::EventToken _unlockReward = 0;
};

}  // namespace game
