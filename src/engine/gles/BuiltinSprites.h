#pragma once
// The sprites every game gets: shapes (RoundedRect, Panel, Button, Circle,
// Ring, Glow, Rays), icons in white for tinting (Lock, Play, Gear, House,
// Arrow (pointing up), Hand, Check, Cross, Plus), gold ones (Coin, Star) and
// the joystick's JoystickBase and JoystickKnob.
#include <map>
#include <string>
#include <string_view>

#include "engine/gles/SpriteLibrary.h"

namespace engine {

std::map<std::string, SpriteLibrary::Painter> BuiltinSprites();
// What an unknown name draws (see SpriteLibrary).
SpriteImage FallbackSprite(std::string_view name);

}  // namespace engine
