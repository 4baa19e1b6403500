// Path resolution of the automation protocol.
#include <gtest/gtest.h>

#include "app/control/ObjectPath.h"
#include "engine/core/Runtime.h"

namespace {

using engine::GameObject;

// Builds a small scene plus a persistent object, then looks up paths in it and turns each object
// found back into its path. A lookup yields either an object or a non-empty error, and both
// outcomes are checked.
TEST(ObjectPath, ResolvesDuplicatesInactiveObjectsAndSearchOrder) {
  engine::Runtime runtime;
  runtime.RegisterScene("Lobby", [](engine::Scene&) {
    auto& canvas = GameObject::Create("Canvas");
    GameObject::Create("Button", &canvas.transform());
    auto& second = GameObject::Create("Button", &canvas.transform());
    GameObject::Create("Label", &second.transform());
    GameObject::Create("Hidden", &canvas.transform()).SetActive(false);
  });
  runtime.LoadSceneNow("Lobby");
  auto& persistent = GameObject::Create("Canvas");  // same root name, but persistent: found after the scene's
  engine::DontDestroyOnLoad(persistent);
  GameObject::Create("Only", &persistent.transform());

  struct Case {
    const char* path;
    bool found;
    const char* parentName;
  };
  // Indices count from 0 among siblings of the same name, and a missing index means the first:
  // with two Buttons, [1] is the second and [2] fails. Canvas/Only fails because the plain name
  // settles on the scene's Canvas and does not fall back to the persistent one, which is
  // Canvas[1].
  for (const Case& c : {Case{"Canvas/Button", true, "Canvas"}, Case{"Canvas/Button[1]/Label", true, "Button"},
                        Case{"Canvas/Button[2]", false, nullptr}, Case{"Canvas/Hidden", true, "Canvas"},
                        Case{"Canvas[1]/Only", true, "Canvas"}, Case{"Canvas/Only", false, nullptr},
                        Case{"Canvas/Button[x]", false, nullptr}, Case{"", false, nullptr}}) {
    const app::PathLookup lookup = app::FindByPath(c.path);
    EXPECT_EQ(lookup.object != nullptr, c.found) << c.path << ": " << lookup.error;
    if (lookup.object) {
      EXPECT_EQ(lookup.object->transform().parent()->gameObject().name(), c.parentName);
      EXPECT_EQ(app::PathOf(*lookup.object), c.path) << "PathOf gives back the same path";
    } else {
      EXPECT_FALSE(lookup.error.empty());
    }
  }
}

}  // namespace
