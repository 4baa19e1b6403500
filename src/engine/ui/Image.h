#pragma once
// Image: a sprite (by name; the renderer makes sprites) or, without one, a
// plain rectangle, tinted by the colour. A filled image shows only the
// fillAmount part of itself: horizontally from the left edge, or radially
// clockwise from the top (a dial). Hit testing always uses the whole rect.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Radial360 };

class Image final : public Graphic {
  ENGINE_COMPONENT(engine::Image)

  explicit Image(std::string sprite = {}, glm::vec4 color = {1, 1, 1, 1})
      : Graphic(color), m_sprite(std::move(sprite)) {}

  // Empty: a plain rectangle.
  const std::string& sprite() const { return m_sprite; }
  void SetSprite(std::string sprite) { m_sprite = std::move(sprite); }

  ImageType type() const { return m_type; }
  void SetType(ImageType type) { m_type = type; }
  FillMethod fillMethod() const { return m_fillMethod; }
  void SetFillMethod(FillMethod method) { m_fillMethod = method; }
  // 0..1; values outside are clamped, a value that is not a number throws.
  float fillAmount() const { return m_fillAmount; }
  void SetFillAmount(float amount);

 private:
  std::string m_sprite;
  ImageType m_type = ImageType::Simple;
  FillMethod m_fillMethod = FillMethod::Horizontal;
  float m_fillAmount = 1;
};

}  // namespace engine
