#include "engine/gles/PictureRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/gles/SceneRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// Where the camera stands so that every point shows inside the margins: the
// points in the camera's frame (x right, y up, z ahead) about an origin; the
// camera at (sx, sy, -d) sees point i when |x_i - sx| <= (z_i + d) t on each
// axis, whose least d and its centred sx follow from two extremes per axis.
struct Framing {
  glm::vec3 offset;  // (sx, sy, -d) in the camera's frame
  float nearest, farthest;
};

Framing Frame(const std::vector<glm::vec3>& points, glm::vec2 tangents) {
  glm::vec3 offset(0);
  float distance = 0;
  for (int axis = 0; axis < 2; ++axis) {
    const float t = tangents[axis];
    float high = -1e30f, low = 1e30f;
    for (glm::vec3 p : points) {
      high = std::max(high, p[axis] - p.z * t);
      low = std::min(low, p[axis] + p.z * t);
    }
    offset[axis] = (high + low) / 2;
    distance = std::max(distance, (high - low) / (2 * t));
  }
  float nearest = 1e30f, farthest = -1e30f;
  for (glm::vec3 p : points) {
    nearest = std::min(nearest, p.z + distance);
    farthest = std::max(farthest, p.z + distance);
  }
  offset.z = -distance;
  return {offset, nearest, farthest};
}

}  // namespace

PictureRenderer::~PictureRenderer() {
  for (auto& [size, target] : m_targets) {
    glDeleteFramebuffers(1, &target.framebuffer);
    glDeleteRenderbuffers(1, &target.color);
    glDeleteRenderbuffers(1, &target.depthStencil);
  }
}

const PictureRenderer::Target& PictureRenderer::TargetOf(glm::ivec2 size) {
  auto [slot, made] = m_targets.try_emplace({size.x, size.y});
  Target& target = slot->second;
  if (!made) return target;
  glGenRenderbuffers(1, &target.color);
  glBindRenderbuffer(GL_RENDERBUFFER, target.color);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
  glGenRenderbuffers(1, &target.depthStencil);
  glBindRenderbuffer(GL_RENDERBUFFER, target.depthStencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
  glGenFramebuffers(1, &target.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.color);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.depthStencil);
  return target;
}

SpriteImage PictureRenderer::Render(const std::vector<const Prefab*>& prefabs, const PictureShot& shot,
                                    const Pose& pose) {
  SpriteImage picture{shot.size.x, shot.size.y, {}};
  picture.rgba.assign(static_cast<std::size_t>(shot.size.x) * shot.size.y * 4, 0);

  GameObject& holder = GameObject::Create("Picture");
  holder.SetActive(false);
  // The first light drawn is the one used: the shot's, before the prefabs.
  const glm::quat rotation = glm::normalize(shot.rotation);
  GameObject& sun = GameObject::Create("Light", &holder.transform());
  sun.transform().SetRotation(math::LookRotation(rotation * shot.lightDirection));
  Light& light = sun.AddComponent<Light>();
  light.SetColor(shot.lightColor);
  light.SetIntensity(shot.lightIntensity);
  for (std::size_t i = 0; i < prefabs.size(); ++i) {
    GameObject& root = prefabs[i]->Build(&holder.transform());
    root.SetActive(prefabs[i]->rootActive());
    if (pose) pose(root, i);
  }

  // Frame the drawn meshes' boxes, each as its eight corners.
  const glm::mat3 toCamera = glm::mat3_cast(glm::inverse(rotation));
  std::vector<glm::vec3> points;
  glm::vec3 origin(0);
  for (Component* component : SceneRenderer::DrawnApart(holder)) {
    auto* renderer = dynamic_cast<Renderer*>(component);
    if (!renderer) continue;
    const Bounds local = renderer->localBounds();
    const glm::mat4& toWorld = renderer->transform().localToWorldMatrix();
    for (int corner = 0; corner < 8; ++corner) {
      const glm::vec3 sign{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
      points.push_back(glm::vec3(toWorld * glm::vec4(local.center + sign * local.extents, 1)));
    }
  }
  if (points.empty()) {
    Destroy(holder);
    return picture;
  }
  for (glm::vec3 p : points) origin += p / static_cast<float>(points.size());
  for (glm::vec3& p : points) p = toCamera * (p - origin);
  const float aspect = static_cast<float>(shot.size.x) / static_cast<float>(shot.size.y);
  const float tangent = std::tan(glm::radians(shot.fieldOfView) / 2) * std::max(1 - 2 * shot.margin, 0.05f);
  const Framing framing = Frame(points, {tangent * aspect, tangent});

  GameObject& eye = GameObject::Create("Camera", &holder.transform());
  eye.transform().SetPosition(origin + rotation * framing.offset);
  eye.transform().SetRotation(rotation);
  Camera& camera = eye.AddComponent<Camera>();
  camera.SetFieldOfView(shot.fieldOfView);
  camera.SetAspect(aspect);
  camera.SetClipPlanes(std::max(framing.nearest * 0.5f, 0.01f), framing.farthest * 1.5f + 1);
  camera.SetBackgroundColor(glm::vec4(0));

  // Draw large, read back and average each block down to one pixel.
  const int scale = std::max(shot.supersample, 1);
  const glm::ivec2 large = shot.size * scale;
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, TargetOf(large).framebuffer);
  RenderStats stats;
  m_scene.RenderApart(camera, holder, {0, 0, large.x, large.y}, stats);
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(large.x) * large.y * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, large.x, large.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  glDisable(GL_SCISSOR_TEST);
  Destroy(holder);

  // The background is transparent black, so the average of a block is
  // already premultiplied. GL counts rows from the bottom.
  const int samples = scale * scale;
  for (int y = 0; y < shot.size.y; ++y)
    for (int x = 0; x < shot.size.x; ++x)
      for (int channel = 0; channel < 4; ++channel) {
        int sum = 0;
        for (int dy = 0; dy < scale; ++dy)
          for (int dx = 0; dx < scale; ++dx) {
            const int row = large.y - 1 - (y * scale + dy);
            sum += pixels[(static_cast<std::size_t>(row) * large.x + x * scale + dx) * 4 + channel];
          }
        picture.rgba[(static_cast<std::size_t>(y) * shot.size.x + x) * 4 + channel] =
            static_cast<std::uint8_t>((sum + samples / 2) / samples);
      }
  return picture;
}

}  // namespace engine
