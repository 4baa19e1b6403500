#pragma once
// Ease: the curves a tween can follow, as the eased fraction of the change
// for a fraction x of the way (0 at the start, 1 at the end).
//
// The flash eases go back and forth flashCount times, each pass shaped by the
// matching quad curve (Flash: linear): an odd count ends at the end value, an
// even count back at the start. period in [-1, 1] weights the passes over
// time: 0 keeps them equal, above 0 they fade toward the end, below 0 they
// start weak and grow. With the defaults (1 flash, period 0) each flash ease
// is exactly its plain form: OutFlash is OutQuad.
namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, Flash, InFlash, OutFlash, InOutFlash, OutBounce };

// The ease of a tween that was given none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Throws std::invalid_argument for flashCount < 1 or period outside [-1, 1].
double Evaluate(Ease ease, double x, int flashCount = 1, double period = 0);

}  // namespace engine
