/*
 * Converts the round classes to and from their names and to smart levels. All conversions go
 * through three-entry tables indexed by enum value, so the tables and the enums must keep the same
 * order.
 */
#include "game/roundsettings/RoundTypes.h"

#include <array>
#include <string>

namespace game {
namespace {

constexpr std::array<std::string_view, 3> kIqNames = {"Noob", "Middle", "Pro"};
constexpr std::array<std::string_view, 3> kDifficultyNames = {"Easy", "Medium", "Hard"};
// SmartLevel's values are 70, 90 and 110, not ranks, so a class is mapped through this table and
// cannot simply be cast.
constexpr std::array<SmartLevel, 3> kSmartLevels = {SmartLevel::Noob, SmartLevel::Middle, SmartLevel::Pro};

// The position of the node's name in names, or a failure listing them.
std::size_t ReadName(const engine::ContentNode& node, const std::array<std::string_view, 3>& names) {
  // The match is exact and case-sensitive. The index found is cast to the enum by the callers, and
  // a name without a match ends in Fail.
  const std::string name = node.String();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return i;
  node.Fail("\"" + std::string(names[0]) + "\", \"" + std::string(names[1]) + "\" or \"" + std::string(names[2]) +
            "\"");
}

}  // namespace

std::string_view ToString(IqType type) { return kIqNames.at(static_cast<std::size_t>(type)); }
std::string_view ToString(DifficultyType type) { return kDifficultyNames.at(static_cast<std::size_t>(type)); }

SmartLevel ToSmartLevel(IqType type) { return kSmartLevels.at(static_cast<std::size_t>(type)); }
SmartLevel ToSmartLevel(DifficultyType type) { return kSmartLevels.at(static_cast<std::size_t>(type)); }

IqType ReadIqType(const engine::ContentNode& node) { return static_cast<IqType>(ReadName(node, kIqNames)); }
DifficultyType ReadDifficultyType(const engine::ContentNode& node) {
  return static_cast<DifficultyType>(ReadName(node, kDifficultyNames));
}

}  // namespace game
