#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

double InQuad(double x) { return x * x; }
double OutQuad(double x) { return -x * (x - 2); }
double InOutQuad(double x) {
  const double u = 2 * x;
  if (u < 1) return 0.5f * u * u;
  return -0.5f * ((u - 1) * (u - 3) - 1);
}

double OutBounce(double x) {
  constexpr double k = 7.5625, w = 2.75;
  // Four arcs: each is k·(x − middle)² + lift.
  auto arc = [&](double middle, double lift) { return k * (x - middle / w) * (x - middle / w) + lift; };
  if (x < 1 / w) return k * x * x;
  if (x < 2 / w) return arc(1.5, 0.75);
  if (x < 2.5 / w) return arc(2.25, 0.9375);
  return arc(2.625, 0.984375);
}

// The flash: the way is cut into flashCount passes; odd passes run forward,
// even ones mirrored in time, each shaped by the quad curve.
double Flash(double (*shape)(double), double x, int flashCount, double period) {
  const double n = flashCount;
  int pass = static_cast<int>(std::ceil(x * n));  // 1..n; 0 only at x == 0
  const double local = x * n - (pass - 1);        // in (0, 1]
  const bool forward = pass % 2 != 0;
  double result = shape(forward ? local : 1 - local);

  // The weighting counts a pass that heads away from where the ease ends as
  // the next one, so that the fading never cuts a pass short.
  const bool odd = flashCount % 2 != 0;
  if (forward != odd) ++pass;
  const double weight = pass / n;
  if (period > 0) {
    // Toward the end value as the passes go by; an odd count ends there.
    const double faded = result * (1 - weight);
    result += (faded - result) * period + (odd ? weight : 0);
  } else if (period < 0) {
    result += (result * weight - result) * -period;
  }
  return std::min(result, 1.0);
}

}  // namespace

double Evaluate(Ease ease, double x, int flashCount, double period) {
  if (flashCount < 1)
    throw std::invalid_argument("ease: the flash count must be at least 1, not " + std::to_string(flashCount));
  if (!(period >= -1 && period <= 1))
    throw std::invalid_argument("ease: the flash period must be within [-1, 1], not " + std::to_string(period));
  switch (ease) {
    case Ease::Linear:
      return x;
    case Ease::InQuad:
      return InQuad(x);
    case Ease::OutQuad:
      return OutQuad(x);
    case Ease::InOutQuad:
      return InOutQuad(x);
    case Ease::Flash:
      return Flash([](double u) { return u; }, x, flashCount, period);
    case Ease::InFlash:
      return Flash(InQuad, x, flashCount, period);
    case Ease::OutFlash:
      return Flash(OutQuad, x, flashCount, period);
    case Ease::InOutFlash:
      return Flash(InOutQuad, x, flashCount, period);
    case Ease::OutBounce:
      return OutBounce(x);
  }
  return OutQuad(x);
}

}  // namespace engine
