/*
 * Checks the state machine by the order of its callbacks. A Device records entries, exits,
 * transition events and actions as strings in one log, and a table of sequences fires a trigger at
 * a fresh Device and compares log and final state. Separate tests cover activation, changes to the
 * event's handlers during an event, and an action that throws, while a second table matches the
 * exact message of each misuse. The last fixture builds a larger game hierarchy and follows it
 * through a run of play. Throughout, a trigger fired from inside a transition's or trigger's
 * action waits until the current one is done.
 */
#include "engine/fsm/StateMachine.h"
#include "support/CaseName.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

// A small device: Off, and On { Menu, Game { Round, Over } }.
enum class S { Off, On, Menu, Game, Round, Over };
// The order must match the names in ToString below, which are looked up by the enumerator's value.
enum class T { PowerOn, PowerOff, Resume, ToMenu, Reset, Play, Finish, Poke, Say, Noise };

std::string_view ToString(S state) {
  static constexpr std::array<std::string_view, 6> names{"Off", "On", "Menu", "Game", "Round", "Over"};
  // Indexed by the enumerator's value, so a new state needs its name at the same position; at()
  // throws std::out_of_range for a value past the end.
  return names.at(static_cast<std::size_t>(state));
}
std::string_view ToString(T trigger) {
  static constexpr std::array<std::string_view, 10> names{"PowerOn", "PowerOff", "Resume", "ToMenu", "Reset",
                                                          "Play",    "Finish",   "Poke",   "Say",    "Noise"};
  return names.at(static_cast<std::size_t>(trigger));
}

// GoogleTest finds this by argument-dependent lookup and prints a state's name, not its raw bytes,
// when a comparison fails.
void PrintTo(S state, std::ostream* out) { *out << ToString(state); }

using Machine = engine::StateMachine<S, T>;

// Every state records its entry and exit, the event records each hop.
struct Device {
  // say is made from machine, so machine has to be the earlier of the two members.
  explicit Device(S start) : machine(start), say(machine.SetTriggerParameters<std::string>(T::Say)) {
    // The event fires between the exits and the entries, and once more for each initial transition
    // followed.
    machine.OnTransitioned([this](const Machine::Transition& t) {
      Log(std::string(ToString(t.Source)) + "->" + std::string(ToString(t.Destination)) +
          (t.IsReentry ? " again" : ""));
    });
    // Record adds the logging actions before anything chained here, so a state's "enter" line
    // comes ahead of what its own entry action logs.
    Record(S::Off).Permit(T::PowerOn, S::On).Permit(T::Resume, S::Menu);
    // These triggers are inherited by the substates unless a nearer state handles them. Game is
    // named as the initial target here although it becomes a substate of On only further down.
    Record(S::On)
        .InitialTransition(S::Game)
        .Permit(T::PowerOff, S::Off)
        .Permit(T::ToMenu, S::Menu)
        .PermitReentry(T::Reset)
        .OnEntry([this](const Machine::Transition& t) { Log("enter On by " + std::string(ToString(t.Trigger))); });
    // Menu handles neither Reset nor ToMenu itself, so both fall through to On: Reset re-enters On
    // as a whole, while ToMenu leads back into Menu.
    Record(S::Menu)
        .SubstateOf(S::On)
        .Permit(T::Play, S::Game)
        .Ignore(T::Noise)
        .InternalTransition(T::Poke,
                            [this] {
                              Log("poke");
                              // Both triggers are queued while this action runs, so the line
                              // logged after them still says Menu. Play is then handled first and
                              // leads to Round, where Reset finds Round's own re-entry.
                              machine.Fire(T::Play);
                              machine.Fire(T::Reset);
                              Log("poked in " + std::string(ToString(machine.State())));
                            })
        .InternalTransition(say, [this](const std::string& words) { Log("say " + words); });
    // Takes PowerOff away from On for everything inside Game: from Round it leads to Menu, and
    // from Menu it leads to Off.
    Record(S::Game).SubstateOf(S::On).InitialTransition(S::Round).Permit(T::PowerOff, S::Menu);
    // Reset is handled here before On can see it, so only Round is re-entered. Say carries a
    // string, but a plain Permit accepts it and ignores the argument.
    Record(S::Round).SubstateOf(S::Game).Permit(T::Finish, S::Over).PermitReentry(T::Reset).Permit(T::Say, S::Menu);
    // ToMenu is queued during entry, so the next line still finds the machine in Over; On's
    // inherited permit then takes it to Menu.
    Record(S::Over).SubstateOf(S::Game).OnEntry([this] {
      machine.Fire(T::ToMenu);
      Log("over, still in " + std::string(ToString(machine.State())));
    });
  }

  // Returns the configuration so that callers can go on chaining. The actions copy the name,
  // because the local string is gone by the time they run.
  Machine::StateConfiguration& Record(S state) {
    const std::string name(ToString(state));
    return machine.Configure(state)
        .OnEntry([this, name] { Log("enter " + name); })
        .OnExit([this, name](const Machine::Transition&) { Log("exit " + name); });
  }

  void Log(std::string line) { log.push_back(std::move(line)); }

  std::vector<std::string> log;
  // Declared before say, whose initialiser calls it; swapping the two would use the machine before
  // it is constructed.
  Machine machine;
  Machine::TriggerWithParameters<std::string> say;
};

// One row of the table: start in a state, fire, then compare the log and the end state. An empty
// error means that firing must not throw.
struct Sequence {
  const char* name;
  S start;
  std::function<void(Device&)> fire;
  std::vector<std::string> log;
  S end;
  std::string error;  // the expected message when firing throws
};

void PrintTo(const Sequence& sequence, std::ostream* out) { *out << sequence.name; }

std::function<void(Device&)> Fire(T trigger) {
  return [trigger](Device& device) { device.machine.Fire(trigger); };
}
// The typed trigger belongs to one Device, so it is taken from the device passed in when the row
// runs and not when the table is built.
std::function<void(Device&)> Say(std::string words) {
  return [words](Device& device) { device.machine.Fire(device.say, words); };
}

// Each expected log reads exits, event, entries, then the same again for what follows. Reset from
// Menu, for example, is handled by On: Menu and On are left, the event reads "On->On again", On is
// entered with both of its entry actions, and its initial transitions go on to Game and Round.
// ToMenu from Menu is also handled by On, but its target is Menu, so Menu alone is left and
// entered again.
const Sequence kSequences[] = {
    {"NestedInitialTransitionsRaiseTheEventPerHop",
     S::Off,
     Fire(T::PowerOn),
     {"exit Off", "Off->On", "enter On", "enter On by PowerOn", "On->Game", "enter Game", "Game->Round", "enter Round"},
     S::Round,
     ""},
    {"EntersSuperstatesOutermostFirst",
     S::Off,
     Fire(T::Resume),
     {"exit Off", "Off->Menu", "enter On", "enter On by Resume", "enter Menu"},
     S::Menu,
     ""},
    {"KeepsTheCommonSuperstate",
     S::Menu,
     Fire(T::Play),
     {"exit Menu", "Menu->Game", "enter Game", "Game->Round", "enter Round"},
     S::Round,
     ""},
    {"LeavesSuperstatesInnermostFirst",
     S::Menu,
     Fire(T::PowerOff),
     {"exit Menu", "exit On", "Menu->Off", "enter Off"},
     S::Off,
     ""},
    {"NearestHandlerWins",
     S::Round,
     Fire(T::PowerOff),
     {"exit Round", "exit Game", "Round->Menu", "enter Menu"},
     S::Menu,
     ""},
    {"PermitReentryOfTheCurrentState",
     S::Round,
     Fire(T::Reset),
     {"exit Round", "Round->Round again", "enter Round"},
     S::Round,
     ""},
    {"PermitReentryOfASuperstate",
     S::Menu,
     Fire(T::Reset),
     {"exit Menu", "exit On", "On->On again", "enter On", "enter On by Reset", "On->Game", "enter Game", "Game->Round",
      "enter Round"},
     S::Round,
     ""},
    {"InheritedPermitToTheCurrentStateReenters",
     S::Menu,
     Fire(T::ToMenu),
     {"exit Menu", "Menu->Menu again", "enter Menu"},
     S::Menu,
     ""},
    {"InternalActionQueuesTriggersInFiringOrder",
     S::Menu,
     Fire(T::Poke),
     {"poke", "poked in Menu", "exit Menu", "Menu->Game", "enter Game", "Game->Round", "enter Round", "exit Round",
      "Round->Round again", "enter Round"},
     S::Round,
     ""},
    {"EntryActionQueuesTriggers",
     S::Round,
     Fire(T::Finish),
     {"exit Round", "Round->Over", "enter Over", "over, still in Over", "exit Over", "exit Game", "Over->Menu",
      "enter Menu"},
     S::Menu,
     ""},
    {"ParameterisedInternalTransitionGetsItsArgument", S::Menu, Say("hello"), {"say hello"}, S::Menu, ""},
    {"ParameterisedTriggerThroughAPlainPermit",
     S::Round,
     Say("bye"),
     {"exit Round", "exit Game", "Round->Menu", "enter Menu"},
     S::Menu,
     ""},
    {"IgnoredTriggerDoesNothing", S::Menu, Fire(T::Noise), {}, S::Menu, ""},
    {"UnpermittedTriggerThrows",
     S::Menu,
     Fire(T::Finish),
     {},
     S::Menu,
     "No valid leaving transitions are permitted from state 'Menu' for trigger 'Finish'."},
};

class StateMachineSequence : public ::testing::TestWithParam<Sequence> {};

TEST_P(StateMachineSequence, RunsCallbacksInOrder) {
  const Sequence& sequence = GetParam();
  // A new device per row, so no log lines or queued triggers carry over from another sequence.
  Device device(sequence.start);
  if (sequence.error.empty()) {
    sequence.fire(device);
  } else {
    // Compares the whole message; the type is matched as std::logic_error, which also accepts
    // classes derived from it.
    EXPECT_THAT([&] { sequence.fire(device); }, ThrowsMessage<std::logic_error>(StrEq(sequence.error)));
  }
  // Checked after a throw as well: an unpermitted trigger must run no action and leave the state
  // as it was.
  EXPECT_EQ(device.log, sequence.log);
  EXPECT_EQ(device.machine.State(), sequence.end);
}

INSTANTIATE_TEST_SUITE_P(Sequences, StateMachineSequence, ::testing::ValuesIn(kSequences), test::CaseName());

// Starting in Round, activation goes down the chain On, Game, Round without any transition being
// fired.
TEST(StateMachineActivation, RunsOutermostFirstAndHandlesItsTriggersAtOnce) {
  Machine machine(S::Round);
  std::vector<std::string> log;
  machine.Configure(S::On).Permit(T::ToMenu, S::Menu).OnActivate([&] { log.push_back("On"); });
  machine.Configure(S::Game).SubstateOf(S::On).OnActivate([&] { log.push_back("Game"); });
  machine.Configure(S::Round).SubstateOf(S::Game).OnActivate([&] {
    log.push_back("Round");
    // No trigger is being handled during activation, so this one is not queued: the machine is
    // already in Menu when Fire returns. On's permit is what applies, as Round and Game have none.
    machine.Fire(T::ToMenu);
    log.push_back("then " + std::string(ToString(machine.State())));
  });
  machine.Configure(S::Menu).SubstateOf(S::On).OnActivate([&] { log.push_back("Menu"); });

  machine.Activate();

  // "Menu" is missing because entering a state by a transition does not run its activation action.
  EXPECT_EQ(log, (std::vector<std::string>{"On", "Game", "Round", "then Menu"}));
}

TEST(StateMachineEvents, HandlersRemovedDuringAnEventAreSkippedAndAddedOnesWaitForTheNext) {
  Machine machine(S::Off);
  machine.Configure(S::Off).Permit(T::PowerOn, S::On);
  machine.Configure(S::On).Permit(T::PowerOff, S::Off);
  std::vector<std::string> log;
  // Declared ahead of the handlers, which capture the tokens by reference and read them only when
  // the event fires, after both have been assigned.
  Machine::HandlerToken first{};
  Machine::HandlerToken second{};
  first = machine.OnTransitioned([&](const Machine::Transition&) {
    log.push_back("first");
    // The handler goes on using its captures after removing itself, so the machine has to keep the
    // callable alive until it returns.
    machine.RemoveOnTransitioned(first);
    machine.RemoveOnTransitioned(second);
    // Added while the event is being raised, so it is first called for the next transition.
    machine.OnTransitioned([&](const Machine::Transition&) { log.push_back("added"); });
  });
  second = machine.OnTransitioned([&](const Machine::Transition&) { log.push_back("second"); });

  machine.Fire(T::PowerOn);
  // By now the first two handlers are gone, and only the added one logs.
  machine.Fire(T::PowerOff);

  EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}

TEST(StateMachineFailure, AThrowingActionDropsTheQueueAndLeavesTheMachineUsable) {
  Machine machine(S::Menu);
  bool overEntered = false;
  machine.Configure(S::Menu).Permit(T::Play, S::Game);
  machine.Configure(S::Game).Permit(T::Finish, S::Over).Permit(T::ToMenu, S::Menu).OnEntry([&] {
    // Queued behind the entry that is still running, and then dropped when that entry throws.
    machine.Fire(T::Finish);
    throw std::runtime_error("the round failed to load");
  });
  machine.Configure(S::Over).OnEntry([&] { overEntered = true; });

  EXPECT_THROW(machine.Fire(T::Play), std::runtime_error);
  // The state had already changed when the entry action ran, and the exception does not roll it
  // back.
  EXPECT_EQ(machine.State(), S::Game);

  // A leftover Finish would take the machine through Over; the flag checked below shows that it
  // was discarded.
  machine.Fire(T::ToMenu);
  EXPECT_EQ(machine.State(), S::Menu);
  EXPECT_FALSE(overEntered);
}

// One row of misuse: the function gets a new machine in state Off and must throw exactly this
// message.
struct Fault {
  const char* name;
  std::function<void(Machine&)> misuse;
  std::string message;
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

// Most rows fail while configuring; some need a trigger to be fired before the mistake shows. The
// messages are compared in full, so rewording one in the engine means changing its row here.
const Fault kFaults[] = {
    {"PermitToItself", [](Machine& m) { m.Configure(S::Menu).Permit(T::Play, S::Menu); },
     "Permit() of trigger 'Play' in state 'Menu' requires a destination other than the state itself; use Ignore(), "
     "InternalTransition() or PermitReentry() instead."},
    {"SubstateOfItself", [](Machine& m) { m.Configure(S::Menu).SubstateOf(S::Menu); },
     "Making 'Menu' a substate of 'Menu' creates a cyclic configuration."},
    {"CyclicHierarchy",
     [](Machine& m) {
       m.Configure(S::Round).SubstateOf(S::Game);
       m.Configure(S::Game).SubstateOf(S::On);
       // The first two links put Round inside Game inside On; this third one would close the ring
       // and is the one that is refused.
       m.Configure(S::On).SubstateOf(S::Round);
     },
     "Making 'On' a substate of 'Round' creates a cyclic configuration."},
    {"SecondSuperstate", [](Machine& m) { m.Configure(S::Menu).SubstateOf(S::On).SubstateOf(S::Game); },
     "State 'Menu' is already a substate of 'On'."},
    {"TriggerHandledTwice", [](Machine& m) { m.Configure(S::Menu).Permit(T::Play, S::Game).Ignore(T::Play); },
     "State 'Menu' already handles trigger 'Play'."},
    {"InitialTransitionToItself", [](Machine& m) { m.Configure(S::On).InitialTransition(S::On); },
     "State 'On' cannot be its own initial transition target."},
    {"SecondInitialTransition",
     [](Machine& m) { m.Configure(S::On).InitialTransition(S::Menu).InitialTransition(S::Game); },
     "State 'On' already has an initial transition (to 'Menu')."},
    {"InitialTransitionBeyondADirectSubstate",
     [](Machine& m) {
       m.Configure(S::Off).Permit(T::PowerOn, S::On);
       // Not refused here, since a target may be named before the hierarchy is set up, as Device
       // does with On and Game.
       m.Configure(S::On).InitialTransition(S::Round);
       m.Configure(S::Game).SubstateOf(S::On);
       m.Configure(S::Round).SubstateOf(S::Game);
       // Entering On would need its initial transition, but Round's direct superstate is Game, so
       // the hop from On is rejected.
       m.Fire(T::PowerOn);
     },
     "The target 'Round' of the initial transition of state 'On' is not a direct substate of it."},
    {"EmptyAction", [](Machine& m) { m.Configure(S::Menu).OnEntry(std::function<void()>()); },
     "OnEntry() of state 'Menu' was given an empty action."},
    {"ConfigureWhileFiring",
     [](Machine& m) {
       // The exit action runs in the middle of handling PowerOn, when the configuration is locked.
       m.Configure(S::Off).Permit(T::PowerOn, S::On).OnExit([&m] { m.Configure(S::On); });
       m.Fire(T::PowerOn);
     },
     "State 'On' cannot be configured while the machine handles a trigger."},
    {"ParametersConfiguredTwice",
     [](Machine& m) {
       m.SetTriggerParameters<std::string>(T::Say);
       // Refused for being the second declaration, whatever type it asks for.
       m.SetTriggerParameters<int>(T::Say);
     },
     "Parameters for the trigger 'Say' have already been configured."},
    {"ParameterisedTriggerFiredWithoutItsArgument",
     [](Machine& m) {
       m.SetTriggerParameters<std::string>(T::Say);
       m.Fire(T::Say);
     },
     "Trigger 'Say' takes an argument; fire it with one."},
    {"StringArgumentForAPlainTrigger", [](Machine& m) { m.FireWithStringArg(T::Play, "Game"); },
     "Trigger 'Play' takes no argument."},
    {"StringArgumentForAnotherParameterType",
     [](Machine& m) {
       m.SetTriggerParameters<int>(T::Say);
       // The string is not converted: "3" does not become an int, and the type mismatch is
       // reported.
       m.FireWithStringArg(T::Say, "3");
     },
     "Trigger 'Say' takes an argument of another type than the one given."},
};

class StateMachineFault : public ::testing::TestWithParam<Fault> {};

TEST_P(StateMachineFault, ThrowsAPreciseError) {
  Machine machine(S::Off);
  EXPECT_THAT([&] { GetParam().misuse(machine); }, ThrowsMessage<engine::StateMachineError>(StrEq(GetParam().message)));
}

INSTANTIATE_TEST_SUITE_P(Faults, StateMachineFault, ::testing::ValuesIn(kFaults), test::CaseName());

// The game's own hierarchy, as its game manager configures it (the states that matter here).
enum class GameState { Init, Lobby, LobbyHome, Shopping, Playing, PlayingHunter, PlayingRunner, End, Won, Lost };
// As with the device's enums, the order has to match the names in ToString.
enum class GameTrigger { InitToLobby, BackToLobbyHome, GoShopping, PlayRunner, PlayHunter, Win, Lose, LoadGameRound };

std::string_view ToString(GameState state) {
  static constexpr std::array<std::string_view, 10> names{
      "Init", "Lobby", "LobbyHome", "Shopping", "Playing", "PlayingHunter", "PlayingRunner", "End", "Won", "Lost"};
  return names.at(static_cast<std::size_t>(state));
}
std::string_view ToString(GameTrigger trigger) {
  static constexpr std::array<std::string_view, 8> names{
      "InitToLobby", "BackToLobbyHome", "GoShopping", "PlayRunner", "PlayHunter", "Win", "Lose", "LoadGameRound"};
  return names.at(static_cast<std::size_t>(trigger));
}

void PrintTo(GameState state, std::ostream* out) { *out << ToString(state); }

// Every test starts from a configured machine in Init that has not been activated. Actions go into
// log and transitions into hops, so the two can be checked apart.
class GameStateMachine : public ::testing::Test {
 protected:
  using GameMachine = engine::StateMachine<GameState, GameTrigger>;
  using enum GameState;
  using enum GameTrigger;
  using Hop = std::pair<GameState, GameState>;

  GameStateMachine() {
    machine.OnTransitioned([this](const GameMachine::Transition& t) { hops.emplace_back(t.Source, t.Destination); });
    machine.Configure(Init).Permit(InitToLobby, Lobby).OnActivate([this] { log.push_back("activate Init"); });
    // The substates are attached first and LobbyHome is configured again below; repeated calls add
    // to the same state.
    machine.Configure(LobbyHome).SubstateOf(Lobby);
    machine.Configure(Shopping).SubstateOf(Lobby);
    machine.Configure(Lobby).InitialTransition(LobbyHome).OnEntry([this] { log.push_back("enter Lobby"); });
    // Loading a round is an internal transition: it leaves LobbyHome in place, and the trigger
    // that LoadRound queues does the actual move.
    machine.Configure(LobbyHome)
        .Permit(GoShopping, Shopping)
        .Permit(PlayRunner, PlayingRunner)
        .Permit(PlayHunter, PlayingHunter)
        .InternalTransition(loadGameRound, [this](const std::string& round) { LoadRound(round); });
    machine.Configure(Shopping).Permit(BackToLobbyHome, LobbyHome);
    // Shared by both kinds of play unless they handle the trigger themselves. Going back targets
    // Lobby, whose initial transition then leads on to LobbyHome.
    machine.Configure(Playing)
        .Permit(BackToLobbyHome, Lobby)
        .Permit(PlayRunner, PlayingRunner)
        .Permit(PlayHunter, PlayingHunter);
    machine.Configure(Won).SubstateOf(End).Permit(BackToLobbyHome, Lobby);
    machine.Configure(Lost).SubstateOf(End).Permit(BackToLobbyHome, Lobby);
    // Handles LoadGameRound, which PlayingHunter and Playing do not; a round can therefore be
    // loaded from here but not while hunting.
    machine.Configure(PlayingRunner)
        .SubstateOf(Playing)
        .Permit(PlayHunter, PlayingHunter)
        .Permit(Win, Won)
        .Permit(Lose, Lost)
        .InternalTransition(loadGameRound, [this](const std::string& round) { LoadRound(round); })
        .OnEntry([this] { log.push_back("enter PlayingRunner"); })
        .OnExit([this] { log.push_back("exit PlayingRunner"); });
    machine.Configure(PlayingHunter)
        .SubstateOf(Playing)
        .Permit(Win, Won)
        .Permit(Lose, Lost)
        .OnEntry([this] { log.push_back("enter PlayingHunter"); })
        .OnExit([this] { log.push_back("exit PlayingHunter"); });
  }

  // Like the game's round loading: the trigger it fires waits until this action has returned.
  void LoadRound(const std::string& round) {
    // Any name other than "HunterGame" starts a runner round, so "Game" fires PlayRunner.
    machine.Fire(round == "HunterGame" ? PlayHunter : PlayRunner);
    log.push_back("loading " + round + " in " + std::string(ToString(machine.State())));
  }

  // Returns what was recorded since the last call.
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }
  std::vector<Hop> TakeHops() { return std::exchange(hops, {}); }

  GameMachine machine{Init};
  // Initialised from machine and used by the constructor body, so it must stay below machine.
  GameMachine::TriggerWithParameters<std::string> loadGameRound =
      machine.SetTriggerParameters<std::string>(LoadGameRound);
  std::vector<std::string> log;
  std::vector<Hop> hops;
};

TEST_F(GameStateMachine, StartsInInitAndSettlesInLobbyHome) {
  EXPECT_EQ(machine.State(), Init);
  // Runs Init's activation action without a transition, which is why no hop is recorded.
  machine.Activate();
  EXPECT_EQ(TakeLog(), std::vector<std::string>{"activate Init"});
  EXPECT_TRUE(hops.empty());

  machine.Fire(InitToLobby);

  EXPECT_EQ(machine.State(), LobbyHome);
  EXPECT_TRUE(machine.IsInState(Lobby));
  EXPECT_FALSE(machine.IsInState(Playing));
  // One trigger gives two hops, the permitted one into Lobby and the initial transition to
  // LobbyHome.
  EXPECT_EQ(TakeHops(), (std::vector<Hop>{{Init, Lobby}, {Lobby, LobbyHome}}));
  EXPECT_EQ(TakeLog(), std::vector<std::string>{"enter Lobby"});
}

TEST_F(GameStateMachine, RunOfPlay) {
  // Sets the scene; the two calls after it throw away what getting to LobbyHome recorded.
  machine.Fire(InitToLobby);
  TakeLog();
  TakeHops();

  machine.Fire(loadGameRound, "Game");
  EXPECT_EQ(machine.State(), PlayingRunner);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"loading Game in LobbyHome", "enter PlayingRunner"}));
  // The internal transition raises no event of its own, so the queued PlayRunner accounts for the
  // single hop.
  EXPECT_EQ(TakeHops(), (std::vector<Hop>{{LobbyHome, PlayingRunner}}));

  // The automation interface fires by name, with the round as a string.
  ASSERT_TRUE(machine.HasTriggerParameters(LoadGameRound));
  machine.FireWithStringArg(LoadGameRound, "HunterGame");
  EXPECT_EQ(machine.State(), PlayingHunter);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"loading HunterGame in PlayingRunner", "exit PlayingRunner",
                                                 "enter PlayingHunter"}));
  EXPECT_EQ(TakeHops(), (std::vector<Hop>{{PlayingRunner, PlayingHunter}}));

  // Neither PlayingHunter nor its superstate Playing handles the trigger, so CanFire says no and
  // firing it throws.
  EXPECT_FALSE(machine.CanFire(LoadGameRound));
  EXPECT_THAT(
      [&] { machine.Fire(loadGameRound, "Game"); },
      ThrowsMessage<std::logic_error>(
          StrEq("No valid leaving transitions are permitted from state 'PlayingHunter' for trigger 'LoadGameRound'.")));

  machine.Fire(PlayHunter);  // inherited from Playing, into the very state it is in
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"exit PlayingHunter", "enter PlayingHunter"}));
  EXPECT_EQ(TakeHops(), (std::vector<Hop>{{PlayingHunter, PlayingHunter}}));

  machine.Fire(Win);
  EXPECT_TRUE(machine.IsInState(End));
  machine.Fire(BackToLobbyHome);
  EXPECT_EQ(machine.State(), LobbyHome);
  // Going back from Won passes through Lobby, so three hops follow from two triggers.
  EXPECT_EQ(TakeHops(), (std::vector<Hop>{{PlayingHunter, Won}, {Won, Lobby}, {Lobby, LobbyHome}}));
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"exit PlayingHunter", "enter Lobby"}));
}

}  // namespace
