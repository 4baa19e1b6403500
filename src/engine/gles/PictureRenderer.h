#pragma once
// PictureRenderer: draws prefabs alone into small pictures, offscreen (shop
// avatars, room previews), with the scene renderer's meshes and lighting.
//
// Render builds the prefabs under one inactive holder, so that none of their
// behaviours wakes (no physics body, no animator, no navigation bake), lets
// the caller pose the built trees, and draws them as RenderApart does, lit by
// the shot's light (any Light in the prefabs is left out), with a transparent
// background. The camera takes the
// shot's rotation and field of view and is moved back until the drawn meshes'
// bounds fill the picture up to its margins; the picture is drawn at
// supersample times its size and averaged down, for smooth edges. The built
// objects are destroyed at the next flush. Needs the GLES 3 context current.
#include <functional>
#include <map>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/gles/SpriteCanvas.h"

namespace engine {

class GameObject;
class Prefab;
class SceneRenderer;

struct PictureShot {
  glm::ivec2 size{256, 256};
  glm::quat rotation{1, 0, 0, 0};  // the camera's; it looks along its +Z
  float fieldOfView = 30;          // vertical, degrees
  float margin = 0.08f;            // of the width and the height, kept free on each side
  // The way the light travels, in the camera's frame (x right, y up, z
  // ahead): by default from above the viewer's left shoulder.
  glm::vec3 lightDirection{0.5f, -0.8f, 1.0f};
  glm::vec3 lightColor{1.0f, 0.96f, 0.90f};
  float lightIntensity = 0.95f;
  int supersample = 2;
};

class PictureRenderer {
 public:
  // Adjusts one built root before it is drawn (its index in the prefab list).
  using Pose = std::function<void(GameObject& root, std::size_t index)>;

  explicit PictureRenderer(SceneRenderer& scene) : m_scene(scene) {}
  ~PictureRenderer();
  PictureRenderer(const PictureRenderer&) = delete;
  PictureRenderer& operator=(const PictureRenderer&) = delete;

  // Premultiplied, transparent where no mesh is. An empty picture of the
  // shot's size when nothing is drawn.
  SpriteImage Render(const std::vector<const Prefab*>& prefabs, const PictureShot& shot, const Pose& pose = {});

 private:
  struct Target {
    GLuint framebuffer = 0, color = 0, depthStencil = 0;
  };
  const Target& TargetOf(glm::ivec2 size);

  SceneRenderer& m_scene;
  std::map<std::pair<int, int>, Target> m_targets;
};

}  // namespace engine
