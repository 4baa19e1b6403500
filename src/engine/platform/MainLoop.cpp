#include "engine/platform/MainLoop.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

namespace {

// Runs one turn of the loop; false once the user has quit.
class LoopTurn {
 public:
  LoopTurn(Platform& platform, std::function<void(double)> frame) : m_platform(platform), m_frame(std::move(frame)) {}

  bool operator()() {
    if (!m_platform.PollEvents()) return false;
    const auto now = Clock::now();
    const double elapsed = std::chrono::duration<double>(now - m_last).count();
    m_last = now;
    if (!m_platform.focused()) return true;
    m_frame(elapsed);
    m_platform.Present();
    return true;
  }

 private:
  using Clock = std::chrono::steady_clock;
  Platform& m_platform;
  std::function<void(double)> m_frame;
  Clock::time_point m_last = Clock::now();
};

}  // namespace

#ifdef __EMSCRIPTEN__

bool DisplayAvailable() { return true; }

void RunMainLoop(Platform& platform, std::function<void(double)> frame) {
  static LoopTurn* turn = nullptr;
  turn = new LoopTurn(platform, std::move(frame));  // lives as long as the page
  // 0 frames per second: the browser's animation frame paces the loop. No
  // simulated infinite loop: the JavaScript exception it throws to leave the
  // caller would run the caller's destructors under wasm exceptions.
  emscripten_set_main_loop(
      [] {
        if (!(*turn)()) emscripten_cancel_main_loop();
      },
      0, false);
}

#else

bool DisplayAvailable() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* value = std::getenv(name); value && *value) return true;
  return false;
}

void RunMainLoop(Platform& platform, std::function<void(double)> frame) {
  LoopTurn turn(platform, std::move(frame));
  while (turn())
    if (!platform.focused()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

#endif

}  // namespace engine
