#pragma once
// GameApp: one boot of the game in this process, from the data directory and
// the content to the first scene, and its teardown. Restarting is a teardown
// and a new boot on the same directory and seed, exactly as a new process.
#include <memory>

#include "app/control/Options.h"
#include "engine/core/Runtime.h"
#include "game/content/GameContent.h"

namespace app {

class GameApp {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  // Throws engine::ContentError when the content is faulty.
  explicit GameApp(Options options);
  ~GameApp();

  void Boot();
  void Shutdown();
  void Restart() {
    Shutdown();
    Boot();
  }

  // Runs one frame of 1/60 s of game time.
  void RunFrame();
  // Frames run since the last boot; time is frames / 60.
  uint64_t frame() const { return m_frame; }
  double time() const { return static_cast<double>(m_frame) / 60.0; }

  const Options& options() const { return m_options; }
  engine::Runtime& runtime() { return *m_runtime; }
  game::GameContent& content() { return *m_content; }

 private:
  Options m_options;
  std::unique_ptr<game::GameContent> m_content;
  std::unique_ptr<engine::Runtime> m_runtime;
  uint64_t m_frame = 0;
};

}  // namespace app
