// The lobby's skin shop on its shipped widget tree, over the game manager's
// inventories and wallet: buying, equipping, the rewarded skin, the carousel's
// highlight and type switch, the preview and turning it with a finger.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "ShopLobby.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Prefs.h"
#include "engine/ui/UIInput.h"
#include "game/manager/GameManager.h"
#include "sdk/ads/AdManager.h"
#include "sdk/ads/HouseAdNetwork.h"
#include "sdk/ads/IronSourceManager.h"
#include "support/Frames.h"

namespace {

using engine::GameObject;
using game::ButtonStatus;
using game::GameManager;
using game::Skin;

using test::kFrame;

// The shipped runner skins in carousel order: Classic (worn at first launch,
// free), Ninja (500, the first room reward), Chef (750), Astronaut (1000),
// Pirate (1500, a reward), Robot, Zombie.
constexpr int kNinja = 1, kChef = 2, kPirate = 4;

// The fixture leaves Open to each test, so a test can choose its coins or change the content
// before the lobby is built from it. Everything is driven through the real widgets, and the
// helpers below look the widget or skin up again on every call, so they report the state at that
// moment.
struct Shop : testing::Test, test::ShopLobby {
  // Some tests count or search log lines, so lines left by an earlier test must not be there.
  void SetUp() override { engine::Log::Reset(); }
  // The errors are read while the runtime still exists. The stage and the shop refer to objects of
  // the runtime's scene, so both are dropped before it.
  void TearDown() override {
    EXPECT_TRUE(runtime->TakeErrors().empty());
    stage.reset();
    ui.reset();
    runtime.reset();
  }
  // A finger's tap on the widget's centre.
  void Tap(const engine::Component& widget) { test::Tap(widget, kFrame); }
  // Moves the runner carousel only. 40 frames at 1/60 s give the slide about 0.67 s, and the
  // selected index, name and button are meant to be read only after that.
  void GoToPage(int page) {
    ui->runner.scrollView.GetComponent<game::SkinPageList>()->GoToPage(page);
    Frames(40);  // the slide comes to rest
  }

  game::BuyButtonInMenu& buy() { return ui->buyButton; }
  engine::Button& actionButton() { return *buy().GetComponent<engine::Button>(); }
  std::string picture() { return buy().GetComponent<engine::Image>()->sprite(); }
  std::string label() { return buy()._statusText->text(); }
  // The status is the entry CurrentIndex points at in the button's list, not what the picture
  // shows. The two differ after equipping, when the picture says equipped and the status is still
  // Equip. An index outside the list throws.
  ButtonStatus status() { return buy().statuses().at(static_cast<std::size_t>(buy().CurrentIndex)); }
  // True only when the price text and the coin icon are both active.
  bool priceShown() { return buy()._priceText->gameObject().activeSelf() && buy()._coinIcon->activeSelf(); }
  bool adsShown() { return buy()._adsButton->activeSelf(); }
  float coins() { return GameManager::Instance().Wallet().DefaultAccount().Amount.Value(); }
  // Inventory order equals carousel order, so kNinja, kChef and kPirate serve as skin index and
  // page number alike.
  Skin& runnerSkin(int index) { return *GameManager::Instance().RunnerSkinInventory().Skins().at(index); }
  // Rewards have an order of their own: 0 is Ninja's and 1 is Pirate's, so a carousel index must
  // not be passed here.
  game::RoomReward& reward(int index) { return content->resources.roomRewarsSettings->roomRewards.at(index); }
  engine::Transform& card(game::SkinCarousel& carousel, int index) {
    return carousel.scrollView.transform().Find("Content")->GetChild(index);
  }
  // Reads the fade from the card's picture child: 1 on the selected card, 0.3 on the others.
  static float alpha(engine::Transform& card) {
    return card.GetChild(game::SelectCharacterScroll::PICTURE_ITEM_INDEX)
        .gameObject()
        .GetComponent<engine::Image>()
        ->color()
        .a;
  }
  static bool border(engine::Transform& card) {
    return card.GetChild(game::SelectCharacterScroll::BORDER_ITEM_INDEX).gameObject().activeSelf();
  }
  // The node of the previewed model under the holder, or nullptr.
  engine::Transform* previewed(std::string_view path) {
    engine::Transform& holder = stage->preview.transform();
    // A non-null result also proves that exactly one model hangs under the holder. With no model,
    // or with an old one beside the new, the answer is nullptr whatever the path.
    if (holder.childCount() != 1) return nullptr;
    return holder.GetChild(0).Find(path);
  }
};

// Covers the state right after opening, then one swipe, checking that highlight, name and preview
// all move on together.
TEST_F(Shop, TheCarouselOpensOnTheWornSkinBrightAndFramedWithItsNeighboursFaded) {
  Open();
  game::SkinCarousel& runner = ui->runner;
  ASSERT_EQ(runner.scrollView.transform().Find("Content")->childCount(), 7);
  EXPECT_EQ(card(runner, 0).gameObject().name(), "Classic");
  EXPECT_EQ(card(runner, 0).GetChild(1).gameObject().GetComponent<engine::Image>()->sprite(), "Avatar_RunnerClassic");
  EXPECT_EQ(runner.scroll.selectingIndex, 0);
  EXPECT_EQ(ui->nameLabel.text(), "Classic");
  EXPECT_FLOAT_EQ(alpha(card(runner, 0)), 1);
  EXPECT_TRUE(border(card(runner, 0)));
  for (int i = 1; i < 7; ++i) {
    EXPECT_FLOAT_EQ(alpha(card(runner, i)), 0.3f) << i;
    EXPECT_FALSE(border(card(runner, i))) << i;
  }
  EXPECT_NE(previewed("Body/Head/Cap"), nullptr) << "the classic runner's cap";
  EXPECT_EQ(status(), ButtonStatus::Equipped);
  EXPECT_EQ(picture(), "Button_Equipped");
  EXPECT_EQ(label(), "EQUIPPED");
  EXPECT_FALSE(actionButton().interactable());
  EXPECT_FALSE(ui->hunter.scrollView.activeSelf());

  // A swipe to the left brings the next skin.
  auto& input = runtime->Subsystem<engine::UIInput>();
  const glm::vec2 from = runner.scrollView.GetComponent<engine::RectTransform>()->canvasCenter();
  // The whole swipe, 150 canvas units to the left, is delivered before any frame runs. The 40
  // frames that follow let the strip settle on the next card.
  input.PointerDown(from);
  input.PointerMove(from - glm::vec2(150, 0));
  input.PointerUp(from - glm::vec2(150, 0));
  Frames(40);
  EXPECT_EQ(runner.scroll.selectingIndex, kNinja);
  EXPECT_EQ(ui->nameLabel.text(), "Ninja");
  EXPECT_FLOAT_EQ(alpha(card(runner, kNinja)), 1);
  EXPECT_TRUE(border(card(runner, kNinja)));
  EXPECT_FLOAT_EQ(alpha(card(runner, 0)), 0.3f);
  EXPECT_FALSE(border(card(runner, 0)));
  EXPECT_EQ(previewed("Body/Head/Cap"), nullptr) << "the old preview is gone";
  // The count of one shows that the selection is reported when the page changes and not on each of
  // the 40 frames.
  EXPECT_EQ(engine::Log::Lines("Runner; Name: Ninja: 1; isSelected: False; isBought: False").size(), 1u)
      << "one line as the slide comes to rest";
}

// Follows one skin through Buy, Equip and Equipped, checking at each press the wallet, the saved
// prefs, the skin's own flags and the button.
TEST_F(Shop, BuyingPaysOnceAndOwnsTheSkinWhichTheSecondPressEquips) {
  Open(1200);
  GoToPage(kNinja);
  Skin& ninja = runnerSkin(kNinja);
  ASSERT_EQ(status(), ButtonStatus::Buy);
  EXPECT_EQ(picture(), "Button_Buy");
  EXPECT_EQ(label(), "") << "the price says it";
  EXPECT_TRUE(actionButton().interactable());
  EXPECT_EQ(buy()._priceText->text(), "500");
  EXPECT_TRUE(priceShown());
  EXPECT_TRUE(adsShown());

  Tap(actionButton());
  // 1200 coins less the price of 500. The next line checks that the new balance has also been
  // saved, not just held in memory.
  EXPECT_FLOAT_EQ(coins(), 700);
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("AccountCoin"), 700);
  EXPECT_TRUE(ninja.IsBought());
  EXPECT_TRUE(engine::Prefs::HasKey(ninja.ownedItemKey()));
  EXPECT_TRUE(reward(0).isCollected) << "the room reward of a bought skin is not offered again";
  EXPECT_TRUE(engine::Prefs::HasKey(reward(0).isCollectedKey()));
  EXPECT_EQ(status(), ButtonStatus::Equip);
  EXPECT_EQ(picture(), "Button_Equip");
  EXPECT_EQ(label(), "EQUIP");
  EXPECT_FALSE(priceShown());
  EXPECT_FALSE(adsShown());
  EXPECT_FALSE(ninja.IsSelected()) << "bought, not worn";
  // The saved choice is still Classic, so buying alone must not change what the runner wears.
  EXPECT_EQ(engine::Prefs::GetInt("ActivatedRunnerSkin"), runnerSkin(0).Id());

  // The second press equips, and a third does the same again.
  for (int press = 0; press < 2; ++press) {
    // The status stays at Equip after the first of these presses, so the next one runs the equip
    // path again. It must neither charge a second time nor undo the choice.
    Tap(actionButton());
    EXPECT_FLOAT_EQ(coins(), 700) << "paid once";
    EXPECT_EQ(engine::Prefs::GetInt("ActivatedRunnerSkin"), ninja.Id());
    EXPECT_TRUE(ninja.IsSelected());
    EXPECT_FALSE(runnerSkin(0).IsSelected());
    EXPECT_EQ(picture(), "Button_Equipped");
    EXPECT_EQ(label(), "EQUIPPED");
    EXPECT_EQ(status(), ButtonStatus::Equip) << "until the page changes";
  }
  // Changing the page works the status out anew. Classic is owned but no longer worn, so it offers
  // Equip, and coming back to Ninja gives Equipped with the button disabled.
  GoToPage(0);
  EXPECT_EQ(status(), ButtonStatus::Equip);
  GoToPage(kNinja);
  EXPECT_EQ(status(), ButtonStatus::Equipped);
  EXPECT_FALSE(actionButton().interactable());
}

// The buy row by coins and price: the picture, whether the button is enabled,
// and what a press then costs.
struct BuyRow {
  float coins, price;
  const char* picture;
  // Also decides the outcome of the press: an enabled row ends bought, with the price taken and
  // the status at Equip, while a disabled one keeps its coins and stays at Buy.
  bool enabled;
};

struct ShopBuyRow : Shop, testing::WithParamInterface<BuyRow> {};

TEST_P(ShopBuyRow, ShowsThePriceAndTakesItOnlyWhenTheCoinsCoverIt) {
  const BuyRow row = GetParam();
  // The price is changed in the loaded content before Open, so the shop is built with the row's
  // price from the start.
  content->FindSkin("skins/runner/Chef")->skin.Price.Value = row.price;
  Open(row.coins);
  GoToPage(kChef);
  ASSERT_EQ(status(), ButtonStatus::Buy);
  EXPECT_EQ(picture(), row.picture);
  EXPECT_EQ(label(), "");
  EXPECT_EQ(actionButton().interactable(), row.enabled);
  // The cast drops the decimals std::to_string would add to a float: the label reads "750", not
  // "750.000000". It relies on the rows using whole prices.
  EXPECT_EQ(buy()._priceText->text(), std::to_string(static_cast<int>(row.price)));
  EXPECT_TRUE(priceShown());
  EXPECT_TRUE(adsShown());

  // The tap is sent in the disabled rows too, to show that a locked button takes no coins and
  // gives no skin.
  Tap(actionButton());
  EXPECT_EQ(runnerSkin(kChef).IsBought(), row.enabled);
  EXPECT_FLOAT_EQ(coins(), row.enabled ? row.coins - row.price : row.coins);
  EXPECT_EQ(status(), row.enabled ? ButtonStatus::Equip : ButtonStatus::Buy);
}

// 749 against 750 is one coin short and stays locked, while 750 against 750 is just enough and
// leaves 0. With price 0 and no coins the skin is still unowned, so it shows Buy and not Equip,
// and the press costs nothing.
INSTANTIATE_TEST_SUITE_P(Rows, ShopBuyRow,
                         testing::Values(BuyRow{100, 750, "Button_BuyLocked", false},
                                         BuyRow{749, 750, "Button_BuyLocked", false},
                                         BuyRow{750, 750, "Button_Buy", true}, BuyRow{0, 0, "Button_Buy", true}));

TEST_F(Shop, TheRewardedVideoGrantsTheSkinMarksItsRewardAndHidesTheAdsButton) {
  Open(100);
  // The shop lobby has no ad manager of its own, so the test adds one with its network child
  // before calling Init.
  auto& adObject = GameObject::Create("AdManager");
  auto& ads = adObject.AddComponent<sdk::AdManager>();
  GameObject::Create("IronSourceManager", &adObject.transform()).AddComponent<sdk::IronSourceManager>();
  ads.Init();
  Frames(40);  // the first video loads
  GoToPage(kPirate);
  // 100 coins cannot cover Pirate's 1500, so the skin can only come from the video.
  ASSERT_EQ(picture(), "Button_BuyLocked");
  ASSERT_TRUE(adsShown());

  Tap(*ui->adsButton.GetComponent<engine::Button>());
  sdk::HouseAdNetwork& network = sdk::HouseAdNetwork::Get();
  // Asserted, not just expected, because the next line dereferences the shown ad.
  ASSERT_TRUE(network.ShownAd());
  EXPECT_EQ(network.ShownAd()->placement, "reward_skin");
  EXPECT_FALSE(runnerSkin(kPirate).IsBought()) << "nothing before the video is watched";
  network.FinishShownAd(true);
  Frames(1);

  EXPECT_TRUE(runnerSkin(kPirate).IsBought());
  EXPECT_TRUE(reward(1).isCollected);
  EXPECT_TRUE(engine::Prefs::HasKey(reward(1).isCollectedKey()));
  // Only the reward that belongs to the granted skin is marked; Ninja's remains to be offered.
  EXPECT_FALSE(reward(0).isCollected);
  EXPECT_FALSE(adsShown());
  EXPECT_EQ(status(), ButtonStatus::Equip);
  EXPECT_EQ(picture(), "Button_Equip");
  EXPECT_TRUE(actionButton().interactable());
  EXPECT_FALSE(priceShown());
  EXPECT_FLOAT_EQ(coins(), 100) << "the video pays, not the coins";
  EXPECT_FALSE(engine::Log::Lines("REWARD VIDEO: reward skin by ads").empty());
}

TEST_F(Shop, SwitchingCarouselsShowsTheWornSkinOfThatTypeOnTheStripTheButtonAndThePreview) {
  Open();
  // The runner strip is left on a skin that is not worn, so that the return to Classic further
  // down shows a real reset.
  GoToPage(3);
  ASSERT_EQ(ui->nameLabel.text(), "Astronaut");

  ui->runner.scrollView.SetActive(false);
  ui->hunter.scrollView.SetActive(true);
  // Called once the hunter strip is the active one. Name, status and skin list follow at once and
  // are checked before any frame runs; the preview and the card fade are checked after the slide.
  ui->hunter.scroll.ChangeSkinType();
  EXPECT_EQ(buy().skinType(), game::SkinType::Hunter);
  EXPECT_EQ(buy().skins.size(), 3u);
  EXPECT_EQ(ui->nameLabel.text(), "Brute");
  EXPECT_EQ(status(), ButtonStatus::Equipped);
  Frames(40);
  EXPECT_NE(previewed("Body/Head/HornL"), nullptr) << "the brute's horns";
  EXPECT_FLOAT_EQ(alpha(card(ui->hunter, 0)), 1);

  ui->hunter.scrollView.SetActive(false);
  ui->runner.scrollView.SetActive(true);
  ui->runner.scroll.ChangeSkinType();
  Frames(40);
  // The strip was left on page 3, and switching back has to move it to the worn skin's page as
  // well as update the name and button.
  EXPECT_EQ(ui->runner.scrollView.GetComponent<engine::PageSnapList>()->currentPage(), 0) << "the strip follows";
  EXPECT_EQ(ui->nameLabel.text(), "Classic");
  EXPECT_EQ(buy().skinType(), game::SkinType::Runner);
  EXPECT_FLOAT_EQ(alpha(card(ui->runner, 0)), 1);
  EXPECT_FLOAT_EQ(alpha(card(ui->runner, 3)), 0.3f);
  EXPECT_FALSE(border(card(ui->runner, 3)));
}

TEST_F(Shop, ClampIndexWrapsOneStepPastEitherEnd) {
  Open();
  const game::SelectCharacterScroll& scroll = ui->runner.scroll;
  // With seven cards the valid indices are 0 to 6, so -1 becomes 6 and 7 becomes 0, while those
  // inside the range pass unchanged.
  for (auto [index, wrapped] : {std::pair{-1, 6}, {0, 0}, {3, 3}, {6, 6}, {7, 0}})
    EXPECT_EQ(scroll.ClampIndex(index), wrapped) << index;
}

TEST_F(Shop, APreviewReplacesTheLastAndShowsAHunterLayerModelAtAQuarterOfItsSize) {
  Open();
  game::PlayerPreview& preview = stage->preview;
  // Makes a model of scale 2 whose layer is the only thing that differs. The Hunter one must come
  // out at 2 / 4 = 0.5 and the Runner one stay at 2.
  const auto model = [](const char* layer) {
    return engine::FunctionPrefab(layer, [layer](engine::Transform* parent) -> GameObject& {
      auto& object = GameObject::Create("Model", parent);
      object.SetActive(false);
      object.SetLayer(std::string_view(layer));
      object.transform().SetLocalScale({2, 2, 2});
      return object;
    });
  };
  GameObject& hunter = preview.SetModelPreviewPlayer(model("Hunter"));
  EXPECT_EQ(hunter.transform().localScale(), glm::vec3(0.5f));
  GameObject& runner = preview.SetModelPreviewPlayer(model("Runner"));
  EXPECT_EQ(runner.transform().localScale(), glm::vec3(2));
  // The children are counted after a frame, when only the second model may be left.
  Frames(1);
  ASSERT_EQ(preview.transform().childCount(), 1);
  EXPECT_EQ(&preview.transform().GetChild(0).gameObject(), &runner);
}

TEST_F(Shop, DraggingOverThePreviewTurnsTheFrontOfTheModelWithTheFinger) {
  Open();
  engine::Transform& holder = stage->preview.transform();
  const engine::Transform& camera = stage->camera.transform();
  auto& input = runtime->Subsystem<engine::UIInput>();
  const glm::vec2 start = ui->rotatePreview.GetComponent<engine::RectTransform>()->canvasCenter();
  // The front's turn toward the screen's right, in degrees, seen from above.
  const auto turnedRight = [&] {
    const glm::vec3 front = holder.forward();
    const glm::vec3 towardCamera = glm::normalize(glm::vec3(-camera.forward().x, 0, -camera.forward().z));
    // The angle is 0 when the front faces the camera and grows toward the screen's right: a front
    // along camera.right() gives atan2(1, 0), which is 90 degrees. The camera's tilt is flattened
    // out first, so it does not affect the result.
    return glm::degrees(std::atan2(glm::dot(front, camera.right()), glm::dot(front, towardCamera)));
  };
  ASSERT_NEAR(turnedRight(), 0, 1e-3);

  input.PointerDown(start);
  Frames(1);
  for (int step = 1; step <= 10; ++step) {
    input.PointerMove(start + glm::vec2(20 * step, 0));
    Frames(1);
  }
  // Each frame with a move turns the model 30 degrees per second for 1/60 s, which is 0.5, so ten
  // frames give 5. The distance moved does not count, only its direction.
  EXPECT_NEAR(turnedRight(), 10 * 30 * kFrame, 1e-3);
  input.PointerMove(start + glm::vec2(200, 0));  // no move: no turn
  Frames(1);
  EXPECT_NEAR(turnedRight(), 5, 1e-3);
  // A second finger is not followed; the first one turns back as it goes left.
  input.PointerDown(start, 1);
  // If this finger were followed, its 500 units to the right would turn the model right. The first
  // finger going from 200 back to 100 gives one frame to the left, so 4.5 degrees remain.
  input.PointerMove(start + glm::vec2(500, 0), 1);
  input.PointerMove(start + glm::vec2(100, 0));
  Frames(1);
  EXPECT_NEAR(turnedRight(), 5 - 30 * kFrame, 1e-3);
  input.PointerUp(start, 1);
  input.PointerUp(start);
  Frames(1);
}

}  // namespace
