#pragma once
// Object paths of the automation protocol: names from a root object joined by
// "/", with "Name[k]" picking the k-th sibling of that name (0-based, in
// sibling order; a bare name is the first). Roots are searched in the active
// scene first, then the other loaded scenes in load order, then the persistent
// objects. Inactive objects are found.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

namespace app {

struct PathLookup {
  engine::GameObject* object = nullptr;
  std::string error;  // why nothing was found; empty when found
};

PathLookup FindByPath(std::string_view path);
// The path that FindByPath resolves back to this object.
std::string PathOf(const engine::GameObject& object);

}  // namespace app
