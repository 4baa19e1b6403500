/*
 * Reads and writes the window's settings as one JSON object. Both directions report trouble in the
 * log and through their return value instead of throwing for a file problem, so a bad settings
 * file does not stop the game.
 */
#include "engine/platform/WindowState.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

std::optional<WindowState> LoadWindowState(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  // Malformed text, a missing key and a value of the wrong type all throw inside this block and
  // end in the same warning.
  try {
    const nlohmann::json json = nlohmann::json::parse(in);
    WindowState state{json.at("width").get<int>(), json.at("height").get<int>(), json.at("fullscreen").get<bool>()};
    // Thrown to join that path: a width of 0 is treated as damage.
    if (state.width < 1 || state.height < 1) throw std::out_of_range("the size must be positive");
    return state;
  } catch (const std::exception& e) {
    Log::Warning("window settings '" + file.string() + "' are damaged (" + e.what() + "); using the defaults");
    return std::nullopt;
  }
}

bool SaveWindowState(const std::filesystem::path& file, const WindowState& state) {
  const nlohmann::json json{{"width", state.width}, {"height", state.height}, {"fullscreen", state.fullscreen}};
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  std::error_code error;
  // The error is not examined here; if the folder is missing, opening the temporary file fails and
  // is reported below.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  {
    // The inner scope closes the stream before the rename, so the finished file is what gets
    // moved.
    std::ofstream out(temporary, std::ios::trunc);
    out << json.dump() << '\n';
    if (!out.flush()) {
      Log::Error("cannot write the window settings '" + temporary.string() + "'");
      return false;
    }
  }
  std::filesystem::rename(temporary, file, error);
  if (error) {
    Log::Error("cannot write the window settings '" + file.string() + "': " + error.message());
    return false;
  }
  return true;
}

}  // namespace engine
