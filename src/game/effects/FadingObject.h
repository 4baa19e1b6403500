#pragma once
// FadingObject: marks a scene object that may stand between the camera and
// the player, for FadeObjectBlockingObject to fade. When created it records
// its position, takes its renderers (those given, else every renderer of its
// object and children), their materials (each renderer's own copies) and the
// alpha of the first material's colour as InitialAlpha.
//
// Fading objects are the same when their recorded positions are: two at one
// place count as one.
#include <cstddef>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace game {

class FadingObject final : public engine::Behaviour {
  ENGINE_COMPONENT(game::FadingObject)

  explicit FadingObject(std::vector<engine::Ref<engine::Renderer>> renderers = {}) : Renderers(std::move(renderers)) {}

  std::vector<engine::Ref<engine::Renderer>> Renderers;
  glm::vec3 Position{0};
  std::vector<std::shared_ptr<engine::Material>> Materials;
  float InitialAlpha = 1;

  bool operator==(const FadingObject& other) const { return Position == other.Position; }
  // hx ^ (hy << 2) ^ (hz >> 2) of the coordinates' hashes.
  static std::size_t Hash(glm::vec3 position);
  std::size_t GetHashCode() const { return Hash(Position); }

 protected:
  void Awake() override;
};

}  // namespace game
