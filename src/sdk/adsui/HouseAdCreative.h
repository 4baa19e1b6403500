#pragma once
// HouseAdCreative: one thing the house ads advertise, given by the game: a picture (a sprite
// name) with a headline and a caption.
#include <string>

namespace sdk {

struct HouseAdCreative {
  std::string picture;
  std::string headline;
  std::string caption;
};

}  // namespace sdk
