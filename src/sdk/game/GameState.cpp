/*
 * Converts states and triggers to and from their names by using the enum value as an index into a
 * table. Both directions read the same tables, so a name produced by ToString parses back to the
 * value it came from.
 */
#include "sdk/game/GameState.h"

#include <array>

namespace sdk {
namespace {

// Entries must stand in the order of the enum values: Won is 15 and so reads kStates[15]. A new
// state needs a name at its index and a larger array size; a size raised without a name would
// leave an empty entry.
constexpr std::array<std::string_view, 17> kStates{"Init",          "Lobby",
                                                   "LobbyHome",     "LobbySettings",
                                                   "Shopping",      "SelectingMap",
                                                   "Playing",       "PlayingHunter",
                                                   "PlayingRunner", "PlayingColorRunner",
                                                   "Pausing",       "InGameSettings",
                                                   "Equipping",     "Rewarding",
                                                   "End",           "Won",
                                                   "Lost"};
constexpr std::array<std::string_view, 15> kTriggers{
    "InitToLobby", "BackToLobbyHome", "Play", "PlayRunner", "PlayHunter", "PlayColorRunner", "GoShopping", "SelectMap",
    "Pause",       "UnPause",         "Win",  "Lose",       "Restart",    "LoadGameRound",   "GoSettings"};

// Linear search with an exact, case-sensitive match: "Shopping" is found at index 4 and becomes
// GameState::Shopping, while "shopping" gives nullopt.
template <class E, std::size_t N>
std::optional<E> Parse(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<E>(i);
  return std::nullopt;
}

}  // namespace

// at() throws std::out_of_range for a value outside the table, a negative one included, as it
// becomes a huge index. The returned view points at a string literal and stays valid for the whole
// run.
std::string_view ToString(GameState state) { return kStates.at(static_cast<std::size_t>(state)); }
std::string_view ToString(GameTrigger trigger) { return kTriggers.at(static_cast<std::size_t>(trigger)); }
std::optional<GameState> GameStateFromString(std::string_view name) { return Parse<GameState>(kStates, name); }
std::optional<GameTrigger> GameTriggerFromString(std::string_view name) { return Parse<GameTrigger>(kTriggers, name); }

}  // namespace sdk
