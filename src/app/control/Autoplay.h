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
// yellow and lets go of the stick at red.
//
// The modes it plays are the rows of Modes(): a mode joins with its lobby
// button, its result panels' buttons and the code that plays its round. It
// plays the modes of its rotation in turn, one round each (a hunter round
// only once the lobby offers it and a rewarded video is ready to pay for it,
// while the rotation has another mode to play instead), and writes
// "AUTOPLAY: took N coins" when it takes a win panel's plain reward, N being
// the amount the button showed.
#include <optional>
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
  std::string_view home;         // the lose panel's home button (none: the mode is never lost)
};

class Autoplay {
 public:
  enum class Hide { BestFree, Perfect, Zero };
  // The name the protocol gives a hide ("best", "perfect", "zero"), or nothing.
  static std::optional<Hide> HideNamed(const std::string& name);

  // Every mode the built-in player can play.
  static std::span<const AutoplayMode> Modes();
  // nullptr when it cannot play a mode of that name.
  static const AutoplayMode* FindMode(std::string_view name);
  // What it plays when not told: runner rounds, and a hunter round every other
  // round once the lobby offers one and a rewarded video can pay for it.
  static std::vector<const AutoplayMode*> DefaultRotation();

  // Plays the given modes in turn (each one of Modes(); at least one).
  Autoplay(engine::Runtime& runtime, std::vector<const AutoplayMode*> rotation, Hide hide = Hide::BestFree);
  const std::vector<const AutoplayMode*>& rotation() const { return m_rotation; }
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
  void TakePlainReward(const AutoplayMode& mode);
  const AutoplayMode* PlayingMode(sdk::GameState state) const;
  bool Tap(std::string_view path);
  void Steer(glm::vec3 worldDirection);

  engine::Runtime& m_runtime;
  std::vector<const AutoplayMode*> m_rotation;
  Hide m_hide;
  int m_hook;
  std::size_t m_turn = 0;                    // the mode whose play button the lobby presses
  bool m_pressedPlay = false;                // a round of m_turn's mode was asked for
  const AutoplayMode* m_played = nullptr;    // the mode of the last round seen running
  bool m_tookReward = false;                 // on this win panel
  engine::ObjectId m_round;                  // the round being played; a new one starts afresh
  engine::Ref<engine::Joystick> m_joystick;  // the round's, found once
  std::vector<glm::vec3> m_road;             // the waypoints still to walk
  bool m_chose = false;
  bool m_releaseNext = false;
  double m_lastProgress = 0;
  float m_lastDistance = 1e9f;
  // Hunter rounds.
  engine::ObjectId m_hunterRound;
  engine::Ref<engine::Component> m_aimAt;  // the bot being turned to
  double m_aimSince = 0;
  std::vector<engine::ObjectId> m_unreachable;  // out of the view's reach this round
  double m_lobbySince = 0;                      // when the lobby home was entered
};

}  // namespace app
