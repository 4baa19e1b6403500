#pragma once
// DataDirectory: the game's claim on its data directory for as long as it runs. The folder
// is created as needed and locked (an advisory flock on "game.lock", which holds the
// claiming process's id), so that a second game on the same folder does not overwrite the
// first one's saves; a lock left by a game that was killed goes with that process.
#include <filesystem>
#include <stdexcept>

namespace app {

// The data directory cannot be used: the message is one line for the player.
class DataDirectoryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class DataDirectory {
 public:
  // Throws DataDirectoryError when the folder cannot be made or another game holds it. A
  // folder where no file can be written (read-only) is used unlocked: nothing can be saved
  // there, which the game tells the player.
  explicit DataDirectory(const std::filesystem::path& folder);
  ~DataDirectory();
  DataDirectory(const DataDirectory&) = delete;
  DataDirectory& operator=(const DataDirectory&) = delete;

 private:
  int m_lock = -1;
};

}  // namespace app
