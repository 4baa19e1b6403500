/*
 * Copies the text in one pass, judging at each capital from its neighbours whether a space goes
 * first.
 */
#include "game/utils/TextHelper.h"

#include <cctype>

namespace game {

std::string TextHelper::AddSpacesToSentence(const std::string& text, bool preserveAcronyms) {
  // The cast matters because std::isupper is undefined for negative char values.
  const auto upper = [](char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; };
  if (text.find_first_not_of(" \t\n\r\f\v") == std::string::npos) return "";
  std::string spaced(1, text[0]);
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char previous = text[i - 1];
    const bool afterWord = previous != ' ' && !upper(previous);
    // In "TVRemote" the R follows a capital and precedes a small letter, so it starts a new word.
    const bool endsAcronym = preserveAcronyms && upper(previous) && i + 1 < text.size() && !upper(text[i + 1]);
    if (upper(text[i]) && (afterWord || endsAcronym)) spaced += ' ';
    spaced += text[i];
  }
  return spaced;
}

}  // namespace game
