/*
 * Declares the vocabulary of the game's state machine and its conversions to and from text.
 */
#pragma once
// The game-level states and triggers: lobby screens, the three round modes
// and the round's result.
#include <optional>
#include <string_view>

namespace sdk {

// Values must run from 0 without gaps, because they index the name table in GameState.cpp; insert
// or reorder a state there as well.
enum class GameState {
  Init = 0,
  Lobby = 1,
  LobbyHome = 2,
  LobbySettings = 3,
  Shopping = 4,
  SelectingMap = 5,
  Playing = 6,
  PlayingHunter = 7,
  PlayingRunner = 8,
  PlayingColorRunner = 9,
  Pausing = 10,
  InGameSettings = 11,
  Equipping = 12,
  Rewarding = 13,
  End = 14,
  Won = 15,
  Lost = 16,
};

// Bound to its own name table by the same rule.
enum class GameTrigger {
  InitToLobby = 0,
  BackToLobbyHome = 1,
  Play = 2,
  PlayRunner = 3,
  PlayHunter = 4,
  PlayColorRunner = 5,
  GoShopping = 6,
  SelectMap = 7,
  Pause = 8,
  UnPause = 9,
  Win = 10,
  Lose = 11,
  Restart = 12,
  LoadGameRound = 13,
  GoSettings = 14,
};

std::string_view ToString(GameState state);
std::string_view ToString(GameTrigger trigger);
// Gives nullopt for an unknown name instead of throwing.
std::optional<GameState> GameStateFromString(std::string_view name);
std::optional<GameTrigger> GameTriggerFromString(std::string_view name);

}  // namespace sdk
