#pragma once
// TextHelper: how names written as joined capitalised words ("RubberDuck",
// "HomeOffice") are shown to the player.
#include <string>

namespace game {

class TextHelper {
 public:
  // A space before each capital that follows anything but a space or another
  // capital: "RubberDuck" -> "Rubber Duck". Runs of capitals stay joined ("TVRemote")
  // unless acronyms are preserved, which spaces an acronym from the word after
  // it ("TV Remote"). Blank text gives "".
  static std::string AddSpacesToSentence(const std::string& text, bool preserveAcronyms);
};

}  // namespace game
