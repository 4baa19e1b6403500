#pragma once
// ValueTween<T>: tweens one value through a getter and a setter, from the value
// the getter gives at start-up to the end value. T is float, int (rounded to
// the nearest, halves to even), glm::vec2/vec3 or a glm::vec4 colour; each
// component follows the ease (an overshooting ease may leave [0, 1]).
// The getter and setter are called only while the target lives.
#include <cmath>
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

template <class T>
class ValueTween final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;
  // The change from the start value to the end value (default: end - start);
  // rotations use it to take the shortest way.
  using ChangeFunction = std::function<T(const T& start, const T& end)>;

  ValueTween(ObjectId target, Getter getter, Setter setter, T endValue, float duration, ChangeFunction change = {})
      : Tween(duration, target),
        m_getter(std::move(getter)),
        m_setter(std::move(setter)),
        m_change(std::move(change)),
        m_end(std::move(endValue)) {}

 private:
  void Startup() override {
    m_start = m_getter();
    m_delta = m_change ? m_change(m_start, m_end) : T(m_end - m_start);
  }
  void Render(double easedFraction) override {
    if (TargetIsGone()) return;
    m_setter(Interpolate(m_start, m_delta, static_cast<float>(easedFraction)));
  }

  template <class V>
  static V Interpolate(const V& start, const V& delta, float eased) {
    return start + delta * eased;
  }
  static int Interpolate(int start, int delta, float eased) {
    return static_cast<int>(std::nearbyint(static_cast<float>(start) + static_cast<float>(delta) * eased));
  }

  Getter m_getter;
  Setter m_setter;
  ChangeFunction m_change;
  T m_end;
  T m_start{};
  T m_delta{};
};

}  // namespace engine
