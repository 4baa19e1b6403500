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
//
// The modes it plays are the rows of Modes(): a mode joins with its lobby
// button, its result panels' buttons and the code that plays its round. It
// plays the modes of its rotation in turn (by default every mode it knows),
// one round each, and writes "AUTOPLAY: took N coins" when it takes a win
// panel's plain reward, N being the amount the button showed.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Runtime.h"
#include "engine/ui/Joystick.h"
#include "sdk/game/GameState.h"

namespace app {

struct AutoplayMode {
  std::string_view name;         // as the protocol names it: "runner"
  sdk::GameState playing;        // the game state while its round runs
  std::string_view lobbyButton;  // the lobby's play button of the mode
  std::string_view noThanks;     // the win panel's text that declines a reward card
  std::string_view plainReward;  // the win panel's plain reward button
  std::string_view home;         // the lose panel's home button
};

class Autoplay {
 public:
  // Every mode the built-in player can play, in the order it plays them.
  static std::span<const AutoplayMode> Modes();
  // nullptr when it cannot play a mode of that name.
  static const AutoplayMode* FindMode(std::string_view name);

  // Plays the given modes in turn (each one of Modes()).
  Autoplay(engine::Runtime& runtime, std::vector<const AutoplayMode*> rotation);
  ~Autoplay();
  Autoplay(const Autoplay&) = delete;
  Autoplay& operator=(const Autoplay&) = delete;

 private:
  void Step();
  void PlayRunnerRound();
  void TakePlainReward(const AutoplayMode& mode);
  const AutoplayMode* PlayingMode(sdk::GameState state) const;
  bool Tap(std::string_view path);
  void Steer(glm::vec3 worldDirection);

  engine::Runtime& m_runtime;
  int m_hook;
  std::vector<const AutoplayMode*> m_rotation;
  std::size_t m_turn = 0;        // the mode whose play button the lobby presses
  bool m_pressedPlay = false;    // a round of m_turn's mode was asked for
  const AutoplayMode* m_played = nullptr;  // the mode of the last round seen running
  bool m_tookReward = false;     // on this win panel
  engine::ObjectId m_round;  // the round being played; a new one starts afresh
  engine::Ref<engine::Joystick> m_joystick;  // the round's, found once
  std::vector<glm::vec3> m_road;  // the waypoints still to walk
  bool m_chose = false;
  bool m_releaseNext = false;
  double m_lastProgress = 0;
  float m_lastDistance = 1e9f;
};

}  // namespace app
