// Skin inventories over the shipped skins.
#include <gtest/gtest.h>

#include "game/content/GameContent.h"
#include "game/inventory/SkinInventory.h"
#include "support/TempStore.h"

namespace {

// Built from a compile-time source path, so the tests do not depend on the working directory.
const std::filesystem::path kContent = std::filesystem::path(HIDEAWAY_SOURCE_DIR) / "content";

struct Skins : testing::Test {
  // Declared before the content, so the store is in place when the content loads and is destroyed
  // after it.
  test::TempStore store;
  std::unique_ptr<game::GameContent> content = game::GameContent::Load(kContent);

  template <class Inventory>
  Inventory Make(const game::KeyedList<game::SkinSettings>& list, game::SkinSettings* defaultSkin) {
    // Only pointers are collected: the skins stay in the content, which must outlive the
    // inventory, and tests can compare addresses.
    std::vector<game::SkinSettings*> settings;
    for (const auto& [key, s] : list) settings.push_back(s);
    return Inventory(settings, defaultSkin);
  }
};

TEST_F(Skins, FirstLaunchOwnsAndActivatesBothDefaults) {
  const auto& r = content->resources;
  auto runner = Make<game::RunnerSkinInventory>(r.RunnerSkinSettings, r.DefaultRunnerSkinSettings);
  auto hunter = Make<game::HunterSkinInventory>(r.HunterSkinSettings, r.DefaultHunterSkinSettings);
  // Compares addresses: the active item is the shipped skin itself, not a copy.
  EXPECT_EQ(runner.ActivatingItem(), &r.DefaultRunnerSkinSettings->skin);
  EXPECT_EQ(hunter.ActivatingItem(), &r.DefaultHunterSkinSettings->skin);
  EXPECT_EQ(engine::Prefs::GetInt("ActivatedRunnerSkin"), r.DefaultRunnerSkinSettings->skin.Id());
  EXPECT_EQ(engine::Prefs::GetInt("ActivatedHunterSkin"), r.DefaultHunterSkinSettings->skin.Id());
  EXPECT_TRUE(r.DefaultRunnerSkinSettings->skin.IsBought() && r.DefaultRunnerSkinSettings->skin.IsSelected());
  // The runner inventory was given runner skins only, so asking it for hunter skins yields an
  // empty list instead of an exception.
  EXPECT_TRUE(runner.GetSkinsByType(game::SkinType::Hunter).empty());
  EXPECT_EQ(game::SkinInventory().ActivatedItemKey(), "ActivatedRunnerSkin");
}

TEST_F(Skins, OwningWritesOnlyTheOwnedKeyAndLookupsFailLoudly) {
  const auto& r = content->resources;
  auto runner = Make<game::RunnerSkinInventory>(r.RunnerSkinSettings, r.DefaultRunnerSkinSettings);
  game::Skin& ninja = runner.GetSkinByName("Ninja");
  // Remembered before Own, to show that owning a skin does not also activate it.
  const int activated = engine::Prefs::GetInt("ActivatedRunnerSkin");
  runner.Own(ninja.Id());
  EXPECT_TRUE(engine::Prefs::HasKey(ninja.ownedItemKey()));
  EXPECT_EQ(engine::Prefs::GetInt("ActivatedRunnerSkin"), activated);
  EXPECT_THROW(runner.GetSkinByName("ninja"), std::logic_error) << "names are exact";
  EXPECT_THROW(runner.GetSkin(42), std::logic_error);

  // A copy is changed so that the shipped skin keeps its type. Name and other fields stay equal,
  // so only the type can make the Ids differ.
  game::Skin runnerNinja = ninja;
  runnerNinja.type = game::SkinType::Hunter;
  EXPECT_NE(runnerNinja.Id(), ninja.Id()) << "the skin type is part of the identity";
}

}  // namespace
