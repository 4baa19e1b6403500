// fuzz_models: libFuzzer feeds the reader of the model prefabs
// (content/models) with the game's component kinds. A faulty prefab must stop
// with a ContentError; the sanitizers report the rest.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/anim/AnimatorController.h"
#include "engine/assets/ContentNode.h"
#include "engine/assets/ModelBuilder.h"
#include "game/content/GameModelComponents.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const engine::ModelComponentKinds kinds = game::GameModelComponents();
  // Any animator name resolves to a shipped controller.
  static const auto controller =
      engine::AnimatorController::Load(std::filesystem::path(HIDEAWAY_SOURCE_DIR) / "content/animators/Hunter.json");
  try {
    engine::ModelBuilder builder(kinds, [](const engine::ContentNode& ref) {
      (void)ref.String();
      return controller;
    });
    builder.Read(engine::ContentNode::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json"),
                 "Fuzz");
  } catch (const engine::ContentError&) {
  }
  return 0;
}
