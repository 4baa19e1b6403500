#pragma once
// Autoplay: a built-in player that plays the game through the inputs a
// person uses: the joystick's axes and taps on buttons. In the lobby it
// presses play; on the win panel it declines a reward card and takes the
// plain coins, on the lose panel it goes home; it closes interstitials and
// app-open ads as soon as they allow (a rewarded video is watched). In a runner round it
// walks its disguise to the free hiding area that fits it best (in the first
// round, the tutorial's "ComputerDesk"), along the area's road, closes the
// tutorial's hints as they come and presses the hide button once it stands
// in its spot (in the tutorial, when the hint shows the button).
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Runtime.h"
#include "engine/ui/Joystick.h"

namespace app {

class Autoplay {
 public:
  explicit Autoplay(engine::Runtime& runtime);
  ~Autoplay();
  Autoplay(const Autoplay&) = delete;
  Autoplay& operator=(const Autoplay&) = delete;

 private:
  void Step();
  void PlayRunnerRound();
  bool Tap(const std::string& path);
  void Steer(glm::vec3 worldDirection);

  engine::Runtime& m_runtime;
  int m_hook;
  engine::ObjectId m_round;  // the round being played; a new one starts afresh
  engine::Ref<engine::Joystick> m_joystick;  // the round's, found once
  std::vector<glm::vec3> m_road;  // the waypoints still to walk
  bool m_chose = false;
  bool m_releaseNext = false;
  double m_lastProgress = 0;
  float m_lastDistance = 1e9f;
};

}  // namespace app
