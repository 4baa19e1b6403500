#pragma once
// GameApp: one boot of the game in this process, from the data directory and
// the content to the first scene, and its teardown. Restarting is a teardown
// and a new boot on the same directory and seed, exactly as a new process.
//
// Headless without --offscreen there is no window and nothing is drawn
// (sprites named by the content keep their placeholders). With a window (or
// --offscreen) the skins' and rooms' pictures are rendered from their models,
// or read from the data directory's "renders" folder, and every frame is
// rendered in the frame's render phase. The sound is mixed in every mode: a
// window plays it on the system's output, headless runs (or a window without
// one) into the silent device, where tests measure it.
#include <memory>
#include <stdexcept>

#include "app/boot/DataDirectory.h"
#include "app/control/Options.h"
#include "engine/core/Runtime.h"
#include "engine/gles/GlesRenderer.h"
#include "engine/platform/Platform.h"
#include "game/content/GameContent.h"

namespace app {

// Thrown when a window is asked for and none can be opened (no display, or
// no window or GLES 3 context can be made there).
class NoWindow : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class GameApp {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  // Throws engine::ContentError when the content is faulty, NoWindow when
  // the window cannot be opened, DataDirectoryError when the data directory
  // cannot be made or another game holds it.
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
  // Runs one frame of the given game time (the windowed game's real clock).
  void RunFrame(double seconds);
  // Frames run since the last boot; time is frames / 60.
  uint64_t frame() const { return m_frame; }
  double time() const { return static_cast<double>(m_frame) / 60.0; }

  const Options& options() const { return m_options; }
  engine::Runtime& runtime() { return *m_runtime; }
  game::GameContent& content() { return *m_content; }
  engine::Platform& platform() { return *m_platform; }
  // nullptr when nothing is drawn.
  engine::GlesRenderer* renderer() { return m_renderer.get(); }

 private:
  void StartDisplay();
  void StartActions();
  void StartAudio();

  Options m_options;
  DataDirectory m_dataDirectory;  // held across restarts
  std::unique_ptr<game::GameContent> m_content;
  std::unique_ptr<engine::Runtime> m_runtime;
  std::unique_ptr<engine::Platform> m_platform;
  std::unique_ptr<engine::GlesRenderer> m_renderer;
  uint64_t m_frame = 0;
};

}  // namespace app
