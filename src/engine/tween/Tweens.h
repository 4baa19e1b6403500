#pragma once
// Tweens: the runtime's tween manager (a subsystem) and where tweens are made.
// Once per frame, in the frame's Tweens phase, it steps every playing tween by
// the frame's deltaTime, in the order they were made. A tween made during that
// step (in a callback) has its first step in the next frame's; one made earlier
// in the frame (in Update) has it in this frame's.
//
//   Tweens::To<float>(image, [&] { return image.fill; }, [&](float f) { image.fill = f; }, 1.f, 0.5f);
//
// A getter or setter that throws ends its tween (the error is logged).
// Transform shortcuts (DOScale, DOMove, DORotate...) are in TransformTweens.h.
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/TweenHandle.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class Runtime;

class Tweens {
 public:
  explicit Tweens(Runtime& runtime);  // made by Runtime::Subsystem; installs the Tweens hook
  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  // A tween of any value from getter() to endValue; it ends when target is destroyed.
  // Colours are glm::vec4 (RGBA).
  template <class T>
  static TweenHandle To(const Object& target, std::type_identity_t<std::function<T()>> getter,
                        std::type_identity_t<std::function<void(const T&)>> setter, T endValue, float duration) {
    if (!getter || !setter) throw std::invalid_argument("Tweens::To: the getter and the setter must be set");
    return Play(std::make_shared<ValueTween<T>>(target.id(), std::move(getter), std::move(setter), std::move(endValue),
                                                duration));
  }
  // Only the alpha of a colour; red, green and blue are read again at each step.
  static TweenHandle Fade(const Object& target, std::function<glm::vec4()> getColor,
                          std::function<void(const glm::vec4&)> setColor, float endAlpha, float duration);
  // A fill fraction; endValue is clamped to [0, 1].
  static TweenHandle FillAmount(const Object& target, std::function<float()> getFill,
                                std::function<void(const float&)> setFill, float endValue, float duration);
  // Counts from `from` to `to`, calling onValue at each step; no target (see SetTarget).
  static TweenHandle Counter(int from, int to, float duration, std::function<void(int)> onValue);
  static TweenHandle Counter(float from, float to, float duration, std::function<void(float)> onValue);
  // An empty sequence, playing from the next tween step on.
  static SequenceHandle NewSequence();

  // Kills every playing tween whose target is target (tweens inside sequences
  // excepted); returns how many.
  static int Kill(const Object& target, bool complete = false);

  // Plays a tween made by hand.
  static TweenHandle Play(std::shared_ptr<Tween> tween);

 private:
  static Tweens& Current();
  void Update();

  Runtime& m_runtime;
  int m_hook;
  std::vector<std::shared_ptr<Tween>> m_tweens;  // in the order they were made
};

}  // namespace engine
