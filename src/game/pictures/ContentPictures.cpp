/*
 * Turns the skins and rooms of the game content into sprites. It first describes each picture as a
 * set of models, a camera shot, a backdrop and an optional pose, then asks the cache for it under
 * a key made from that description. The models are rendered and laid over their backdrop only when
 * the cache calls for it. Finished images are collected by sprite name, extended with the aliases
 * that share a room's picture, and registered at the end.
 */
#include "game/pictures/ContentPictures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/gles/PictureCache.h"
#include "engine/gles/PictureRenderer.h"
#include "engine/gles/SpriteLibrary.h"
#include "game/content/GameContent.h"

namespace game {

namespace {

// Part of every key: change it when the look below changes, so that the
// pictures kept from earlier runs are drawn again.
constexpr std::string_view kLook = "look 1";

glm::vec4 Rgb(float r, float g, float b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// The base colour runs from top to bottom by height; the glow and then the shadow are mixed over
// it.
struct Backdrop {
  glm::vec4 top, bottom;
  glm::vec4 glow;       // a soft light behind the model, alpha its strength
  bool shadow = false;  // a soft shadow on the floor line at the bottom margin
};

// An S-shaped step from 0 at edge0 to 1 at edge1, flat outside them. Smooth(0.3, 1.0, 0.65) has t
// = 0.5 and gives 0.5. The edges must differ, as their distance is the divisor.
float Smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// The model's picture (premultiplied) over its backdrop.
engine::SpriteImage OnBackdrop(const engine::SpriteImage& model, const Backdrop& backdrop, float margin) {
  const glm::vec2 size{model.width, model.height};
  // The same size as the model's picture, so that the byte loop below can address both with one
  // index.
  engine::SpriteCanvas canvas(model.width, model.height);
  canvas.Paint([&](glm::vec2 p) {
    const glm::vec2 uv = p / size;
    glm::vec4 color = glm::mix(backdrop.top, backdrop.bottom, uv.y);
    // Scaling x by the aspect ratio keeps the glow round on wide pictures. Its radius is 0.55 of
    // the height, about 158 pixels for a height of 288.
    const float glow =
        1 - Smooth(0.0f, 0.55f, glm::length((uv - glm::vec2(0.5f, 0.45f)) * glm::vec2(size.x / size.y, 1)));
    color = glm::mix(color, backdrop.glow, backdrop.glow.a * glow);
    if (backdrop.shadow) {
      // In a 256 by 256 picture with margin 0.09 the ellipse is centred near y = 233 and reaches
      // about 61 pixels sideways and 12 up and down. It is darkest within 0.3 of that reach.
      const glm::vec2 ellipse = (uv - glm::vec2(0.5f, 1 - margin)) / glm::vec2(0.24f, 0.045f);
      color = glm::mix(color, glm::vec4(0.1f, 0.06f, 0.12f, 1), 0.28f * (1 - Smooth(0.3f, 1.0f, glm::length(ellipse))));
    }
    return glm::vec4(glm::vec3(color), 1);
  });
  engine::SpriteImage picture = canvas.Finish();
  // Four bytes per pixel. The model's colours already carry their alpha, so only the backdrop is
  // weighted, by 255 - cover. Adding 127 rounds the division: model 100, cover 128 and backdrop
  // 200 give 100 + 100 = 200. The opaque backdrop keeps the resulting alpha at 255.
  for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
    const int cover = model.rgba[i + 3];
    for (std::size_t c = 0; c < 4; ++c)
      picture.rgba[i + c] =
          static_cast<std::uint8_t>(model.rgba[i + c] + (picture.rgba[i + c] * (255 - cover) + 127) / 255);
  }
  return picture;
}

// A hand raised in greeting: the right arm swung up and out, the head tilted.
void Greet(engine::GameObject& character, std::size_t) {
  // A model without these nodes simply keeps its own pose.
  if (engine::Transform* arm = character.transform().Find("Model/Body/RightArm")) arm->SetLocalEulerAngles({0, 0, 145});
  if (engine::Transform* head = character.transform().Find("Model/Body/Head")) head->SetLocalEulerAngles({0, 0, -8});
}

// The models are plain pointers into the content's model library, which has to outlive the list.
// An empty pose leaves the models as they are.
struct Picture {
  std::string sprite;
  std::vector<const engine::ModelPrefab*> models;
  engine::PictureShot shot;
  Backdrop backdrop;
  engine::PictureRenderer::Pose pose;
};

// Each hash is seeded with the one before, so reordering the steps changes every key. Backdrop and
// pose are not part of it, so a change to them needs a new kLook.
std::uint64_t KeyOf(const Picture& picture) {
  const engine::PictureShot& shot = picture.shot;
  std::uint64_t key = engine::PictureCache::Hash(kLook);
  key = engine::PictureCache::Hash(std::to_string(shot.size.x) + "x" + std::to_string(shot.size.y), key);
  for (float value : {shot.rotation.w, shot.rotation.x, shot.rotation.y, shot.rotation.z, shot.fieldOfView, shot.margin,
                      shot.lightDirection.x, shot.lightDirection.y, shot.lightDirection.z, shot.lightColor.r,
                      shot.lightColor.g, shot.lightColor.b, shot.lightIntensity, static_cast<float>(shot.supersample)})
    key = engine::PictureCache::Hash(std::to_string(value), key);
  for (const engine::ModelPrefab* model : picture.models)
    key = engine::PictureCache::Hash(model->root().source.json().dump(), key);
  return key;
}

Picture Avatar(const Skin& skin, const engine::ModelLibrary& models) {
  Picture picture{skin.avatar, {&models.Get(skin.model)}, {}, {}, Greet};
  picture.shot.size = kAvatarPictureSize;
  // From the character's front right, a little above its eyes.
  picture.shot.rotation = engine::math::LookRotation(-glm::vec3(0.55f, 0.32f, 0.82f));
  picture.shot.margin = 0.09f;
  picture.backdrop = skin.type == SkinType::Hunter
                         ? Backdrop{Rgb(255, 214, 196), Rgb(236, 128, 112), Rgb(255, 240, 222), true}
                         : Backdrop{Rgb(200, 232, 255), Rgb(118, 176, 236), Rgb(240, 250, 255), true};
  // Rgb returns alpha 1, which would hide the gradient at the centre of the glow, so the strength
  // is set afterwards.
  picture.backdrop.glow.a = 0.55f;
  return picture;
}

Picture RoomView(const Room& room, const engine::ModelLibrary& models) {
  Picture picture{room.avatar, {&models.Get(room.RoomModel())}, {}, {}, {}};
  // Special items are left out of the room's view; the first of them gets its own picture through
  // SpecialItem.
  for (const RoomItem& item : room.roomItems)
    if (!item.isSpecial) picture.models.push_back(&models.Get(item.model));
  picture.shot.size = kRoomPictureSize;
  picture.shot.rotation = room.startCutSceneCamera.rotation;
  picture.shot.fieldOfView = 40;
  picture.shot.margin = 0.02f;
  picture.shot.lightDirection = {0.35f, -0.25f, 1.0f};  // low enough to light the walls facing the camera
  picture.backdrop = {Rgb(250, 236, 214), Rgb(226, 196, 164), Rgb(255, 248, 236), false};
  picture.backdrop.glow.a = 0.3f;
  return picture;
}

Picture SpecialItem(const Room& room, const RoomItem& item, const engine::ModelLibrary& models) {
  Picture picture{room.specialItemSprite, {&models.Get(item.model)}, {}, {}, {}};
  picture.shot.size = kAvatarPictureSize;
  picture.shot.rotation = engine::math::LookRotation(-glm::vec3(0.45f, 0.5f, 0.75f));
  picture.shot.margin = 0.14f;
  picture.backdrop = {Rgb(255, 236, 170), Rgb(246, 170, 72), Rgb(255, 252, 226), true};
  picture.backdrop.glow.a = 0.7f;
  return picture;
}

}  // namespace

void RegisterContentPictures(const GameContent& content, engine::SceneRenderer& scene, engine::SpriteLibrary& sprites,
                             const std::filesystem::path& folder) {
  const engine::ModelLibrary& models = content.models();
  std::vector<Picture> pictures;
  for (const auto* skins : {&content.resources.RunnerSkinSettings, &content.resources.HunterSkinSettings})
    for (const auto& [key, settings] : *skins) pictures.push_back(Avatar(settings->skin, models));
  std::vector<std::pair<std::string, std::string>> aliases;  // sprite, the picture it shows
  for (const auto& [key, settings] : content.resources.AllRoomSettings) {
    const Room& room = settings->room;
    pictures.push_back(RoomView(room, models));
    // A reward sprite with another name reuses the room's picture instead of having it rendered
    // twice.
    if (room.rewardProcessSprite != room.avatar) aliases.emplace_back(room.rewardProcessSprite, room.avatar);
    // Finds the first special item only; it is pictured if the room also names a sprite for it.
    const auto special =
        std::find_if(room.roomItems.begin(), room.roomItems.end(), [](const RoomItem& item) { return item.isSpecial; });
    if (special != room.roomItems.end() && !room.specialItemSprite.empty())
      pictures.push_back(SpecialItem(room, *special, models));
  }

  engine::PictureRenderer renderer(scene);
  engine::PictureCache cache(folder);
  int rendered = 0, read = 0;
  std::map<std::string, std::shared_ptr<const engine::SpriteImage>> images;
  for (const Picture& picture : pictures) {
    if (images.contains(picture.sprite)) continue;  // two skins sharing an avatar
    // Set by the callback, which is how a rendered picture is told from one read back.
    bool made = false;
    auto image = std::make_shared<const engine::SpriteImage>(cache.Get(picture.sprite, KeyOf(picture), [&] {
      made = true;
      // A vector of ModelPrefab pointers does not convert to one of Prefab pointers, so the
      // elements are copied over.
      const std::vector<const engine::Prefab*> prefabs(picture.models.begin(), picture.models.end());
      return OnBackdrop(renderer.Render(prefabs, picture.shot, picture.pose), picture.backdrop, picture.shot.margin);
    }));
    ++(made ? rendered : read);
    images.emplace(picture.sprite, image);
  }
  // Runs after the loop because at() throws for a missing picture. The alias shares the image
  // rather than copying it, and emplace leaves a sprite that already has a picture unchanged.
  for (const auto& [sprite, source] : aliases) images.emplace(sprite, images.at(source));
  for (const auto& [sprite, image] : images) sprites.Register(sprite, image);
  engine::Log::Info("pictures: " + std::to_string(rendered) + " rendered, " + std::to_string(read) + " read from " +
                    folder.string());
}

}  // namespace game
