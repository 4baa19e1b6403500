#pragma once
// Autoplay: a built-in player that plays the game through the inputs a
// person uses: the joystick's axes and taps on buttons. In the lobby it
// closes the how-to-play card and presses play; on the win panel it declines a reward card and takes the
// plain coins, on the lose panel it goes home; it closes interstitials and
// app-open ads as soon as they allow (a rewarded video is watched to its end,
// then closed). In a runner round it walks its disguise to the free hiding area that fits it best (in the first
// round, the tutorial's "ComputerDesk"), along the area's road, closes the
// tutorial's hints as they come and presses the hide button once it stands
// in its spot (in the tutorial, when the hint shows the button). Its hide can
// be set to measure the rounds' balance: the best free area (the default), a
// perfect hide (the area where its disguise scores highest, taken or not), or
// a hide at match 0 (the hide button at once, where it stands; the tutorial's
// hints are followed all the same).
//
// In a hunter round it turns the view with the joystick toward the hidden bot
// nearest its line of sight (a decoy as readily as a runner: it cannot tell
// them apart, so it unmasks wrongly now and then, as a person would) and
// presses the unmask button whenever a bot is in sight, until the last runner
// is eaten. In the lobby, once the hunter button shows, every other round is
// a hunter round when a rewarded video is ready to pay for it.
//
// In a colour round it walks the navigation mesh toward the win area at green
// (in the tutorial, first to the red field the guide line points at, tapping
// the tutorial's texts on), heads for the nearest field of its colour at
// yellow and lets go of the stick at red. Asked for colour rounds, it plays
// the lobby's colour button instead.
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Runtime.h"
#include "engine/ui/Joystick.h"

namespace app {

enum class AutoplayMode { Runner, Color };

class Autoplay {
 public:
  enum class Hide { BestFree, Perfect, Zero };
  // The name the protocol gives a hide ("best", "perfect", "zero"), or nothing.
  static std::optional<Hide> HideNamed(const std::string& name);

  explicit Autoplay(engine::Runtime& runtime, AutoplayMode mode = AutoplayMode::Runner, Hide hide = Hide::BestFree);
  AutoplayMode mode() const { return m_mode; }
  Hide hide() const { return m_hide; }
  ~Autoplay();
  Autoplay(const Autoplay&) = delete;
  Autoplay& operator=(const Autoplay&) = delete;

 private:
  void Step();
  void PlayRunnerRound();
  void PlayHunterRound();
  void PlayInLobby();
  void PlayColorRound();
  // Steers along the navigation mesh toward target; false once within reach.
  bool WalkToward(glm::vec3 from, glm::vec3 target);
  bool Tap(const std::string& path);
  void Steer(glm::vec3 worldDirection);

  engine::Runtime& m_runtime;
  AutoplayMode m_mode;
  Hide m_hide;
  int m_hook;
  engine::ObjectId m_round;  // the round being played; a new one starts afresh
  engine::Ref<engine::Joystick> m_joystick;  // the round's, found once
  std::vector<glm::vec3> m_road;  // the waypoints still to walk
  bool m_chose = false;
  bool m_releaseNext = false;
  double m_lastProgress = 0;
  float m_lastDistance = 1e9f;
  // Hunter rounds.
  engine::ObjectId m_hunterRound;
  engine::Ref<engine::Component> m_aimAt;  // the bot being turned to
  double m_aimSince = 0;
  std::vector<engine::ObjectId> m_unreachable;  // out of the view's reach this round
  bool m_hunterNext = false;
  double m_lobbySince = 0;  // when the lobby home was entered
};

}  // namespace app
