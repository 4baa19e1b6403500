#pragma once
// The windowed game's frame loop. Each frame polls the platform's events, runs
// frame with the real seconds since the last frame (not while the window is
// unfocused: game time stands still), and presents.
// - Desktop: returns once the user has closed the window; sleeps a little
//   between polls while unfocused.
// - Browser: every frame is a callback of the page's animation frame, so that
//   the page keeps drawing and taking input; the call returns at once and
//   frame (with what it holds) lives as long as the page.
#include <functional>

#include "engine/platform/Platform.h"

namespace engine {

// Whether a window can be opened here: a desktop's DISPLAY or WAYLAND_DISPLAY,
// always in the browser (the page's canvas).
bool DisplayAvailable();

void RunMainLoop(Platform& platform, std::function<void(double seconds)> frame);

}  // namespace engine
