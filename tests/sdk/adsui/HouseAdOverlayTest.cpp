// The house ads' overlay over the network: a full-screen ad takes every touch until its close
// button, which appears when the ad can be closed, is pressed; each ad advertises the next
// creative; the banner strip shows while a banner is displayed and takes only its own touches.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIInput.h"
#include "sdk/ads/HouseAdNetwork.h"
#include "sdk/adsui/HouseAdOverlay.h"

namespace {

// Puts a button over the whole game canvas beneath the overlay and sends taps through the UI
// input, so gameClicks tells whether an ad took a touch or the game received it. The network holds
// the ad state and the overlay follows it as frames run, which is why a frame passes after each
// show or hide before the objects are inspected. Pressing the close button acts back on the
// network.
constexpr double kFrame = 1.0 / 60;

struct Overlay : testing::Test {
  Overlay() {
    // Runs after the overlay member is built. All three formats are requested and given 0.6 s, so
    // each test starts with loaded ads and none on screen.
    network.Init("key", {sdk::AdFormat::Interstitial, sdk::AdFormat::RewardedVideo, sdk::AdFormat::Banner});
    Run(kFrame);
    network.LoadInterstitial();
    network.LoadRewardedVideo();
    network.LoadBanner(sdk::BannerPosition::Bottom);
    Run(0.6);

    // A game screen under the overlay: one button over the whole canvas.
    engine::RectTransform& screen = engine::RectTransform::Create("Screen", nullptr);
    screen.gameObject().AddComponent<engine::Canvas>(0);
    screen.gameObject().AddComponent<engine::Image>();
    screen.gameObject().AddComponent<engine::Button>().onClick += [this] { ++gameClicks; };
  }
  ~Overlay() override { EXPECT_TRUE(runtime.TakeErrors().empty()); }

  void Run(double seconds) {
    for (long i = 0, frames = std::lround(seconds / kFrame); i < frames; ++i) runtime.RunFrame(kFrame);
  }
  void Tap(glm::vec2 at) {
    auto& input = runtime.Subsystem<engine::UIInput>();
    // Press and release fall at the same point with no frame between them; the frame afterwards
    // lets the overlay catch up with the result.
    input.PointerDown(at);
    input.PointerUp(at);
    Run(kFrame);
  }
  engine::GameObject& Find(const std::string& path) const {
    engine::Transform* found = overlay.transform().Find(path);
    // Throwing ends the test with the wrong path in the message, where a null pointer would crash.
    if (!found) throw std::logic_error("no " + path);
    return found->gameObject();
  }
  glm::vec2 CenterOf(const std::string& path) const {
    return Find(path).GetComponent<engine::RectTransform>()->canvasCenter();
  }
  std::string PictureOf(const std::string& path) const { return Find(path).GetComponent<engine::Image>()->sprite(); }

  engine::Runtime runtime;
  sdk::HouseAdNetwork& network = sdk::HouseAdNetwork::Get();
  int gameClicks = 0;
  // The order of this list matters: the tests expect the ninja in the first ad and the office in
  // the second. It is declared after the runtime because building it creates game objects.
  sdk::HouseAdOverlay& overlay =
      sdk::HouseAdOverlay::Build({{"Avatar_RunnerNinja", "Hide as the Ninja!", "A skin"},
                                  {"Room_HomeOffice", "Hide in the Home Office!", "A room"}});
};

TEST_F(Overlay, AnAdTakesEveryTouchUntilItsCloseButtonIsPressedAndTheNextAdsAdvertiseTheNextCreatives) {
  network.ShowInterstitial("round_end");
  Run(kFrame);
  ASSERT_TRUE(Find("FullScreenAd").activeSelf());
  EXPECT_EQ(PictureOf("FullScreenAd/Card/Picture"), "Avatar_RunnerNinja");
  EXPECT_FALSE(Find("FullScreenAd/CloseButton").activeSelf()) << "an interstitial is closed only after 2 s";
  EXPECT_TRUE(Find("FullScreenAd/CloseTimer").activeSelf());
  // Read while the button is still hidden and reused for each later press. The first tap here
  // shows that a hidden button cannot close the ad.
  const glm::vec2 closeAt = CenterOf("FullScreenAd/CloseButton");
  Tap(closeAt);
  // This point lies on the game's button: the same tap counts once the ad has gone.
  Tap({540, 960});
  EXPECT_TRUE(network.ShownAd());
  EXPECT_EQ(gameClicks, 0) << "the ad takes the touches";

  Run(2);
  ASSERT_TRUE(Find("FullScreenAd/CloseButton").activeSelf());
  EXPECT_FALSE(Find("FullScreenAd/CloseTimer").activeSelf());
  Tap(closeAt);
  EXPECT_FALSE(network.ShownAd());
  EXPECT_FALSE(Find("FullScreenAd").activeSelf());
  // The tap that closes the ad must not also reach the button beneath it.
  EXPECT_EQ(gameClicks, 0);
  Tap({540, 960});
  EXPECT_EQ(gameClicks, 1) << "with the ad gone the game has its touches back";

  network.ShowRewardedVideo("reward");
  Run(kFrame);
  EXPECT_EQ(PictureOf("FullScreenAd/Card/Picture"), "Room_HomeOffice");
  EXPECT_TRUE(Find("FullScreenAd/CloseButton").activeSelf()) << "a rewarded video can be closed at once";
  Tap(closeAt);
  EXPECT_FALSE(network.ShownAd());
}

TEST_F(Overlay, TheBannerStripShowsWhileABannerIsDisplayedAndTakesOnlyItsOwnTouches) {
  Run(kFrame);
  EXPECT_FALSE(Find("Banner").activeSelf()) << "loaded is not displayed";
  network.DisplayBanner();
  Run(kFrame);
  ASSERT_TRUE(Find("Banner").activeSelf());
  // Each test builds its own overlay, so the banner starts with the first creative again.
  EXPECT_EQ(PictureOf("Banner/Frame/Picture"), "Avatar_RunnerNinja");
  // The game's button lies under the strip too, so a count of 0 means the banner took the tap.
  Tap(CenterOf("Banner"));
  EXPECT_EQ(gameClicks, 0);
  Tap({540, 960});
  EXPECT_EQ(gameClicks, 1);
  network.HideBanner();
  Run(kFrame);
  EXPECT_FALSE(Find("Banner").activeSelf());
}

}  // namespace
