#pragma once
// ContentPictures: the sprites of the skins and rooms, rendered from their
// models instead of painted: every skin's avatar (the character turned three
// quarters towards the viewer, waving, on a soft gradient), every room's
// picture (the furnished room seen from above through its opening cut-scene
// camera; also the room's reward-progress sprite) and its special item's
// sprite. Every skin and room of the game resources is pictured, whatever the
// content holds.
//
// Pictures are kept in a folder (see engine::PictureCache), keyed by the
// models' JSON and the look, so a later run reads them and a changed model
// is drawn again. Needs the GLES 3 context current and the game's layers
// defined; the registered painters hand out the finished pictures.
#include <filesystem>

#include <glm/vec2.hpp>

namespace engine {
class SceneRenderer;
class SpriteLibrary;
}  // namespace engine

namespace game {

class GameContent;

inline constexpr glm::ivec2 kAvatarPictureSize{256, 256};
inline constexpr glm::ivec2 kRoomPictureSize{512, 288};

// Logs how many pictures were rendered and how many read back.
void RegisterContentPictures(const GameContent& content, engine::SceneRenderer& scene, engine::SpriteLibrary& sprites,
                             const std::filesystem::path& folder);

}  // namespace game
