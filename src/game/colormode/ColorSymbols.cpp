/*
 * Looks up a colour's symbol and keeps the on/off setting in the engine's preferences.
 * ShowColorSymbol writes the symbol either way and uses the setting only for visibility, so after
 * a change of setting it must be called again for each text.
 */
#include "game/colormode/ColorSymbols.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"

namespace game {

std::string_view ColorSymbols::Symbol(ColorLayoutEnum color) {
  // Indexed by enum value, so the order must match ColorLayoutEnum.
  static constexpr std::array<std::string_view, 7> kSymbols = {"\u25B2", "\u25C6", "\u25CF", "\u2665",
                                                               "\u2605", "\u25A0", "\u271A"};
  return kSymbols[static_cast<std::size_t>(color)];
}

bool ColorSymbols::Enabled() { return engine::Prefs::GetInt(PREFERENCE_KEY, 0) != 0; }

void ColorSymbols::SetEnabled(bool enabled) { engine::Prefs::SetInt(PREFERENCE_KEY, enabled ? 1 : 0); }

void ShowColorSymbol(engine::Text& text, ColorLayoutEnum color) {
  text.SetText(std::string(ColorSymbols::Symbol(color)));
  text.gameObject().SetActive(ColorSymbols::Enabled());
}

}  // namespace game
