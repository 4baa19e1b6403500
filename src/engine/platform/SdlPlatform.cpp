/*
 * Opens a window with an OpenGL ES 3 context, passes its events to the input router and, given a
 * state file, keeps its size and fullscreen flag between runs. PollEvents drains SDL's queue
 * through Handle, which updates focus, the quit flag and the router, then lets the router set the
 * joystick once. m_windowed is the state that gets saved: it is settled before the window is
 * created and follows resizes and toggles. Setup order matters: the driver hint precedes video
 * start, GL attributes precede the window, and the context precedes any GL query.
 */
#include "engine/platform/SdlPlatform.h"

#include <cstring>
#include <stdexcept>

#include <GLES3/gl3.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Reads SDL's current error text, so call it before any cleanup that could replace that text.
std::runtime_error SdlError(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }

// Scancodes name physical key positions, so the WASD block stays in the same place on other
// keyboard layouts. Keys without a use give nullopt, which Handle ignores.
std::optional<InputKey> KeyOf(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_A:
    case SDL_SCANCODE_LEFT:
      return InputKey::Left;
    case SDL_SCANCODE_D:
    case SDL_SCANCODE_RIGHT:
      return InputKey::Right;
    case SDL_SCANCODE_W:
    case SDL_SCANCODE_UP:
      return InputKey::Up;
    case SDL_SCANCODE_S:
    case SDL_SCANCODE_DOWN:
      return InputKey::Down;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
    case SDL_SCANCODE_SPACE:
      return InputKey::Primary;
    case SDL_SCANCODE_ESCAPE:
      return InputKey::Back;
    case SDL_SCANCODE_GRAVE:
      return InputKey::Console;
    default:
      return std::nullopt;
  }
}

// The d-pad shares the direction keys' flags, so like them it takes precedence over the analogue
// stick.
std::optional<InputKey> ButtonOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
    case SDL_CONTROLLER_BUTTON_START:
      return InputKey::Primary;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK:
      return InputKey::Back;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return InputKey::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return InputKey::Right;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return InputKey::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return InputKey::Down;
    default:
      return std::nullopt;
  }
}

}  // namespace

// A constructor that throws never reaches the destructor, so each failure path here has to release
// what was acquired up to that point.
SdlPlatform::SdlPlatform(Runtime& runtime, WindowOptions options) : m_options(std::move(options)), m_input(runtime) {
  // SDL picks its video driver during initialisation, so the hint has to be set first.
  if (m_options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw SdlError("cannot start SDL video");
  // Without a reachable display SDL falls back to drivers that show nothing.
  const std::string driver = SDL_GetCurrentVideoDriver();
  if (!m_options.offscreen && (driver == "offscreen" || driver == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("no display: SDL has only its " + driver + " video driver");
  }
  // Controllers are optional: a failure is only logged and the game goes on without them.
  if (!m_options.offscreen && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    Log::Warning(std::string("no game controllers: ") + SDL_GetError());

  // The options give the starting size; a state that loads replaces all three values, fullscreen
  // included.
  m_windowed = {m_options.size.x, m_options.size.y, false};
  if (!m_options.stateFile.empty())
    if (auto saved = LoadWindowState(m_options.stateFile)) m_windowed = *saved;

  // These attributes must be set before SDL_CreateWindow, since they shape the window's pixel
  // format as well as the context.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (m_windowed.fullscreen && !m_options.offscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  m_window = SDL_CreateWindow(m_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, m_windowed.width,
                              m_windowed.height, flags);
  if (!m_window) {
    // Captured before the subsystems shut down, while SDL still holds the reason.
    const std::runtime_error error = SdlError("cannot open the window");
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
    throw error;
  }
  // Creating the context also makes it current on this thread, which glGetString needs in order to
  // answer.
  m_context = SDL_GL_CreateContext(m_window);
  const char* version = m_context ? reinterpret_cast<const char*>(glGetString(GL_VERSION)) : nullptr;
  // Compares only the 11 characters up to the major version, so "OpenGL ES 3.2" passes as well as
  // 3.0, while a desktop GL or ES 2 string fails.
  if (!version || std::strncmp(version, "OpenGL ES 3", 11) != 0) {
    // The message copies the version text before the context that owns it is deleted.
    const std::runtime_error error =
        m_context ? std::runtime_error(std::string("no OpenGL ES 3 context, got ") + (version ? version : "none"))
                  : SdlError("cannot make an OpenGL ES 3.0 context");
    if (m_context) SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
    throw error;
  }
  // The swap interval belongs to the current context, so this cannot come earlier. Offscreen
  // frames never wait for a display.
  SDL_GL_SetSwapInterval(m_options.vsync && !m_options.offscreen ? 1 : 0);
  // Gives the router a viewport right away, without waiting for a resize event.
  m_input.SetWindowSize(windowSize());
  Log::Info(std::string("window ") + std::to_string(m_windowed.width) + " x " + std::to_string(m_windowed.height) +
            (m_options.offscreen ? " (offscreen)" : "") + ", " + version);
}

SdlPlatform::~SdlPlatform() {
  SaveState();
  // Controllers are closed while their subsystem is still running.
  for (auto& [id, controller] : m_controllers) SDL_GameControllerClose(controller);
  SDL_GL_DeleteContext(m_context);
  SDL_DestroyWindow(m_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

// Measured in window units, the same as mouse events. On a high-density display drawableSize can
// be larger, for example 1080 x 1920 for a 540 x 960 window, so the two must not be swapped.
glm::ivec2 SdlPlatform::windowSize() const {
  glm::ivec2 size;
  SDL_GetWindowSize(m_window, &size.x, &size.y);
  return size;
}

glm::ivec2 SdlPlatform::drawableSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(m_window, &size.x, &size.y);
  return size;
}

// SDL's desktop fullscreen value includes the plain fullscreen bit, so the non-zero test is true
// for either mode.
bool SdlPlatform::fullscreen() const { return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void SdlPlatform::SetFullscreen(bool fullscreen) {
  if (fullscreen == this->fullscreen() || m_options.offscreen) return;
  if (SDL_SetWindowFullscreen(m_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    Log::Warning(std::string("cannot change fullscreen: ") + SDL_GetError());
  // Read back from the window instead of taken from the argument, so a change that failed is not
  // saved as done.
  m_windowed.fullscreen = this->fullscreen();
  m_input.SetWindowSize(windowSize());
  SaveState();
}

void SdlPlatform::SaveState() const {
  if (!m_options.stateFile.empty() && !m_options.offscreen) SaveWindowState(m_options.stateFile, m_windowed);
}

bool SdlPlatform::PollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
  // Runs after the queue is empty, so the joystick gets the final key and stick state of this
  // frame. A quit event does not cut the draining short.
  m_input.Update();
  return !m_quit;
}

void SdlPlatform::Present() { SDL_GL_SwapWindow(m_window); }

void SdlPlatform::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      m_quit = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        SetFocused(false);
      else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
        SetFocused(true);
      else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        m_input.SetWindowSize({event.window.data1, event.window.data2});
        // The fullscreen size is not recorded, so m_windowed keeps the size to return to.
        if (!fullscreen()) m_windowed.width = event.window.data1, m_windowed.height = event.window.data2;
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = event.type == SDL_KEYDOWN;
      if (down && event.key.keysym.scancode == SDL_SCANCODE_F11) {
        // Holding F11 toggles once, because repeats are swallowed here.
        if (!event.key.repeat) SetFullscreen(!fullscreen());
        break;
      }
      // Only repeated presses are dropped; a release always gets through, so a direction cannot
      // stay held.
      if (auto key = KeyOf(event.key.keysym.scancode); key && !(down && event.key.repeat)) m_input.Key(*key, down);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // SDL also reports touches as mouse events; skipping those keeps one finger from arriving as
      // two pointers.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      if (event.type == SDL_MOUSEBUTTONDOWN)
        m_input.PointerDown({event.button.x, event.button.y}, 0);
      else
        m_input.PointerUp({event.button.x, event.button.y}, 0);
      break;
    case SDL_MOUSEMOTION:
      // Motion counts only while the left button is down, so hovering sends nothing.
      if (event.motion.which != SDL_TOUCH_MOUSEID && (event.motion.state & SDL_BUTTON_LMASK))
        m_input.PointerMove({event.motion.x, event.motion.y}, 0);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as fractions of the window: (0.5, 0.25) in 540 x 960 becomes
      // (270, 240).
      const glm::vec2 point = glm::vec2(event.tfinger.x, event.tfinger.y) * glm::vec2(windowSize());
      if (event.type == SDL_FINGERDOWN) {
        int id = 1;
        // Picks one more than the highest id in use: with 1 and 3 down the next finger gets 4, and
        // with none down it gets 1. Id 0 stays with the mouse.
        for (const auto& [finger, pointer] : m_fingers)
          if (pointer >= id) id = pointer + 1;
        m_fingers[event.tfinger.fingerId] = id;
        m_input.PointerDown(point, id);
      } else if (auto finger = m_fingers.find(event.tfinger.fingerId); finger != m_fingers.end()) {
        if (event.type == SDL_FINGERMOTION) {
          m_input.PointerMove(point, finger->second);
        } else {
          m_input.PointerUp(point, finger->second);
          // Erased only after PointerUp has used the id, which then becomes free for a later
          // finger.
          m_fingers.erase(finger);
        }
      }
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      // Here "which" is a device index, but in the removal and axis events it is an instance id,
      // so the map is keyed by the instance id.
      if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which))
        m_controllers[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))] = controller;
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto found = m_controllers.find(event.cdevice.which); found != m_controllers.end()) {
        SDL_GameControllerClose(found->second);
        m_controllers.erase(found);
        // An unplugged controller sends no final axis event, so a tilted stick would otherwise
        // keep steering.
        m_input.SetStick({0, 0});
      }
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (auto found = m_controllers.find(event.caxis.which); found != m_controllers.end()) {
        // Raw values run from -32768 to 32767, so full negative tilt lands just below -1 and
        // SetStick clamps it.
        auto axis = [&](SDL_GameControllerAxis a) { return SDL_GameControllerGetAxis(found->second, a) / 32767.0f; };
        // An event reports one axis, so both are read from the controller. SDL's Y grows downward
        // and the router wants up positive, hence the minus.
        m_input.SetStick({axis(SDL_CONTROLLER_AXIS_LEFTX), -axis(SDL_CONTROLLER_AXIS_LEFTY)});
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (auto key = ButtonOf(event.cbutton.button)) m_input.Key(*key, event.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    default:
      break;
  }
}

}  // namespace engine
