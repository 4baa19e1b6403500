// Ownership and activation of inventory items, stored by identity.
#include <gtest/gtest.h>

#include "sdk/inventory/AbstractInventory.h"
#include "sdk/inventory/ItemHash.h"
#include "support/TempStore.h"

namespace {

class Thing : public sdk::AbstractItem {
 public:
  // The name is a member of the base class, so it is assigned in the body; a member initialiser
  // could not reach it.
  explicit Thing(std::string n) { name = std::move(n); }
  // The id depends on the name alone, so two objects with the same name share their id and their
  // stored keys.
  int32_t Id() const override { return sdk::ItemHash("Thing" + name); }
};

class Things : public sdk::AbstractInventory<Thing> {
 public:
  Things(std::string key, std::vector<Thing*> things, int32_t defaultId)
      : m_key(std::move(key)), m_things(std::move(things)), m_default(defaultId) {}
  std::string ActivatedItemKey() const override { return m_key; }
  // Ownership is read into the items first, then the list is handed over, and last the activated
  // item is chosen from it with the default id as fallback. The tests don't call this themselves;
  // it runs on first use of the inventory.
  void Load() override {
    for (Thing* t : m_things) t->LoadPlayerPrefs("");
    SetItems(m_things);
    LoadActivatedItem(m_default);
  }

 private:
  std::string m_key;
  std::vector<Thing*> m_things;
  int32_t m_default;
};

struct Inventory : testing::Test {
  test::TempStore store;
  Thing a{"A"}, b{"B"}, c{"C"};
};

// With nothing stored yet, asking for the activating item is enough to give b, and to write both
// its ownership and its activation to the prefs.
TEST_F(Inventory, FirstLaunchOwnsAndActivatesTheDefault) {
  Things things("ActivatedThing", {&a, &b, &c}, b.Id());
  EXPECT_EQ(things.ActivatingItem(), &b);
  EXPECT_TRUE(b.isOwned && b.isActivated);
  EXPECT_FALSE(a.isOwned);
  EXPECT_EQ(engine::Prefs::GetInt("ActivatedThing"), b.Id());
  EXPECT_TRUE(engine::Prefs::HasKey("Owned" + std::to_string(b.Id())));
}

TEST_F(Inventory, TwoInventoriesKeepTheirOwnActivatedItemButShareOwnership) {
  Things first("ActivatedFirst", {&a, &b, &c}, a.Id());
  Things second("ActivatedSecond", {&a, &b, &c}, c.Id());
  (void)first.Items();
  (void)second.Items();
  // The old item is deactivated before the new one is activated. This changes the second
  // inventory's key, while the first keeps a under its own key.
  second.Deactivate();
  second.Activate(b.Id());
  EXPECT_EQ(first.ActivatingItem(), &a);
  EXPECT_EQ(second.ActivatingItem(), &b);
  c.Owned();
  // A new object with c's name has c's id, so it reads the ownership that c has just stored.
  Thing reloaded{"C"};
  reloaded.LoadPlayerPrefs("");
  EXPECT_TRUE(reloaded.isOwned) << "ownership is keyed by identity only";
}

TEST_F(Inventory, ActivatingItemFollowsTheStoredIdNotTheFlags) {
  Things things("ActivatedThing", {&a, &b, &c}, a.Id());
  (void)things.Items();
  EXPECT_EQ(things.Deactivate(), &a);
  // The first call cleared a's activation, so there is no active item left to return.
  EXPECT_EQ(things.Deactivate(), nullptr);
  EXPECT_EQ(things.ActivatingItem(), &a) << "after Deactivate and before Activate the stored item stays";
  EXPECT_THROW(things.Activate(12345), std::logic_error);
}

TEST_F(Inventory, AStoredIdThatNamesNoItemFallsBackToTheDefault) {
  // The value 777 is the id of none of the three items. The fallback also overwrites it, so the
  // prefs end up holding c's id.
  engine::Prefs::SetInt("ActivatedThing", 777);
  Things things("ActivatedThing", {&a, &b, &c}, c.Id());
  EXPECT_EQ(things.ActivatingItem(), &c);
  EXPECT_EQ(engine::Prefs::GetInt("ActivatedThing"), c.Id());
}

}  // namespace
