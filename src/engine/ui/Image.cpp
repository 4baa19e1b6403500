/*
 * Holds the fill setter, which stores a fraction in 0..1 or throws and leaves the old one in
 * place.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"

namespace engine {

void Image::SetFillAmount(float amount) {
  // Tested first because std::clamp lets NaN through: its comparisons are both false.
  if (std::isnan(amount))
    throw std::invalid_argument("Image on '" + gameObject().name() + "': fillAmount is not a number");
  m_fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace engine
