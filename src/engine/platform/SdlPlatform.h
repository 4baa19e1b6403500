#pragma once
// SdlPlatform: an SDL2 window with an OpenGL ES 3.0 context (depth and
// stencil buffers), made current on this thread for the renderer.
// - Portrait 540 x 960 unless the state file remembers another size or
//   fullscreen; resizable; vsync; F11 toggles fullscreen. The state is saved
//   on each toggle and when the platform closes.
// - offscreen: SDL's offscreen video driver (EGL, no display): no events, no
//   vsync, every frame rendered and readable; this is how CI takes
//   screenshots.
// - Input goes through an InputRouter (see there); game controllers are
//   opened when plugged in.
// Throws with SDL's message when no window or GLES 3 context can be made,
// and when a window is asked for but SDL has no display to put it on (it
// falls back to its offscreen or dummy driver then).
#include <filesystem>
#include <map>
#include <string>

#include <SDL2/SDL.h>

#include "engine/platform/InputRouter.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WindowState.h"

namespace engine {

class Runtime;

struct WindowOptions {
  std::string title = "Hideaway";
  glm::ivec2 size{540, 960};  // when no state is kept
  bool offscreen = false;
  bool vsync = true;
  std::filesystem::path stateFile;  // empty: nothing kept between runs
};

class SdlPlatform final : public Platform {
 public:
  SdlPlatform(Runtime& runtime, WindowOptions options);
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  bool PollEvents() override;
  void Present() override;
  glm::ivec2 drawableSize() const override;
  bool hasGraphics() const override { return true; }

  InputRouter& input() { return m_input; }
  bool fullscreen() const;
  void SetFullscreen(bool fullscreen);

 private:
  void Handle(const SDL_Event& event);
  glm::ivec2 windowSize() const;
  void SaveState() const;

  WindowOptions m_options;
  InputRouter m_input;
  SDL_Window* m_window = nullptr;
  SDL_GLContext m_context = nullptr;
  std::map<SDL_FingerID, int> m_fingers;  // to pointer ids 1, 2...
  std::map<SDL_JoystickID, SDL_GameController*> m_controllers;
  WindowState m_windowed;  // the size to come back to from fullscreen
  bool m_quit = false;
};

}  // namespace engine
