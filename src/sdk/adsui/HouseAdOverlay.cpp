/*
 * Builds the widgets of the house ads once, hidden, and from then on copies the network's state
 * onto them in every LateUpdate. Nothing here decides when an ad starts or ends: the close button
 * only calls the network, and the view goes away when LateUpdate next finds no shown ad.
 * Full-screen ads and the banner draw from one rotation of creatives. _showing and _bannerShown
 * remember what was on screen the frame before, so that a creative changes once per appearance and
 * not every frame.
 */
#include "sdk/adsui/HouseAdOverlay.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ads/HouseAdNetwork.h"

namespace sdk {
namespace {

constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kInk{0.16f, 0.14f, 0.2f, 1};
constexpr glm::vec4 kBackdrop{0.21f, 0.16f, 0.4f, 1};
constexpr glm::vec4 kYellow{1, 0.84f, 0.22f, 1};
constexpr glm::vec4 kGreen{0.3f, 0.78f, 0.36f, 1};
constexpr glm::vec4 kStrip{1, 0.97f, 0.92f, 1};
constexpr glm::vec4 kSky{0.72f, 0.85f, 1, 1};
// One full turn of the rays takes 360 / 12 = 30 s.
constexpr float kRaysDegreesPerSecond = 12;

// Both anchors are the same point, so the widget keeps its size and only its place follows the
// parent. Anchors run from 0 to 1 and y grows downwards: the banner strip, anchored at {0.5, 1}
// with its centre at y -80 and a height of 160, reaches from the bottom edge to 160 above it.
engine::RectLayout At(glm::vec2 center, glm::vec2 size, glm::vec2 anchor = {0.5f, 0.5f}) {
  return {.anchorMin = anchor, .anchorMax = anchor, .sizeDelta = size, .anchoredPosition = center};
}

engine::RectTransform& Node(std::string name, engine::Transform& parent, const engine::RectLayout& layout) {
  return engine::RectTransform::Create(std::move(name), &parent, layout);
}

// Pictures and words of an ad take no touches of their own: the ad's backdrop takes them all.
engine::Image& Picture(std::string name, engine::Transform& parent, const engine::RectLayout& layout,
                       std::string sprite, glm::vec4 color = kWhite) {
  auto& image =
      Node(std::move(name), parent, layout).gameObject().AddComponent<engine::Image>(std::move(sprite), color);
  image.SetRaycastTarget(false);
  return image;
}

engine::Text& Words(std::string name, engine::Transform& parent, const engine::RectLayout& layout, std::string text,
                    float size, glm::vec4 color, bool bold = true) {
  auto& words =
      Node(std::move(name), parent, layout).gameObject().AddComponent<engine::Text>(std::move(text), size, color);
  words.SetBold(bold);
  words.SetRaycastTarget(false);
  return words;
}

// A yellow "AD" tag, as every ad carries.
void AdBadge(engine::Transform& parent, const engine::RectLayout& layout) {
  engine::Image& badge = Picture("AdBadge", parent, layout, "RoundedRect", kYellow);
  // The letters scale with the tag: a height of 38 gives a text size of 22.8, a height of 70 gives
  // 42.
  Words("Text", badge.transform(), {}, "AD", layout.sizeDelta.y * 0.6f, kInk);
}

// Whole seconds left, as a countdown reads them.
int SecondsLeft(double seconds) { return std::max(1, static_cast<int>(std::ceil(seconds - 1e-6))); }

}  // namespace

HouseAdOverlay& HouseAdOverlay::Build(std::vector<HouseAdCreative> creatives) {
  // Checked before any object is made, so a throw leaves nothing behind in the scene. NextCreative
  // relies on it too, as it indexes the list and divides by its size.
  if (creatives.empty()) throw std::invalid_argument("HouseAdOverlay: the house ads need something to advertise");
  engine::RectTransform& root = engine::RectTransform::Create("HouseAdOverlay", nullptr);
  root.gameObject().AddComponent<engine::Canvas>(SORT_ORDER);
  BannerView banner = BuildBanner(root.transform());
  AdView ad = BuildFullScreenAd(root.transform());
  banner.root->SetActive(false);
  ad.root->SetActive(false);
  // Awake touches only the game object, so it does not matter that the views are still unset when
  // the component is added. LateUpdate does use them, so they have to be filled in before Build
  // returns.
  auto& overlay = root.gameObject().AddComponent<HouseAdOverlay>();
  overlay._creatives = std::move(creatives);
  overlay._ad = ad;
  overlay._banner = banner;
  return overlay;
}

// Only the root, the picture and the headline are handed back, because FollowBanner rewrites just
// those. The caption is a fixed text, so a creative's own caption does not appear in the banner.
HouseAdOverlay::BannerView HouseAdOverlay::BuildBanner(engine::Transform& canvas) {
  BannerView banner;
  engine::RectTransform& strip = Node("Banner", canvas, At({0, -80}, {1080, 160}, {0.5f, 1}));
  strip.gameObject().AddComponent<engine::Image>("", kStrip);  // takes the touches on the strip
  banner.root = strip.gameObject();
  engine::Image& frame = Picture("Frame", strip.transform(), At({100, 0}, {136, 136}, {0, 0.5f}), "RoundedRect", kSky);
  banner.picture = Picture("Picture", frame.transform(), At({0, 0}, {116, 116}), "");
  AdBadge(strip.transform(), At({58, 30}, {64, 38}, {0, 0}));
  banner.headline = Words("Headline", strip.transform(), At({460, -22}, {560, 60}, {0, 0.5f}), "", 42, kInk);
  banner.headline->SetAlignment(engine::TextAlignment::Left);
  Words("Caption", strip.transform(), At({460, 32}, {560, 44}, {0, 0.5f}), "Free to play", 32, kInk, false)
      .SetAlignment(engine::TextAlignment::Left);
  engine::Image& play =
      Picture("Play", strip.transform(), At({-140, 0}, {220, 96}, {1, 0.5f}), "RoundedButton", kGreen);
  Words("Text", play.transform(), {}, "PLAY", 44, kWhite);
  return banner;
}

HouseAdOverlay::AdView HouseAdOverlay::BuildFullScreenAd(engine::Transform& canvas) {
  AdView ad;
  engine::RectTransform& screen = Node("FullScreenAd", canvas, {});
  // Added directly and not through Picture, which would switch its touches off and let them reach
  // what lies below the ad.
  screen.gameObject().AddComponent<engine::Image>("", kBackdrop);  // takes every touch while the ad shows
  ad.root = screen.gameObject();
  engine::Transform& view = screen.transform();
  ad.rays = Picture("Rays", view, At({0, -20}, {1700, 1700}), "Rays", {1, 1, 1, 0.35f}).rectTransform();
  AdBadge(view, At({100, 90}, {120, 70}, {0, 0}));

  ad.countdown = Words("Countdown", view, At({0, 180}, {760, 70}, {0.5f, 0}), "", 50, kYellow);
  engine::Image& track =
      Picture("RewardBar", view, At({0, 250}, {760, 28}, {0.5f, 0}), "RoundedRect", {1, 1, 1, 0.25f});
  ad.rewardTrack = track.gameObject();
  // The fill is a child of the track, so hiding the track for other formats hides both.
  ad.rewardBar = Picture("Fill", track.transform(), {}, "RoundedRect", kYellow);
  ad.rewardBar->SetType(engine::ImageType::Filled);

  ad.headline = Words("Headline", view, At({0, -520}, {980, 170}), "", 80, kWhite);
  engine::Image& card = Picture("Card", view, At({0, -20}, {720, 720}), "RoundedRect", kSky);
  ad.picture = Picture("Picture", card.transform(), At({0, 0}, {620, 620}), "");
  ad.caption = Words("Caption", view, At({0, 430}, {940, 120}), "", 50, kWhite, false);
  engine::Image& action = Picture("CallToAction", view, At({0, 600}, {600, 140}), "RoundedButton", kGreen);
  Words("Text", action.transform(), {}, "PLAY NOW", 62, kWhite);

  // The timer and the close button share the same centre near the top right corner. FollowShownAd
  // shows exactly one of them at a time.
  engine::Image& timer = Picture("CloseTimer", view, At({-100, 100}, {120, 120}, {1, 0}), "Ring", {1, 1, 1, 0.8f});
  ad.closeTimer = timer.gameObject();
  ad.closeTimerText = Words("Text", timer.transform(), {}, "", 54, kWhite);
  engine::RectTransform& close = Node("CloseButton", view, At({-100, 100}, {130, 130}, {1, 0}));
  close.gameObject().AddComponent<engine::Image>("Circle", glm::vec4(0, 0, 0, 0.55f));
  ad.closeButton = close.gameObject().AddComponent<engine::Button>();
  ad.closeButton->SetRole(engine::ButtonRole::Back);
  Picture("Icon", close.transform(), At({0, 0}, {80, 80}), "Cross");
  // The handler captures nothing and looks the network up at the click, so it holds no pointer to
  // the overlay.
  ad.closeButton->onClick += [] { HouseAdNetwork::Get().CloseShownAd(); };
  return ad;
}

void HouseAdOverlay::Awake() { engine::DontDestroyOnLoad(gameObject()); }

void HouseAdOverlay::LateUpdate() {
  FollowShownAd();
  FollowBanner();
}

// Steps through the list and wraps around: three creatives give 0, 1, 2, 0. The reference points
// into _creatives, so it holds only while that list stays unchanged.
const HouseAdCreative& HouseAdOverlay::NextCreative() {
  const HouseAdCreative& creative = _creatives[_nextCreative];
  _nextCreative = (_nextCreative + 1) % _creatives.size();
  return creative;
}

void HouseAdOverlay::FollowShownAd() {
  HouseAdNetwork& network = HouseAdNetwork::Get();
  const std::optional<OnScreenAd>& ad = network.ShownAd();
  _ad.root->SetActive(ad.has_value());
  if (!ad) {
    // Forgetting the last ad makes the next one count as new, whatever its format and time.
    _showing.reset();
    return;
  }
  // An empty _showing differs from any value, so the first ad gets a creative. The start time is
  // compared as well as the format, because one interstitial may follow another with no empty
  // frame in between.
  if (const Showing showing{ad->format, ad->shownAt}; _showing != showing) {
    _showing = showing;
    const HouseAdCreative& creative = NextCreative();
    _ad.picture->SetSprite(creative.picture);
    _ad.headline->SetText(creative.headline);
    _ad.caption->SetText(creative.caption);
  }

  const double now = engine::Time::timeAsDouble();
  // The angle is reduced in double before the cast, as a float would lose precision in a long
  // session. At 40 s, 480 degrees become 120.
  _ad.rays->transform().SetLocalEulerAngles({0, 0, static_cast<float>(std::fmod(now * kRaysDegreesPerSecond, 360.0))});
  const bool closable = network.CanCloseShownAd();
  _ad.closeButton->gameObject().SetActive(closable);
  _ad.closeTimer->SetActive(!closable);
  // SecondsLeft rounds up and stops at 1: 1.2 s left reads 2, and 0 s still reads 1. The tiny
  // amount it subtracts keeps a rounding error just above 2 from reading 3.
  if (!closable) _ad.closeTimerText->SetText(std::to_string(SecondsLeft(ad->closableAt - now)));

  const bool rewarded = ad->format == AdFormat::RewardedVideo;
  _ad.rewardTrack->SetActive(rewarded);
  // Rewarded videos and app-open ads share this text, each writing its own words below. An
  // interstitial has none, so the text is hidden and its old words do not matter.
  _ad.countdown->gameObject().SetActive(ad->format != AdFormat::Interstitial);
  if (rewarded) {
    const double length = ad->endsAt - ad->shownAt;
    // An ad shown at 10 and ending at 40 fills half the bar at 25. A length of zero or less gives
    // a full bar and avoids the division.
    _ad.rewardBar->SetFillAmount(
        ad->watchedToEnd || length <= 0 ? 1.f : static_cast<float>(std::clamp((now - ad->shownAt) / length, 0.0, 1.0)));
    _ad.countdown->SetText(ad->watchedToEnd ? "Reward earned!"
                                            : "Reward in " + std::to_string(SecondsLeft(ad->endsAt - now)) + " s");
  } else if (ad->format == AdFormat::AppOpen) {
    _ad.countdown->SetText("Welcome!");
  }
}

void HouseAdOverlay::FollowBanner() {
  const bool displayed = HouseAdNetwork::Get().IsBannerDisplayed();
  // Only the change from hidden to displayed takes a creative. Without this check the banner would
  // run through the whole list at frame rate.
  if (displayed && !_bannerShown) {
    const HouseAdCreative& creative = NextCreative();
    _banner.picture->SetSprite(creative.picture);
    _banner.headline->SetText(creative.headline);
  }
  _bannerShown = displayed;
  _banner.root->SetActive(displayed);
}

}  // namespace sdk
