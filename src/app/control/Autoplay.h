#pragma once
// Autoplay: a built-in player that plays the game through the inputs a
// person uses: the joystick's axes and taps on buttons. In the lobby it
// presses play; on the win panel it declines a reward card and takes the
// plain coins, on the lose panel it goes home; it closes interstitials and
// app-open ads as soon as they allow (a rewarded video is watched to its end,
// then closed). In a runner round it
// walks its disguise to the free hiding area that fits it best (in the first
// round, the tutorial's "ComputerDesk"), along the area's road, closes the
// tutorial's hints as they come and presses the hide button once it stands
// in its spot (in the tutorial, when the hint shows the button). In a colour
// round it walks the navigation mesh toward the win area at green (in the
// tutorial, first to the red field the guide line points at, tapping the
// tutorial's texts on), heads for the nearest field of its colour at yellow
// and lets go of the stick at red. Its lobby button is the runner's, or the
// colour mode's when asked for colour rounds.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Runtime.h"
#include "engine/ui/Joystick.h"

namespace app {

enum class AutoplayMode { Runner, Color };

class Autoplay {
 public:
  explicit Autoplay(engine::Runtime& runtime, AutoplayMode mode = AutoplayMode::Runner);
  ~Autoplay();
  Autoplay(const Autoplay&) = delete;
  Autoplay& operator=(const Autoplay&) = delete;

 private:
  void Step();
  void PlayRunnerRound();
  void PlayColorRound();
  // Steers along the navigation mesh toward target; false once within reach.
  bool WalkToward(glm::vec3 from, glm::vec3 target);
  bool Tap(const std::string& path);
  void Steer(glm::vec3 worldDirection);

  engine::Runtime& m_runtime;
  AutoplayMode m_mode;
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
