// fuzz_color_layouts: libFuzzer feeds the readers of the colour mode's
// settings: its layouts (content/settings/colorlayouts), its route tables
// (content/settings/routes) and the rooms' checkpoints the routes run through
// (content/settings/checkpoints). The first byte picks the reader, the rest is
// its file. A route table resolves its checkpoints against the shipped ones,
// so that its checkpoint numbers are checked against real rooms. A faulty file
// must stop with a ContentError, never anything else; the sanitizers report
// the rest.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/assets/ContentNode.h"
#include "game/colorlayouts/ColorLayout.h"
#include "game/colorlayouts/Route.h"

namespace {

// The shipped checkpoints, by asset name ("checkpoints/HomeOffice").
const std::map<std::string, game::AllPointSettings>& ShippedCheckpoints() {
  static const std::map<std::string, game::AllPointSettings> checkpoints = [] {
    std::map<std::string, game::AllPointSettings> found;
    const auto dir = std::filesystem::path(HIDEAWAY_SOURCE_DIR) / "content/settings/checkpoints";
    for (const auto& file : std::filesystem::directory_iterator(dir)) {
      const std::string name = "checkpoints/" + file.path().stem().string();
      found.emplace(name, game::ReadAllPointSettings(engine::ContentNode::LoadFile(file.path(), name), name));
    }
    return found;
  }();
  return checkpoints;
}

// What a layout's route table resolves to: one table for any name that is a string.
const game::RoomRouteQualitySettings* AnyRoutes() {
  static const game::RoomRouteQualitySettings routes;
  return &routes;
}

void Read(std::uint8_t kind, std::string_view text) {
  const engine::ContentNode node = engine::ContentNode::Parse(text, "fuzz.json");
  switch (kind % 3) {
    case 0:
      game::ReadColorLayoutSettings(node, "colorlayouts/Fuzz", [](const engine::ContentNode& ref) {
        (void)ref.String();
        return AnyRoutes();
      });
      break;
    case 1:
      game::ReadRoomRouteQualitySettings(node, "routes/Fuzz", [](const engine::ContentNode& ref) {
        const auto found = ShippedCheckpoints().find(ref.String());
        if (found == ShippedCheckpoints().end())
          ref.Fail("the name of a checkpoints asset such as \"checkpoints/HomeOffice\"");
        return &found->second;
      });
      break;
    default:
      game::ReadAllPointSettings(node, "checkpoints/Fuzz");
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  ShippedCheckpoints();  // read once, outside the inputs
  try {
    Read(data[0], std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  } catch (const engine::ContentError&) {
  }
  return 0;
}
