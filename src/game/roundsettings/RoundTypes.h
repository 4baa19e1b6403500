#pragma once
// The classes a round is described in: the smartness class of a bot or a
// hunter (IqType), the difficulty of a round (DifficultyType), and the
// smartness level the bots' thinking works with (SmartLevel). An IqType, and
// a difficulty, become the SmartLevel of the same rank.
#include <cstdint>
#include <string_view>

#include "engine/assets/ContentNode.h"

namespace game {

enum class IqType : int32_t { Noob = 0, Middle = 1, Pro = 2 };
enum class DifficultyType : int32_t { Easy = 0, Medium = 1, Hard = 2 };
enum class SmartLevel : int32_t { Noob = 70, Middle = 90, Pro = 110 };

inline constexpr IqType kIqTypes[] = {IqType::Noob, IqType::Middle, IqType::Pro};
inline constexpr DifficultyType kDifficultyTypes[] = {DifficultyType::Easy, DifficultyType::Medium,
                                                      DifficultyType::Hard};

std::string_view ToString(IqType type);
std::string_view ToString(DifficultyType type);

SmartLevel ToSmartLevel(IqType type);
// Easy 70, Medium 90, Hard 110.
SmartLevel ToSmartLevel(DifficultyType type);

// Read by name: "Noob", "Middle", "Pro" and "Easy", "Medium", "Hard".
IqType ReadIqType(const engine::ContentNode& node);
DifficultyType ReadDifficultyType(const engine::ContentNode& node);

}  // namespace game
