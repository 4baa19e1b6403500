#pragma once
// The item identity hash: the stable 32-bit hash of a type prefix and a name
// that gives skins, rooms, room items, areas, springs, rewards, patterns,
// accounts and skills their Id. Stored preference keys are derived from it,
// so its values must never change.
#include <cstdint>
#include <string_view>

namespace sdk {

// Hash of the text's UTF-16 code units (the text is UTF-8): two accumulators
// start at 5381 and take the units two at a time (a = a*33 ^ first,
// b = b*33 ^ second); an odd last unit updates only a; the result is
// a + b * 1566083941, wrapping at 32 bits, read as signed.
int32_t ItemHash(std::string_view utf8);

}  // namespace sdk
