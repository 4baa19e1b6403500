#pragma once
// A fresh temporary data folder with the preference store opened in it, for
// one test; both go when the test ends.
#include <filesystem>
#include <random>
#include <string>

#include "engine/core/Prefs.h"

namespace test {

class TempStore {
 public:
  TempStore() {
    std::random_device entropy;
    m_dir = std::filesystem::temp_directory_path() / ("hideaway-test-" + std::to_string(entropy()));
    std::filesystem::create_directories(m_dir);
    engine::Prefs::Open(m_dir / "prefs.db");
  }
  ~TempStore() {
    engine::Prefs::Close();
    std::error_code ignored;
    std::filesystem::remove_all(m_dir, ignored);
  }
  TempStore(const TempStore&) = delete;
  TempStore& operator=(const TempStore&) = delete;

  const std::filesystem::path& dir() const { return m_dir; }

 private:
  std::filesystem::path m_dir;
};

}  // namespace test
