// The identity hash must never change: stored keys are derived from it.
#include <gtest/gtest.h>

#include "sdk/inventory/ItemHash.h"

namespace {

TEST(ItemHash, PinnedValues) {
  const std::pair<const char*, int32_t> cases[] = {
      {"", 371857150},
      {"a", 372029373},  // odd length: the last step updates only the first accumulator
      {"ab", 1093630535},
      {"abc", 1099313834},
      {"RoomHomeOffice", -143463398},  // a negative result
      {"SkinRunnerClassic", -1037664017},
      {"RoomItemComputerMouse", 595819134},
      {"\xCE\xA9\xC3\xA9", 1738834184},  // "Ωé": hashed as UTF-16 code units
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(sdk::ItemHash(text), expected) << '"' << text << '"';
}

}  // namespace
