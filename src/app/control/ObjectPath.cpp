/*
 * Resolves a textual path to a game object and writes an object back as a path. Both directions
 * number objects of the same name by one rule: those marked for destruction do not count, and the
 * rest run from 0 in list order. FindByPath walks down, parsing one step at a time and choosing
 * among the current object's children, while PathOf climbs through the parents and reverses what
 * it gathered. Both take the root objects from one ordered list, so an index on the first step
 * means the same in each. Nothing is cached, so a path can stop fitting once objects are renamed,
 * reordered or destroyed.
 */
#include "app/control/ObjectPath.h"

#include <charconv>
#include <vector>

#include "engine/core/Runtime.h"

namespace app {
namespace {

struct Step {
  std::string_view name;
  int index = 0;
};

// "Door[2]" gives the name "Door" and index 2; "[2]", "Door[]", "Door[-1]" and "Door[2x]" are
// refused. The name stays a view into text, so the path's characters must outlive the step.
bool ParseStep(std::string_view text, Step& step) {
  step = {text, 0};
  if (text.empty()) return false;
  if (text.back() != ']') return true;
  const auto open = text.rfind('[');
  if (open == std::string_view::npos || open == 0) return false;
  const std::string_view digits = text.substr(open + 1, text.size() - open - 2);
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), step.index);
  if (ec != std::errc() || end != digits.data() + digits.size() || step.index < 0) return false;
  step.name = text.substr(0, open);
  return true;
}

// Root objects in search order.
std::vector<engine::GameObject*> Roots() {
  engine::Runtime& runtime = engine::Runtime::Current();
  std::vector<engine::GameObject*> roots(runtime.activeScene().roots().begin(), runtime.activeScene().roots().end());
  // The active scene's roots already lead the list; adding them again would number each of them
  // twice.
  for (engine::Scene* scene : runtime.loadedScenes())
    if (scene != &runtime.activeScene()) roots.insert(roots.end(), scene->roots().begin(), scene->roots().end());
  return roots;
}

// nameOf yields the candidate's object, not its name, so that child transforms and root objects
// can share this search.
template <class Range, class NameOf>
engine::GameObject* Pick(const Range& candidates, const Step& step, NameOf nameOf) {
  int seen = 0;
  for (auto* candidate : candidates) {
    engine::GameObject& object = nameOf(candidate);
    if (object.IsMarkedForDestroy() || object.name() != step.name) continue;
    // The count moves on live matches alone: for "Box[1]" among Box, Crate, Box, the third
    // candidate is returned.
    if (seen++ == step.index) return &object;
  }
  return nullptr;
}

}  // namespace

PathLookup FindByPath(std::string_view path) {
  if (path.empty()) return {nullptr, "the path is empty"};
  engine::GameObject* current = nullptr;
  std::size_t start = 0;
  // The <= lets a trailing slash produce one last empty step, so "A/" is refused rather than read
  // as "A".
  while (start <= path.size()) {
    const auto slash = path.find('/', start);
    const std::string_view text =
        path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    Step step;
    if (!ParseStep(text, step)) return {nullptr, "\"" + std::string(text) + "\" is not a valid path step"};
    current = current ? Pick(current->transform().children(), step,
                             [](engine::Transform* t) -> engine::GameObject& { return t->gameObject(); })
                      : Pick(Roots(), step, [](engine::GameObject* o) -> engine::GameObject& { return *o; });
    if (!current) return {nullptr, "no object \"" + std::string(text) + "\" on the path \"" + std::string(path) + "\""};
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return {current, {}};
}

std::string PathOf(const engine::GameObject& object) {
  std::vector<std::string> steps;
  for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
    const engine::GameObject& o = t->gameObject();
    // Count earlier siblings (or earlier roots in search order) with the same name.
    int index = 0;
    if (t->parent()) {
      for (const engine::Transform* sibling : t->parent()->children()) {
        if (sibling == t) break;
        if (!sibling->gameObject().IsMarkedForDestroy() && sibling->gameObject().name() == o.name()) ++index;
      }
    } else {
      for (const engine::GameObject* root : Roots()) {
        if (root == &o) break;
        if (!root->IsMarkedForDestroy() && root->name() == o.name()) ++index;
      }
    }
    // With two live "Box" siblings ahead of it, a Box under Room becomes "Room/Box[2]"; the first
    // one stays a bare "Box".
    steps.push_back(index == 0 ? o.name() : o.name() + "[" + std::to_string(index) + "]");
  }
  std::string path;
  for (auto it = steps.rbegin(); it != steps.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
  return path;
}

}  // namespace app
