// Names as the player reads them: joined capitalised words get spaces.
#include <gtest/gtest.h>

#include "game/utils/TextHelper.h"

namespace {

TEST(TextHelper, AddSpacesToSentenceSpacesWordsAndKeepsAcronymsWhenAsked) {
  struct Case {
    const char* text;
    bool preserveAcronyms;
    const char* spaced;
  };
  for (const Case& c : {
           Case{"RubberDuck", false, "Rubber Duck"},
           Case{"HomeOffice", true, "Home Office"},
           Case{"ComputerMouse", true, "Computer Mouse"},
           Case{"Lamp", false, "Lamp"},
           Case{"Desk Lamp", false, "Desk Lamp"},  // a space already there: none added
           Case{"TVRemote", false, "TVRemote"},    // capitals in a run stay joined
           Case{"TVRemote", true, "TV Remote"},    // the acronym ends before the next word
           Case{"OldTV", true, "Old TV"},          // an acronym at the end stays whole
           Case{"ABC", true, "ABC"},
           Case{"Room2Go", false, "Room2 Go"},  // after a digit
           Case{"iPhone", false, "i Phone"},
           Case{"  ", false, ""},
           Case{"", true, ""},
       })
    EXPECT_EQ(game::TextHelper::AddSpacesToSentence(c.text, c.preserveAcronyms), c.spaced)
        << c.text << (c.preserveAcronyms ? " preserving acronyms" : "");
}

}  // namespace
