// Rooms: their items and areas, the two room inventories, material textures.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/render/MaterialLibrary.h"
#include "game/inventory/RoomInventory.h"
#include "support/TempStore.h"

namespace {

// Builds settings in memory without content files; each pair is an item's name and whether it is
// special.
game::RoomSettings MakeRoom(std::string name, std::vector<std::pair<std::string, bool>> items) {
  game::RoomSettings settings;
  // Copied before the next line moves the string away; swapping the two would leave the asset name
  // unspecified.
  settings.assetName = name;
  settings.room.name = std::move(name);
  for (auto& [itemName, special] : items) {
    game::RoomItem item;
    item.name = itemName;
    item.isSpecial = special;
    settings.room.roomItems.push_back(item);
  }
  return settings;
}

TEST(Room, ItemsSpecialItemAndTheTutorialShuffle) {
  engine::Runtime runtime;
  auto settings = MakeRoom("Office", {{"Lamp", false}, {"Plant", false}, {"Trophy", true}, {"ComputerMouse", false}});
  game::Room& room = settings.room;
  EXPECT_EQ(room.SpecialItem()->name, "Trophy");
  EXPECT_EQ(room.NormalRoomItems().size(), 3u);
  // Were the mouse first by chance one time in four, ten shuffles in a row would pass about once
  // in a million runs.
  for (int i = 0; i < 10; ++i) {
    room.ShuffleRoomItems(true, "ComputerMouse");
    EXPECT_EQ(room.roomItems.front().name, "ComputerMouse");
  }
  room.ShuffleRoomItems(true, "Missing");  // nothing to take to the front: no fault
  auto plain = MakeRoom("Plain", {{"Lamp", false}});
  EXPECT_EQ(plain.room.SpecialItem(), nullptr);

  // An item and a room both called "Office" must still get different Ids.
  game::RoomItem sameName;
  sameName.name = "Office";
  EXPECT_NE(sameName.Id(), room.Id()) << "the class prefix is part of the identity";
}

TEST(Room, TextureMaterialsPaintTheSharedMaterials) {
  engine::Runtime runtime;
  auto settings = MakeRoom("Office", {});
  // Each entry gives a material name, a texture name and a colour; "Wall" has neither texture nor
  // colour set.
  settings.room.texturesMaterials = {{"Wall", "", glm::vec4(0)}, {"Floor", "Wood", glm::vec4(0.5f, 0.4f, 0.3f, 1)}};
  settings.room.ChangedMaterialTextures();
  auto& library = runtime.Subsystem<engine::MaterialLibrary>();
  EXPECT_EQ(library.Get("Wall")->color(), glm::vec4(1)) << "a colour left at transparent black paints white";
  EXPECT_EQ(library.Get("Wall")->GetTexture("_MainTex"), "");
  EXPECT_EQ(library.Get("Floor")->GetTexture("_MainTex"), "Wood");
  // The texture is written under both property names, so a reader of either one finds it.
  EXPECT_EQ(library.Get("Floor")->GetTexture("_BaseMap"), "Wood");
  // An empty texture name reads as "None-texture" here, though the material itself received an
  // empty string.
  EXPECT_EQ(settings.room.texturesMaterials[0].GetTextureName(), "None-texture");
}

TEST(RoomInventories, EachModeKeepsItsActivatedRoomAndOwnershipIsShared) {
  // Created before the inventories because their constructors read and write Prefs.
  test::TempStore store;
  auto office = MakeRoom("Office", {}), kitchen = MakeRoom("Kitchen", {});
  std::vector<game::RoomSettings*> rooms{&office, &kitchen};
  // On an empty store the default room becomes active and owned, and its Id is stored.
  game::RoomInventory normal(rooms, &office);
  game::ColorRoomInventory colour(rooms, &office);
  EXPECT_EQ(normal.ActivatingItem(), &office.room);
  EXPECT_TRUE(office.room.isOwned);
  EXPECT_EQ(engine::Prefs::GetInt("ActivatedRoom"), office.room.Id());

  // Both inventories share the same Room objects, yet switching the room here must leave the other
  // inventory's active room alone.
  colour.Deactivate();
  colour.Activate(kitchen.room.Id());
  EXPECT_EQ(colour.ActivatingItem(), &kitchen.room);
  EXPECT_EQ(normal.ActivatingItem(), &office.room) << "colour mode's room is its own";

  // A second load with the key present takes the stored room and leaves ownership alone.
  engine::Prefs::DeleteKey(office.room.ownedItemKey());
  game::RoomInventory again(rooms, &office);
  EXPECT_EQ(again.ActivatingItem(), &office.room);
  EXPECT_FALSE(engine::Prefs::HasKey(office.room.ownedItemKey()));
  EXPECT_EQ(again.Rooms().size(), 2u);
}

}  // namespace
