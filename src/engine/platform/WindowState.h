#pragma once
// WindowState: the window's size and fullscreen flag, kept between runs in a
// small JSON file ({"width":540,"height":960,"fullscreen":false}).
#include <filesystem>
#include <optional>

namespace engine {

struct WindowState {
  int width = 540;
  int height = 960;
  bool fullscreen = false;
  friend bool operator==(const WindowState&, const WindowState&) = default;
};

// nullopt when there is no file; a damaged file is reported in the log and
// read as no file.
std::optional<WindowState> LoadWindowState(const std::filesystem::path& file);
// Written through a temporary file, so a crash leaves the old one; a failure
// is logged and returns false.
bool SaveWindowState(const std::filesystem::path& file, const WindowState& state);

}  // namespace engine
