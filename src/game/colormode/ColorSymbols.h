#pragma once
// Colour-blind help: each of the seven colours also has a symbol of its own,
// drawn over the floor fields and on the HUD's colour hints while the
// setting is on (off by default, stored under "ColorBlindSymbols"). The
// rules compare colours only; the symbols are for the eye.
#include <string_view>

#include "engine/ui/Text.h"
#include "game/colorlayouts/ColorLayoutEnum.h"

namespace game {

class ColorSymbols {
 public:
  static constexpr const char* PREFERENCE_KEY = "ColorBlindSymbols";

  // Red ▲, Orange ◆, Blue ●, Pink ♥, Purple ★, Yellow ■, Green ✚.
  static std::string_view Symbol(ColorLayoutEnum color);
  static bool Enabled();
  static void SetEnabled(bool enabled);
};

// Writes the colour's symbol into the text and shows it while the setting is on.
void ShowColorSymbol(engine::Text& text, ColorLayoutEnum color);

}  // namespace game
