#pragma once
// The browser page's window on the game: hideaway_query(line), exported to the
// page's JavaScript, answers the control protocol's state, find and buttons
// (so that a test finds the buttons it touches) and autoplay (the built-in
// player, on the same joystick and buttons) about the game that plays in the
// page. Everything else answers "ok": false: the page's own clock and input
// drive this game.
#include "app/boot/GameApp.h"

namespace app {

void ServePageQueries(GameApp& game);

}  // namespace app
