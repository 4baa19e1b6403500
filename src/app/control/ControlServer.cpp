/*
 * Drives a running game with JSON commands: HandleLine parses a line, Execute looks up its "cmd"
 * in a table of member functions, and the handler's answer says in "ok" whether it worked. A
 * handler turns a command down by throwing Refusal, which Execute makes into a failed answer.
 * Advance, Frames and Wait share RunFrames, which stops at the first frame that reports errors.
 * Joystick, Focus and Action merely queue their effect for the Input phase of the next frame, so a
 * command that runs frames must follow them, whereas taps and pointer moves reach the UI at once.
 * Expect sends another command back through Execute and compares one value of its answer.
 */
#include "app/control/ControlServer.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "app/control/ObjectPath.h"
#include "app/control/StateSnapshot.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIInput.h"
#include "game/manager/GameManager.h"
#include "game/utils/Functions.h"
#include "sdk/ads/HouseAdNetwork.h"
#include "sdk/analytics/AnalyticsEventStore.h"
#include "services/audio/AudioManager.h"
#include "services/constants/Constants.h"
#include "services/firebase/NetworkReachability.h"

namespace app {
namespace {

using Json = ControlServer::Json;

// A command that cannot be carried out: answered "ok": false, nothing changed.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The JSON library reads a braced list of string-and-value pairs as an object, so this gives
// {"ok": false, "error": ...}. Wait and RunFrames add further fields to it.
Json Fail(const std::string& error) { return Json{{"ok", false}, {"error", error}}; }

// One command runs at most an hour of game time, so that every command answers.
constexpr double kMaxSeconds = 3600;
// The same hour counted at 60 frames a second, the rate FramesIn uses: 216000 frames. Change it
// together with kMaxSeconds and that rate.
constexpr long kMaxFrames = 3600 * 60;
// How deep expect may nest expect, and how deep a line's arrays and objects may nest.
constexpr int kMaxExpectDepth = 16;
// SameValue and the library's dump recurse once per level, so this also bounds how deep their
// calls go on parsed input.
constexpr int kMaxJsonDepth = 64;

// The frames in `seconds` of game time, refused beyond kMaxSeconds.
long FramesIn(double seconds, const char* field) {
  // Written as a negated >= so that a NaN, for which every comparison is false, is refused as
  // well.
  if (!(seconds >= 0) || seconds > kMaxSeconds)
    throw Refusal(std::string("\"") + field + "\" must be between 0 and " + std::to_string(int(kMaxSeconds)) +
                  " seconds");
  // Rounds to the nearest frame: 0.5 s is 30 frames, 0.01 s (0.6) is 1, and 0.005 s (0.3) is none
  // at all.
  return std::lround(seconds * 60);
}

// Text from outside that goes into an answer: bytes that are not printable ASCII
// become '?', so the answer stays valid JSON whatever the line held.
std::string Printable(std::string text) {
  // Works byte by byte, so a UTF-8 character of two bytes turns into two question marks.
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
  return text;
}

// Returns a reference into the command, good for as long as the command lives. A field that is
// present but null counts as present, and is left to the typed readers below to refuse.
const Json& Field(const Json& command, const char* name) {
  const auto it = command.find(name);
  if (it == command.end()) throw Refusal(std::string("missing field \"") + name + "\"");
  return *it;
}

std::string StringField(const Json& command, const char* name) {
  const Json& value = Field(command, name);
  if (!value.is_string()) throw Refusal(std::string("field \"") + name + "\" must be a string");
  return value.get<std::string>();
}

// Takes whole numbers and fractions alike, so 1 and 1.0 read the same; a number written as a
// string is refused.
double NumberField(const Json& command, const char* name) {
  const Json& value = Field(command, name);
  if (!value.is_number()) throw Refusal(std::string("field \"") + name + "\" must be a number");
  return value.get<double>();
}

// Nothing is converted: 0, 1 and "true" are refused like any other value that is not a JSON
// boolean.
bool BoolField(const Json& command, const char* name) {
  const Json& value = Field(command, name);
  if (!value.is_boolean()) throw Refusal(std::string("field \"") + name + "\" must be true or false");
  return value.get<bool>();
}

// Passes the lookup's own reason on as the refusal, so callers get an object and need no null
// test. They should use it within the command, as the game may drop the object in a later frame.
engine::GameObject& Resolve(const std::string& path) {
  const PathLookup lookup = FindByPath(path);
  if (!lookup.object) throw Refusal(lookup.error);
  return *lookup.object;
}

// A button's label: the text on its object or, failing that, its first text below.
std::string LabelOf(const engine::GameObject& object) {
  if (auto* text = object.GetComponentInChildren<engine::Text>(true)) return text->text();
  // A button without text gets an empty label, so each entry in the answer of Buttons has its
  // "text" field.
  return {};
}

// An ad on screen covers everything but its own close button: its overlay takes the touches.
bool Covered(const engine::Component& widget) {
  return engine::Runtime::Current().Subsystem<engine::UIInput>().IsCovered(widget);
}

// The button a tap, press or release is for, checked as a finger would find it.
engine::Button& TappableButton(const std::string& path) {
  // The first check that fails names the reason in the answer, so the order runs from the object
  // itself to what lies over it.
  engine::GameObject& object = Resolve(path);
  if (!object.activeInHierarchy()) throw Refusal("\"" + path + "\" is not active");
  auto* button = object.GetComponent<engine::Button>();
  if (!button) throw Refusal("\"" + path + "\" has no button");
  if (!button->interactable()) throw Refusal("the button \"" + path + "\" is not interactable");
  // CenterOf relies on this check: it uses the RectTransform without testing it.
  if (!object.GetComponent<engine::RectTransform>()) throw Refusal("the button \"" + path + "\" is not on a canvas");
  if (Covered(*button)) throw Refusal("the button \"" + path + "\" is covered");
  return *button;
}

// For buttons that came through TappableButton, which has made sure there is a RectTransform to
// ask.
glm::vec2 CenterOf(const engine::Button& button) {
  return button.GetComponent<engine::RectTransform>()->canvasCenter();
}

// Reads a dotted path ("a.b.0.c") in an answer; nullptr when it leads nowhere.
const Json* Dig(const Json& answer, const std::string& path) {
  // Takes one key per turn. For "buttons.0.text" it finds "buttons" in the object, takes element 0
  // of that array, then finds "text" in that element. An empty path skips the loop and yields the
  // whole answer. The pointer returned leads into the answer, which must outlive it.
  const Json* at = &answer;
  std::size_t start = 0;
  while (start <= path.size() && !path.empty()) {
    const auto dot = path.find('.', start);
    const std::string key = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (at->is_array()) {
      char* end = nullptr;
      const long index = std::strtol(key.c_str(), &end, 10);
      // An empty key needs its own test, since strtol reads it as 0 and stops at the terminator as
      // if it had succeeded. The test on end refuses keys such as "1x"; an index too large for a
      // long is clamped to the largest long and fails the size check.
      if (key.empty() || *end != '\0' || index < 0 || static_cast<std::size_t>(index) >= at->size()) return nullptr;
      at = &(*at)[static_cast<std::size_t>(index)];
    } else if (at->is_object()) {
      const auto it = at->find(key);
      if (it == at->end()) return nullptr;
      at = &*it;
    } else {
      // A number, string, boolean or null has nothing below it, yet the path goes on.
      return nullptr;
    }
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return at;
}

bool SameValue(const Json& a, const Json& b) {
  if (a.is_number() && b.is_number()) return std::abs(a.get<double>() - b.get<double>()) <= 1e-6;
  if (a.is_array() && b.is_array()) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!SameValue(a[i], b[i])) return false;
    return true;
  }
  return a == b;
}

}  // namespace

// The hook installed here keeps a pointer to this server, so the server must stay where it is in
// memory for as long as the runtime can call the hook.
ControlServer::ControlServer(GameApp& app) : m_app(app) {
  // Execute finds handlers here by the "cmd" string, so a new command needs an entry as well as
  // its method.
  m_handlers = {{"advance", &ControlServer::Advance},
                {"frames", &ControlServer::Frames},
                {"wait", &ControlServer::Wait},
                {"state", &ControlServer::State},
                {"find", &ControlServer::Find},
                {"buttons", &ControlServer::Buttons},
                {"tap", &ControlServer::Tap},
                {"press", &ControlServer::Press},
                {"release", &ControlServer::Release},
                {"pointer", &ControlServer::Pointer},
                {"joystick", &ControlServer::Joystick},
                {"focus", &ControlServer::Focus},
                {"action", &ControlServer::Action},
                {"network", &ControlServer::Network},
                {"fire", &ControlServer::Fire},
                {"prefs", &ControlServer::Prefs},
                {"log", &ControlServer::Log},
                {"ads", &ControlServer::Ads},
                {"analytics", &ControlServer::Analytics},
                {"expect", &ControlServer::Expect},
                {"restart", &ControlServer::Restart},
                {"quit", &ControlServer::Quit},
                {"screenshot", &ControlServer::Screenshot},
                {"audio", &ControlServer::Audio},
                {"autoplay", &ControlServer::AutoplayCommand},
                {"seed", &ControlServer::Seed}};
  InstallInputHook();
}

void ControlServer::InstallInputHook() {
  m_app.runtime().AddHook(engine::FramePhase::Input, [this] {
    // Empties the queue before running it. An input that queues another one thus adds to a fresh
    // list for the next frame, rather than to the vector being walked.
    auto inputs = std::exchange(m_pendingInputs, {});
    for (auto& input : inputs) input();
  });
}

// Inputs run in the order they were queued, all in the Input phase of the same frame. What they
// capture must outlive the command, hence values instead of references to its JSON.
void ControlServer::Queue(std::function<void()> input) { m_pendingInputs.push_back(std::move(input)); }

Json ControlServer::HandleLine(const std::string& line) {
  Json command;
  // The parser calls this as it goes, so throwing here stops it before it builds the rest of a
  // deeply nested line. Returning true keeps the value just read.
  const auto bounded = [](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxJsonDepth) throw Refusal("the line nests deeper than " + std::to_string(kMaxJsonDepth));
    return true;
  };
  try {
    command = Json::parse(line, bounded);
  } catch (const Refusal& e) {
    // Refusal does not derive from the library's exception type, and Execute is not running yet to
    // catch it, so it needs a handler of its own.
    return Fail(e.what());
  } catch (const Json::exception& e) {  // a parse error, or a number no double holds
    // The parser's message can quote the bytes it stumbled on, so it is cleaned before it goes
    // into the answer.
    return Fail("the line is not JSON: " + Printable(e.what()));
  }
  return Execute(command);
}

// The indent of -1 puts the answer on one line, with line breaks inside strings escaped. Invalid
// UTF-8, which a name or log text from the game might hold, is replaced instead of making dump
// throw.
std::string ControlServer::Dump(const Json& answer) {
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json ControlServer::Execute(const Json& command) {
  if (!command.is_object()) return Fail("a command is a JSON object");
  // Checked before the count goes up. A command straight from a line starts at 0, so 15 expects
  // around a plain command reach level 16 and run, while a sixteenth expect makes the innermost
  // command fail here.
  if (m_depth == kMaxExpectDepth) return Fail("expect nests at most " + std::to_string(kMaxExpectDepth) + " deep");
  // Prefix ++ yields m_depth itself, so the reference is bound to the member and the destructor
  // lowers the real count, on a plain return as much as on an exception.
  struct Nesting {  // one level deeper until the command ends, however it ends
    int& depth;
    ~Nesting() { --depth; }
  } nesting{++m_depth};
  try {
    const std::string name = StringField(command, "cmd");
    const auto handler = m_handlers.find(name);
    if (handler == m_handlers.end()) return Fail("unknown command \"" + name + "\"");
    return (this->*handler->second)(command);
  } catch (const Refusal& e) {
    // Must come before std::exception, its base class. A refusal is an ordinary answer and is not
    // logged.
    return Fail(e.what());
  } catch (const std::exception& e) {
    // Anything else comes from the game, the engine or a library, so it goes to the log besides
    // being answered.
    engine::Log::Error(std::string("control command failed: ") + e.what());
    return Fail(e.what());
  }
}

// The plain success answer of commands that move the game along: it tells where the clock stands
// now.
Json ControlServer::Clock() const { return Json{{"ok", true}, {"time", m_app.time()}, {"frame", m_app.frame()}}; }

// Runs up to n frames, testing `until` after each one. With n at 0 no frame runs and neither
// errors nor the condition are looked at. An answer cut short by errors carries the first of them,
// with the time and frame at which the run stopped.
Json ControlServer::RunFrames(long n, const std::function<bool()>& until) {
  for (long i = 0; i < n; ++i) {
    m_app.RunFrame();
    const auto errors = m_app.runtime().TakeErrors();
    if (!errors.empty()) {
      Json answer = Fail(errors.front());
      answer["time"] = m_app.time();
      answer["frame"] = m_app.frame();
      return answer;
    }
    // An empty function converts to false, so callers without a condition run the full count.
    if (until && until()) break;
  }
  return Clock();
}

// An advance of 1.5 seconds runs 90 frames, fewer if one reports errors.
Json ControlServer::Advance(const Json& command) {
  return RunFrames(FramesIn(NumberField(command, "seconds"), "seconds"));
}

Json ControlServer::Frames(const Json& command) {
  const Json& count = Field(command, "count");
  // The parser stores whole numbers as unsigned when they have no minus sign and as signed when
  // they do. Each is compared in its own type: read as signed, a huge count could turn negative. A
  // count of 3.0 is a fraction to the parser and is refused.
  if (!count.is_number_integer() ||
      (count.is_number_unsigned() ? count.get<uint64_t>() > kMaxFrames
                                  : count.get<int64_t>() < 0 || count.get<int64_t>() > kMaxFrames))
    throw Refusal("\"count\" must be a whole number between 0 and " + std::to_string(kMaxFrames));
  return RunFrames(count.get<long>());
}

// Picks two closures by the kind of condition: `holds` is tested after each frame, and `observe`
// tells, on a timeout, what was there instead. The limit is counted in game time, not real time.
Json ControlServer::Wait(const Json& command) {
  const Json& condition = Field(command, "for");
  const double timeout = NumberField(command, "timeout");
  const long frames = FramesIn(timeout, "timeout");
  if (!condition.is_object() || condition.size() != 1) throw Refusal("\"for\" must be one condition object");
  const std::string kind = condition.begin().key();
  if (!condition.begin()->is_string()) throw Refusal("the condition's value must be a string");
  const std::string value = condition.begin()->get<std::string>();
  // Taken before any frame runs, so a line logged by an earlier command does not satisfy a "log"
  // condition.
  const uint64_t logStart = engine::Log::Count();

  std::function<Json()> observe;
  std::function<bool()> holds;
  if (kind == "game") {
    const auto state = sdk::GameStateFromString(value);
    // A misspelt state is refused at once instead of running to the timeout.
    if (!state) throw Refusal("no game state is named \"" + value + "\"");
    observe = [] { return GameStateName(); };
    holds = [state] {
      // Asked for anew at each test, since the manager may come into being while the frames run.
      // Until then the condition does not hold.
      auto* manager = game::GameManager::Existing();
      return manager && manager->StateMachine().IsInState(*state);
    };
  } else if (kind == "round") {
    holds = [value] { return RoundIsInState(value); };
    observe = [] { return RoundStateName(); };
  } else if (kind == "active" || kind == "inactive") {
    const bool wantActive = kind == "active";
    // Looks the path up again at each test, as objects come and go between frames. A path that
    // finds nothing counts as inactive, so waiting for "inactive" also succeeds once the object is
    // gone, and at once if the path was mistyped.
    holds = [value, wantActive] {
      const PathLookup lookup = FindByPath(value);
      const bool active = lookup.object && lookup.object->activeInHierarchy();
      return active == wantActive;
    };
    // Unlike the test above, this keeps "missing" apart from "inactive", which shows whether a
    // wait for "active" had the wrong path.
    observe = [value] {
      const PathLookup lookup = FindByPath(value);
      return lookup.object ? Json(lookup.object->activeInHierarchy() ? "active" : "inactive") : Json("missing");
    };
  } else if (kind == "log") {
    holds = [value, logStart] { return !engine::Log::LinesSince(logStart, value).empty(); };
    // A line that did not come leaves nothing to report.
    observe = [] { return Json(nullptr); };
  } else if (kind == "scene") {
    holds = [value] { return engine::SceneManager::GetActiveScene().name() == value; };
    observe = [] { return Json(engine::SceneManager::GetActiveScene().name()); };
  } else {
    throw Refusal("unknown condition \"" + kind + "\" (game, round, active, inactive, log, scene)");
  }
  // A condition that already holds is answered without running a frame. With a timeout of 0 this
  // is the one real test.
  if (holds()) return Clock();
  Json answer = RunFrames(frames, holds);
  // A frame that reported errors ends the wait with its own answer, even if the condition came
  // true in that frame.
  if (!answer["ok"].get<bool>()) return answer;
  // RunFrames gives the same answer whether the condition stopped it or the frames ran out, so the
  // condition is asked once more to tell them apart.
  if (holds()) return answer;
  answer = Fail("timed out after " + std::to_string(timeout) + " s waiting for " + condition.dump());
  answer["condition"] = condition;
  answer["observed"] = observe();
  answer["time"] = m_app.time();
  answer["frame"] = m_app.frame();
  return answer;
}

Json ControlServer::State(const Json&) {
  Json answer = StateSnapshot();
  // Written after the snapshot, so these fields win over any of the same name in it.
  answer["ok"] = true;
  answer["time"] = m_app.time();
  answer["frame"] = m_app.frame();
  return answer;
}

// Does not require the object to be active. The fields after "children" depend on its components,
// so an expect on "value" for an object without a slider finds it missing.
Json ControlServer::Find(const Json& command) {
  engine::GameObject& object = Resolve(StringField(command, "path"));
  const glm::vec3 p = object.transform().position();
  Json components = Json::array(), children = Json::array();
  for (const auto& c : object.components()) components.push_back(std::string(c->ShortTypeName()));
  for (const engine::Transform* child : object.transform().children()) children.push_back(child->gameObject().name());
  Json answer{{"ok", true},
              {"activeSelf", object.activeSelf()},
              {"activeInHierarchy", object.activeInHierarchy()},
              {"position", {p.x, p.y, p.z}},
              {"components", components},
              {"children", children}};
  if (auto* text = object.GetComponent<engine::Text>()) answer["text"] = text->text();
  if (auto* button = object.GetComponent<engine::Button>()) answer["interactable"] = button->interactable();
  if (auto* slider = object.GetComponent<engine::Slider>()) answer["value"] = slider->value();
  if (auto* image = object.GetComponent<engine::Image>()) {
    answer["sprite"] = image->sprite();
    if (image->type() == engine::ImageType::Filled) answer["fill"] = image->fillAmount();
  }
  if (auto* rect = object.GetComponent<engine::RectTransform>()) {
    const engine::Rect r = rect->canvasRect();
    // The smaller corner followed by width and height, not two corners.
    answer["rect"] = {r.min.x, r.min.y, r.width(), r.height()};
  }
  return answer;
}

// Inactive buttons are left out, but those that are not interactable or are covered are listed and
// marked, though Tap would refuse them. "covered" appears only when true, so on other entries that
// path is missing, not false.
Json ControlServer::Buttons(const Json&) {
  Json buttons = Json::array();
  for (engine::GameObject* object : engine::Canvas::ObjectsInDrawOrder()) {
    auto* button = object->GetComponent<engine::Button>();
    if (!button || !object->activeInHierarchy()) continue;
    Json entry{{"path", PathOf(*object)}, {"interactable", button->interactable()}, {"text", LabelOf(*object)}};
    if (Covered(*button)) entry["covered"] = true;
    buttons.push_back(std::move(entry));
  }
  return Json{{"ok", true}, {"buttons", buttons}};
}

Json ControlServer::Tap(const Json& command) {
  // The centre is worked out before the press, whose handlers may move or remove the button; the
  // release goes to the same point.
  const glm::vec2 at = CenterOf(TappableButton(StringField(command, "path")));
  auto& input = m_app.runtime().Subsystem<engine::UIInput>();
  input.PointerDown(at);
  input.PointerUp(at);
  return Json{{"ok", true}};
}

// Leaves the pointer down. Running frames before the matching release makes a long press.
Json ControlServer::Press(const Json& command) {
  const glm::vec2 at = CenterOf(TappableButton(StringField(command, "path")));
  m_app.runtime().Subsystem<engine::UIInput>().PointerDown(at);
  return Json{{"ok", true}};
}

// Asks for less than Press does: the button may have become inactive, disabled or covered since it
// was pressed, and the finger must still be able to lift.
Json ControlServer::Release(const Json& command) {
  engine::GameObject& object = Resolve(StringField(command, "path"));
  auto* rect = object.GetComponent<engine::RectTransform>();
  if (!rect) throw Refusal("\"" + object.name() + "\" is not on a canvas");
  m_app.runtime().Subsystem<engine::UIInput>().PointerUp(rect->canvasCenter());
  return Json{{"ok", true}};
}

// Works in the canvas coordinates that CenterOf returns, and skips TappableButton's checks, so it
// can touch empty space, drag, or press what a cover lies over.
Json ControlServer::Pointer(const Json& command) {
  const std::string action = StringField(command, "action");
  const glm::vec2 at{NumberField(command, "x"), NumberField(command, "y")};
  auto& input = m_app.runtime().Subsystem<engine::UIInput>();
  if (action == "down")
    input.PointerDown(at);
  else if (action == "move")
    input.PointerMove(at);
  else if (action == "up")
    input.PointerUp(at);
  else
    throw Refusal("\"action\" must be \"down\", \"move\" or \"up\"");
  return Json{{"ok", true}};
}

Json ControlServer::Joystick(const Json& command) {
  const double h = NumberField(command, "x"), v = NumberField(command, "y");
  // Each axis is checked by itself, so x 1 with y 1 is accepted although that stick is about 1.41
  // from the centre.
  if (std::abs(h) > 1 || std::abs(v) > 1) throw Refusal("joystick axes are between -1 and 1");
  Queue([h, v] {
    // Joysticks are looked up when the frame runs, not when the command arrives, and each one
    // found gets the same axes.
    for (engine::Joystick* joystick : engine::FindObjectsOfType<engine::Joystick>())
      joystick->SetAxes(static_cast<float>(h), static_cast<float>(v));
  });
  return Json{{"ok", true}};
}

Json ControlServer::Focus(const Json& command) {
  const bool on = BoolField(command, "on");
  Queue([this, on] { m_app.platform().SetFocused(on); });
  return Json{{"ok", true}};
}

// The keys and gamepad buttons that act on the screen, as the platform raises them.
Json ControlServer::Action(const Json& command) {
  const std::string name = StringField(command, "name");
  std::vector<engine::PlatformAction> actions;
  // Press and release are raised one after the other within one frame. To hold the key over
  // several frames, send "primaryDown", run frames, then send "primaryUp".
  if (name == "primary")
    actions = {engine::PlatformAction::Primary, engine::PlatformAction::PrimaryReleased};
  else if (name == "primaryDown")
    actions = {engine::PlatformAction::Primary};
  else if (name == "primaryUp")
    actions = {engine::PlatformAction::PrimaryReleased};
  else if (name == "back")
    actions = {engine::PlatformAction::Back};
  else if (name == "console")
    actions = {engine::PlatformAction::Console};
  else
    throw Refusal("\"name\" must be \"primary\", \"primaryDown\", \"primaryUp\", \"back\" or \"console\", not \"" +
                  name + "\"");
  Queue([this, actions] {
    for (engine::PlatformAction action : actions) m_app.platform().onAction.Invoke(action);
  });
  return Json{{"ok", true}};
}

// Takes effect at once, unlike Focus, which waits for the next frame.
Json ControlServer::Network(const Json& command) {
  services::NetworkReachability::Get().SetReachable(BoolField(command, "on"));
  return Json{{"ok", true}};
}

Json ControlServer::Fire(const Json& command) {
  const std::string machine = StringField(command, "machine");
  const std::string triggerName = StringField(command, "trigger");
  if (machine == "round") {
    // An error text returned here means the trigger did not go through; "arg" may be left out for
    // a round.
    if (auto error = FireRoundTrigger(triggerName, command.contains("arg") ? StringField(command, "arg") : ""))
      throw Refusal(*error);
    return Json{{"ok", true}};
  }
  if (machine != "game") throw Refusal("\"machine\" must be \"game\" or \"round\"");
  auto* manager = game::GameManager::Existing();
  if (!manager) throw Refusal("the game manager does not exist yet");
  const auto trigger = sdk::GameTriggerFromString(triggerName);
  if (!trigger) throw Refusal("no game trigger is named \"" + triggerName + "\"");
  // Loading a round takes a scene name, checked before anything fires: first that it is one of the
  // round scenes, then below that it can be played, each with its own message.
  if (*trigger == sdk::GameTrigger::LoadGameRound) {
    const std::string scene = StringField(command, "arg");
    if (scene != services::Constants::RUNNER_GAME_ROUND && scene != services::Constants::HUNTER_GAME_ROUND &&
        scene != services::Constants::COLOR_RUNNER_GAME_ROUND)
      throw Refusal("no round is played in a scene named \"" + scene + "\"");
  }
  auto& stateMachine = manager->StateMachine();
  if (*trigger == sdk::GameTrigger::LoadGameRound && !game::GameManager::IsRoundPlayable(StringField(command, "arg")))
    throw Refusal("\"" + StringField(command, "arg") + "\" is not a playable round scene");
  try {
    // A trigger declared with parameters needs "arg"; for others an "arg" in the command is
    // ignored.
    if (stateMachine.HasTriggerParameters(*trigger))
      stateMachine.FireWithStringArg(*trigger, StringField(command, "arg"));
    else
      stateMachine.Fire(*trigger);
  } catch (const Refusal&) {
    // A missing "arg" is refused inside this try. Passing it on untouched keeps it out of the log,
    // where the handler below would put it.
    throw;
  } catch (const std::exception& e) {
    // Logged here because the exception becomes a Refusal, which Execute does not log.
    engine::Log::Error(e.what());
    throw Refusal(e.what());
  }
  return Json{{"ok", true}};
}

// "has" and "delete" return before the type is read, so they need just a key; "get" and "set" must
// name a type.
Json ControlServer::Prefs(const Json& command) {
  const std::string op = StringField(command, "op");
  const std::string key = StringField(command, "key");
  if (op == "has") return Json{{"ok", true}, {"has", engine::Prefs::HasKey(key)}};
  if (op == "delete") {
    engine::Prefs::DeleteKey(key);
    return Json{{"ok", true}};
  }
  const std::string type = StringField(command, "type");
  if (type != "int" && type != "float" && type != "string")
    throw Refusal("\"type\" must be \"int\", \"float\" or \"string\"");
  if (op == "get") {
    // An absent key answers null, which sets it apart from a stored 0 or empty string.
    if (!engine::Prefs::HasKey(key)) return Json{{"ok", true}, {"value", nullptr}};
    if (type == "int") return Json{{"ok", true}, {"value", engine::Prefs::GetInt(key)}};
    if (type == "float") return Json{{"ok", true}, {"value", engine::Prefs::GetFloat(key)}};
    return Json{{"ok", true}, {"value", engine::Prefs::GetString(key)}};
  }
  if (op != "set") throw Refusal("\"op\" must be \"get\", \"has\", \"set\" or \"delete\"");
  const Json& value = Field(command, "value");
  if (type == "string") {
    if (!value.is_string()) throw Refusal("a string preference needs a string \"value\"");
    engine::Prefs::SetString(key, value.get<std::string>());
  } else if (type == "int") {
    using Limits = std::numeric_limits<int>;
    // Tests the number in the type the parser stored it in: 2147483647 fits, 2147483648 does not,
    // and 3.0 is refused as a fraction. Without this the conversion to int below would change the
    // value silently.
    const bool fits = value.is_number_unsigned() ? value.get<uint64_t>() <= uint64_t(Limits::max())
                                                 : value.is_number_integer() && value.get<int64_t>() >= Limits::min() &&
                                                       value.get<int64_t>() <= Limits::max();
    if (!fits) throw Refusal("an int preference needs a whole-number \"value\" an int holds (32 bits)");
    engine::Prefs::SetInt(key, value.get<int>());
  } else {
    // The largest float is about 3.4e38, so 1e39 is refused here rather than stored as something
    // else.
    if (!value.is_number() || std::abs(value.get<double>()) > std::numeric_limits<float>::max())
      throw Refusal("a float preference needs a number \"value\" a float holds (32 bits)");
    engine::Prefs::SetFloat(key, value.get<float>());
  }
  return Json{{"ok", true}};
}

// Has no starting point, whereas a wait for "log" looks just at lines that came after it began.
Json ControlServer::Log(const Json& command) {
  const std::string contains = command.contains("contains") ? StringField(command, "contains") : "";
  Json lines = Json::array();
  for (const engine::LogLine& line : engine::Log::Lines(contains)) lines.push_back(line.text);
  return Json{{"ok", true}, {"lines", lines}};
}

Json ControlServer::Ads(const Json& command) {
  sdk::HouseAdNetwork& network = sdk::HouseAdNetwork::Get();
  // "fill" is looked at first; a command with both fields does not finish an ad.
  if (command.contains("fill")) {
    network.SetFills(BoolField(command, "fill"));
    return Json{{"ok", true}};
  }
  if (command.contains("finish")) {
    const std::string how = StringField(command, "finish");
    if (how != "reward" && how != "close") throw Refusal("\"finish\" must be \"reward\" or \"close\"");
    if (!network.FinishShownAd(how == "reward")) throw Refusal("no ad is on screen");
    return Json{{"ok", true}};
  }
  throw Refusal("\"ads\" needs \"fill\" or \"finish\"");
}

Json ControlServer::Analytics(const Json& command) {
  std::size_t from = 0;
  // Indexing a const JSON object with a missing key is undefined, so contains has to come first. A
  // value of -1 or 1.0 is refused, as neither is stored as unsigned.
  if (command.contains("from")) {
    if (!command["from"].is_number_unsigned()) throw Refusal("\"from\" must be a whole number, 0 or more");
    from = command["from"].get<std::size_t>();
  }
  Json events = Json::array();
  for (const sdk::StoredEvent& e : sdk::AnalyticsEventStore::Get().Events(from))
    events.push_back(Json{{"run", e.run},
                          {"time", e.time},
                          {"sink", std::string(sdk::ToString(e.sink))},
                          {"name", e.name},
                          {"params", e.params}});
  return Json{{"ok", true}, {"events", events}};
}

Json ControlServer::Expect(const Json& command) {
  const Json& that = Field(command, "that");
  // The inner command really runs and its effects stay, whatever the comparison says. Its refusal
  // comes back as an answer, not an exception, which is what lets "fails" be checked.
  const Json answer = Execute(that);
  // With "fails" the answer is not searched, so "path" and "equals" are not needed.
  if (command.contains("fails")) {
    if (!BoolField(command, "fails")) throw Refusal("\"fails\" can only be true");
    if (!answer["ok"].get<bool>()) return Json{{"ok", true}};
    return Json{{"ok", false}, {"error", "expected the command to fail, but it answered ok"}, {"answer", answer}};
  }
  if (!answer["ok"].get<bool>()) return Json{{"ok", false}, {"error", "the command failed"}, {"answer", answer}};
  const std::string path = StringField(command, "path");
  const Json& expected = Field(command, "equals");
  // If "that" is a find, the path "position.1" reads the second number of the object's position.
  // The pointer leads into `answer`, which lives to the end of this method.
  const Json* found = Dig(answer, path);
  // A path that leads nowhere fails even when null is expected; a null that is really there
  // matches.
  if (found && SameValue(*found, expected)) return Json{{"ok", true}};
  // "found" is null both for a missing value and for a null one; the error text tells them apart
  // by "missing" and "null".
  return Json{{"ok", false},
              {"error", "\"" + path + "\" is " + (found ? found->dump() : "missing") + ", expected " + expected.dump()},
              {"expected", expected},
              {"found", found ? *found : Json(nullptr)}};
}

// The answer lists the modes the built-in player can play; "modes" picks
// those it plays, in turn.
Json ControlServer::AutoplayCommand(const Json& command) {
  const bool on = BoolField(command, "on");
  std::vector<const AutoplayMode*> rotation = Autoplay::DefaultRotation();
  // Refuses names that are not strings as well as unknown ones, so the rotation holds no null
  // pointers.
  const auto named = [](const Json& name) {
    const AutoplayMode* mode = name.is_string() ? Autoplay::FindMode(name.get<std::string>()) : nullptr;
    if (!mode) throw Refusal("autoplay cannot play the mode " + name.dump());
    return mode;
  };
  // "modes" wins over "mode" when both are given, and with neither the default rotation stays. An
  // empty list is refused, since it would leave nothing to play.
  if (command.contains("modes")) {
    const Json& modes = command["modes"];
    if (!modes.is_array() || modes.empty()) throw Refusal("\"modes\" must be a list of mode names");
    rotation.clear();
    for (const Json& name : modes) rotation.push_back(named(name));
  } else if (command.contains("mode")) {
    rotation = {named(command["mode"])};
  }
  Autoplay::Hide hide = Autoplay::Hide::BestFree;
  if (command.contains("hide")) {
    const auto hideNamed = Autoplay::HideNamed(StringField(command, "hide"));
    if (!hideNamed) throw Refusal("\"hide\" must be \"best\", \"perfect\" or \"zero\"");
    hide = *hideNamed;
  }
  // All fields have been checked by now, so a refused command leaves the current player as it was.
  // Asking again for the same modes, in the same order, with the same hide setting keeps the
  // running player instead of starting it over.
  if (!on) {
    m_autoplay.reset();
  } else if (!m_autoplay || m_autoplay->rotation() != rotation || m_autoplay->hide() != hide) {
    m_autoplay.reset();  // its hook goes before the new one's comes
    m_autoplay = std::make_unique<Autoplay>(m_app.runtime(), std::move(rotation), hide);
  }
  Json modes = Json::array();
  for (const AutoplayMode& mode : Autoplay::Modes()) modes.push_back(std::string(mode.name));
  return Json{{"ok", true}, {"modes", modes}};
}

// From here on the game draws the numbers a boot with --seed N would draw
// (the shuffles' generator is derived from the shared one as at its first use).
Json ControlServer::Seed(const Json& command) {
  const Json& value = Field(command, "value");
  if (!value.is_number_unsigned() || value.get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max())
    throw Refusal("\"value\" must be a whole number from 0 to 4294967295");
  // The order matters: the shared generator is seeded first, and one number drawn from it seeds
  // the shuffles. The other way round, the shuffles would depend on whatever was drawn before this
  // command.
  engine::Random::InitState(value.get<std::uint32_t>());
  game::Functions::Rand().Seed(static_cast<std::uint32_t>(engine::Random::Range(0, std::numeric_limits<int>::max())));
  return Json{{"ok", true}};
}

Json ControlServer::Restart(const Json&) {
  // Inputs still queued were meant for the game that is about to end.
  m_pendingInputs.clear();
  // The built-in player goes on, in its modes, in the new process.
  const bool autoplaying = m_autoplay != nullptr;
  // Copied out before the reset below destroys the player they are read from.
  std::vector<const AutoplayMode*> rotation = autoplaying ? m_autoplay->rotation() : Autoplay::DefaultRotation();
  const Autoplay::Hide hide = autoplaying ? m_autoplay->hide() : Autoplay::Hide::BestFree;
  // The player is hooked into the runtime, so it goes before the restart and a new one is built on
  // the runtime that follows.
  m_autoplay.reset();
  m_app.Restart();
  // The restarted game needs the input hook again; without it, queued inputs would pile up and not
  // run.
  InstallInputHook();
  if (autoplaying) m_autoplay = std::make_unique<Autoplay>(m_app.runtime(), std::move(rotation), hide);
  return Clock();
}

// Runs no frame itself, so whatever was tapped or queued since the last frame needs a further
// frame to show in the picture.
Json ControlServer::Screenshot(const Json& command) {
  const std::string file = StringField(command, "file");
  engine::GlesRenderer* renderer = m_app.renderer();
  if (!renderer) throw Refusal("nothing is rendered: run with --offscreen or in a window");
  if (m_app.frame() == 0) throw Refusal("no frame has been rendered yet");
  if (!renderer->SaveScreenshot(file)) throw Refusal("the screenshot could not be written to " + file);
  return Json{{"ok", true}, {"file", file}};
}

Json ControlServer::Audio(const Json&) {
  engine::AudioMixer& mixer = m_app.runtime().Subsystem<engine::AudioMixer>();
  Json parameters = Json::object();
  for (const char* name : {"MusicSettings", "FXSettings"}) {
    const auto value = mixer.GetFloat(name);
    // A parameter the mixer gives no value for is listed as null, so both names are there in each
    // answer.
    parameters[name] = value ? Json(*value) : Json(nullptr);
  }
  Json playing = Json::array();
  for (engine::AudioSource* source : engine::FindObjectsOfType<engine::AudioSource>()) {
    if (!source->isPlaying()) continue;
    // A source with a group name the mixer does not know is given gain 0, while one with no group
    // is still asked for its gain.
    const float gain =
        mixer.HasGroup(source->outputGroup()) || source->outputGroup().empty() ? mixer.EffectiveGain(*source) : 0;
    // A gain of 1 is 0 dB and 0.5 is about -6 dB. A gain of 0 has no finite logarithm, and JSON no
    // infinity, so it is given as null.
    playing.push_back(Json{{"name", source->gameObject().name()},
                           {"group", source->outputGroup()},
                           {"loop", source->loop()},
                           {"muted", source->mute()},
                           {"gainDb", gain > 0 ? Json(20 * std::log10(gain)) : Json(nullptr)}});
  }
  // There may be no audio manager yet; both mute flags then read false.
  const services::AudioManager* audio = services::AudioManager::Peek();
  return Json{{"ok", true},
              {"mixer", parameters},
              {"isMutedMusic", audio && audio->IsMutedMusic},
              {"isMutedSound", audio && audio->IsMutedSound},
              {"playing", playing}};
}

// Stops nothing by itself: it sets a flag and returns, so this command is answered like any other.
Json ControlServer::Quit(const Json&) {
  m_quit = true;
  return Json{{"ok", true}};
}

}  // namespace app
