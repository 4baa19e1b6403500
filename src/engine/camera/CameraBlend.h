#pragma once
// CameraBlend: how the real camera moves from one virtual camera's shot to the
// next: a curve over a time in seconds. Cut (or a time of 0) jumps at once.
namespace engine {

enum class BlendStyle { Cut, EaseInOut, Linear };

struct CameraBlend {
  static constexpr float kDefaultTime = 2;

  BlendStyle style = BlendStyle::EaseInOut;
  float time = kDefaultTime;  // seconds

  bool isCut() const { return style == BlendStyle::Cut || !(time > 0); }
  // The weight of the new shot at t in 0..1 (clamped): EaseInOut is 3t² - 2t³.
  float Evaluate(float t) const;
};

}  // namespace engine
