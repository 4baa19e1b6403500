// Object handles name a slot and its generation: a freed slot's old ids stop
// matching, also once the generation has gone all the way round.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/SlotTable.h"

namespace {

TEST(SlotTable, AnOldIdNeverNamesANewOccupantEvenWhenTheGenerationIsUsedUp) {
  // Eight-bit generations, so that a slot's are used up quickly.
  engine::SlotTable<std::uint8_t> table;
  const auto first = table.Add();
  EXPECT_TRUE(table.IsLive(first));
  table.Remove(first);
  EXPECT_FALSE(table.IsLive(first));

  const auto reused = table.Add();
  EXPECT_EQ(reused.index, first.index) << "a freed slot is used again";
  EXPECT_FALSE(table.IsLive(first));
  table.Remove(reused);

  // Round and round the same slot until its generations are used up.
  for (int i = 0; i < 300; ++i) {
    const auto id = table.Add();
    EXPECT_FALSE(table.IsLive(first)) << "after " << i << " reuses";
    table.Remove(id);
  }
  EXPECT_GT(table.slots(), 2u) << "the used-up slot was retired, not wrapped round";
  EXPECT_EQ(table.live(), 0u);
  EXPECT_FALSE(table.IsLive({}));
}

}  // namespace
