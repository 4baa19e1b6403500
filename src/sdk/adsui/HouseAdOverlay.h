#pragma once
// HouseAdOverlay: the house ad network's own screen, drawn above every other canvas. It shows
// what the network has on screen and gives the player its close button; the game only hands it
// the creatives to advertise (Build).
// - "FullScreenAd", while an interstitial, a rewarded video or an app-open ad is on screen: it
//   covers the screen and takes every touch, and advertises the next creative (one per ad
//   shown). Its "CloseButton" is the player's close (HouseAdNetwork::CloseShownAd). An
//   interstitial's close button appears once the ad can be closed (2 s), "CloseTimer" counting
//   down until then. A rewarded video's is there from the start, beside the "Countdown" to the
//   reward and the "RewardBar"; closing before the end pays nothing. An app-open ad's is there
//   from the start.
// - "Banner", while the network displays a banner: a strip along the bottom edge advertising a
//   creative (the next one each time it appears). It takes the touches on the strip only.
// It follows the network in LateUpdate, so the next frame's touches meet what is on screen.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/ads/MediationNotice.h"
#include "sdk/adsui/HouseAdCreative.h"

namespace sdk {

class HouseAdOverlay : public engine::Behaviour {
  ENGINE_COMPONENT(sdk::HouseAdOverlay)

 public:
  static constexpr int SORT_ORDER = 1000;

  // The persistent root "HouseAdOverlay" with its canvas and widgets. Throws when creatives is
  // empty.
  static HouseAdOverlay& Build(std::vector<HouseAdCreative> creatives);

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  struct AdView {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::RectTransform> rays;
    engine::Ref<engine::Text> headline, caption, countdown;
    engine::Ref<engine::Image> picture, rewardBar;
    engine::Ref<engine::GameObject> rewardTrack;
    engine::Ref<engine::GameObject> closeTimer;
    engine::Ref<engine::Text> closeTimerText;
    engine::Ref<engine::Button> closeButton;
  };
  struct BannerView {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Text> headline;
  };
  // Which ad the view shows: a new one takes the next creative.
  struct Showing {
    AdFormat format;
    double shownAt;
    bool operator==(const Showing&) const = default;
  };

  static BannerView BuildBanner(engine::Transform& canvas);
  static AdView BuildFullScreenAd(engine::Transform& canvas);
  void FollowShownAd();
  void FollowBanner();
  const HouseAdCreative& NextCreative();

  std::vector<HouseAdCreative> _creatives;
  std::size_t _nextCreative = 0;
  AdView _ad;
  BannerView _banner;
  std::optional<Showing> _showing;
  bool _bannerShown = false;
};

}  // namespace sdk
