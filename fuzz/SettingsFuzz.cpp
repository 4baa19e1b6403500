// fuzz_settings: libFuzzer feeds the readers of the settings assets
// (content/settings). The first byte picks the kind of asset, the rest is its
// file. A faulty file must stop with a ContentError (file, pointer and what
// was expected), never anything else; the sanitizers report the rest.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/ContentNode.h"
#include "game/content/ListSettings.h"
#include "game/inventory/Room.h"
#include "game/inventory/RoomReward.h"
#include "game/inventory/Skin.h"
#include "game/roundsettings/GameRoundSettings.h"
#include "game/roundsettings/Pattern.h"
#include "game/skills/SkillLibrary.h"

namespace {

// What the references of rewards and round tables resolve to: a shipped-like
// asset for any name that is a string, a fault otherwise.
game::SkinSettings& AnySkin() {
  static game::SkinSettings skin{"Classic", {}};
  return skin;
}
const game::Pattern& AnyPattern() {
  static const game::Pattern pattern;
  return pattern;
}

void Read(std::uint8_t kind, std::string_view text) {
  const engine::ContentNode node = engine::ContentNode::Parse(text, "fuzz.json");
  switch (kind % 8) {
    case 0:
      game::ReadSkinSettings(node, "Skin");
      break;
    case 1:
      game::ReadRoomSettings(node, "Room");
      break;
    case 2:
      game::ReadPattern(node, "Pattern");
      break;
    case 3:
      game::ReadListOfNames(node, "Names");
      break;
    case 4:
      game::ReadListImage(node, "Images");
      break;
    case 5:
      game::ReadSkillLibrarySettings(node, "Skills");
      break;
    case 6:
      game::ReadRoomRewardsSettings(node, "Rewards", [](const engine::ContentNode& ref) {
        (void)ref.String();
        return &AnySkin();
      });
      break;
    default:
      game::ReadGameRoundSettings(node, "Rounds", [](const engine::ContentNode& ref) {
        (void)ref.String();
        return &AnyPattern();
      });
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  try {
    Read(data[0], std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  } catch (const engine::ContentError&) {
  }
  return 0;
}
