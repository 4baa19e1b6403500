/*
 * Decodes UTF-8 text into UTF-16 code units and then hashes those units, so a character above
 * U+FFFF counts as two steps of the hash. No state is kept between calls.
 */
#include "sdk/inventory/ItemHash.h"

#include <vector>

namespace sdk {
namespace {

// UTF-8 to UTF-16 code units; an invalid byte is taken as U+FFFD.
std::vector<uint16_t> ToUtf16(std::string_view text) {
  std::vector<uint16_t> units;
  units.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The high bits of the lead byte give the sequence length; a stray continuation byte such as
    // 0x80 gives 0 and is replaced.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
      units.push_back(0xFFFD);
      ++i;
      continue;
    }
    uint32_t code = length == 1 ? lead : lead & (0xFFu >> (length + 1));
    for (int k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
    i += static_cast<std::size_t>(length);
    if (code >= 0x10000) {
      // Surrogate pair: U+1F600 leaves 0xF600, which splits into 0xD83D and 0xDE00.
      code -= 0x10000;
      units.push_back(static_cast<uint16_t>(0xD800 + (code >> 10)));
      units.push_back(static_cast<uint16_t>(0xDC00 + (code & 0x3FF)));
    } else {
      units.push_back(static_cast<uint16_t>(code));
    }
  }
  return units;
}

}  // namespace

int32_t ItemHash(std::string_view utf8) {
  const std::vector<uint16_t> units = ToUtf16(utf8);
  uint32_t a = 5381, b = 5381;
  // A zero unit ends the hash, so text after an embedded NUL has no effect; empty text gives
  // 371857150.
  for (std::size_t i = 0; i < units.size() && units[i] != 0; i += 2) {
    a = (a * 33u) ^ units[i];
    if (i + 1 >= units.size() || units[i + 1] == 0) break;
    b = (b * 33u) ^ units[i + 1];
  }
  return static_cast<int32_t>(a + b * 1566083941u);
}

}  // namespace sdk
