// fuzz_animators: libFuzzer feeds the reader of the animator controllers
// (content/animators). A faulty controller must stop with the runtime_error
// the model library turns into a ContentError; the sanitizers report the rest.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "engine/anim/AnimatorController.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    engine::AnimatorController::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
  } catch (const std::runtime_error&) {
  }
  return 0;
}
