#pragma once
// What the automation protocol reads of the running game. Everything here
// only reads: it never creates a singleton, loads an inventory or starts
// anything the game would otherwise start later; what does not exist yet
// reads as null.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace app {

// The "state" answer without its "ok", "time" and "frame".
nlohmann::ordered_json StateSnapshot();
// The game machine's current state name, or null.
nlohmann::ordered_json GameStateName();

// The round of the round scene that is running (runner or hunter).
bool RoundIsInState(const std::string& state);
nlohmann::ordered_json RoundStateName();
// Fires a trigger on the current round's machine; the reason when it cannot.
std::optional<std::string> FireRoundTrigger(const std::string& trigger, const std::string& arg);

}  // namespace app
