#pragma once
// OffscreenRound: what the game plays instead when it cannot open a window:
// one runner round played by the autoplay, offscreen, through the control
// protocol, with a screenshot of each main moment written to a folder: the
// lobby, the countdown, the run, hide-and-seek (the door open, the hunter
// coming in) and the end of the round. The consent popup is agreed to when
// it shows and ads are kept from filling, so that nothing covers the round.
#include <filesystem>
#include <vector>

#include "app/boot/GameApp.h"

namespace app {

class OffscreenRound {
 public:
  // game must render (--offscreen). Returns the screenshots in the order
  // taken; throws std::runtime_error naming the step that failed.
  static std::vector<std::filesystem::path> Play(GameApp& game, const std::filesystem::path& folder);
};

}  // namespace app
