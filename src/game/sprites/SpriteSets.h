#pragma once
// The game's sprite painters by name, in three sets (see GameSprites.h for
// how each set is meant to be drawn).
#include <map>
#include <string>

#include "engine/gles/SpriteLibrary.h"

namespace game::sprites {

using Painters = std::map<std::string, engine::SpriteLibrary::Painter>;

// White frames for the builders to tint: RoundedPanel, RoundedButton,
// SliderTrack, SliderFill, SliderHandle, CardBorder, JoystickRing,
// JoystickHandle.
Painters FrameSprites();
// Coloured pictures: the mode and offer buttons (HideButton, HunterMode,
// ColorMode, ColorModeAds, StopCountdown, SpecialItem), the marks (AdIcon,
// PausedClock) and the loading screen's HidingProp.
Painters ButtonSprites();
// The shop's action buttons: Button_Buy, Button_BuyLocked, Button_Equip,
// Button_Equipped, Button_Ads.
Painters ShopSprites();

// The special-item offer's picture; also what a room's special item shows
// until a picture of its model is made.
engine::SpriteImage SpecialItem();

}  // namespace game::sprites
