#pragma once
// RegisterGameSprites: paints the pictures the game's screens name into the
// sprite library (call it once the renderer is up). Two kinds:
//
//   frames    RoundedPanel, RoundedButton, SliderTrack, SliderFill, SliderHandle,
//             CardBorder, JoystickRing, JoystickHandle: white and nine-sliced
//             where they stretch, for the builders to tint
//   pictures  the mode and offer buttons, AdIcon, PausedClock, HidingProp, the
//             shop's Button_* and every room's special-item sprite: coloured,
//             drawn with a white tint
//
// The skins' and rooms' own pictures (Avatar_*, Room_*, Progress_*) are made
// from their models elsewhere; a room's special-item sprite painted here is
// what it shows until a picture of the item replaces it.
namespace engine {
class SpriteLibrary;
}

namespace game {

class GameContent;

void RegisterGameSprites(engine::SpriteLibrary& sprites, const GameContent& content);

}  // namespace game
