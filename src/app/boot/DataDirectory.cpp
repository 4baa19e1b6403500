/*
 * Creates the folder, takes an exclusive lock on a file in it and writes the process id there for
 * a later claimant to report. The open descriptor is the claim, held until destruction.
 */
#include "app/boot/DataDirectory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace app {

namespace fs = std::filesystem;

DataDirectory::DataDirectory(const fs::path& folder) {
  const std::string name = "the data directory " + folder.string();
  std::error_code error;
  fs::create_directories(folder, error);
  if (error || !fs::is_directory(folder))
    throw DataDirectoryError(name + " cannot be created (" + (error ? error.message() : "it is not a folder") + ")");

  const fs::path lockFile = folder / "game.lock";
  // Opened without O_TRUNC, since the file may hold the id of a running game. O_CLOEXEC keeps the
  // lock from living on in a program started from this one.
  m_lock = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (m_lock < 0) {
    if (errno == EACCES || errno == EROFS || errno == EPERM) return;  // read-only: used unlocked
    throw DataDirectoryError(name + " cannot be used (" + lockFile.string() + ": " + std::strerror(errno) + ")");
  }
  if (::flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
    // Saved at once, because the calls below may overwrite errno.
    const int why = errno;
    char holder[32] = {};
    const ssize_t read = ::pread(m_lock, holder, sizeof holder - 1, 0);
    ::close(m_lock);
    m_lock = -1;
    if (why != EWOULDBLOCK) throw DataDirectoryError(name + " cannot be locked (" + std::strerror(why) + ")");
    std::string pid(holder, read > 0 ? static_cast<std::size_t>(read) : 0);
    // Turns "4312\n" into "4312"; with nothing but blanks, npos + 1 is 0 and the string is
    // emptied.
    pid.erase(pid.find_last_not_of(" \n") + 1);
    throw DataDirectoryError(name + " is in use by another game" + (pid.empty() ? "" : " (process " + pid + ")") +
                             "; close it or choose another with --data-dir");
  }
  const std::string pid = std::to_string(::getpid()) + "\n";
  // Emptied first, or a shorter id would leave the old one's last digits behind. A failure only
  // warns, as the lock is already held.
  if (::ftruncate(m_lock, 0) != 0 || ::pwrite(m_lock, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size()))
    engine::Log::Warning("could not write the process id into " + lockFile.string());
}

DataDirectory::~DataDirectory() {
  if (m_lock >= 0) ::close(m_lock);  // releases the lock
}

}  // namespace app
