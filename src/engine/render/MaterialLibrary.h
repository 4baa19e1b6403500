#pragma once
// MaterialLibrary: the runtime's shared materials by name
// (Runtime::Subsystem<MaterialLibrary>()). Model prefabs that name the same
// material share one Material, so a room's texture change shows on every
// renderer using it.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"

namespace engine {

class Runtime;

class MaterialLibrary {
 public:
  // Registers with the runtime to drop materials no renderer uses when
  // unused assets are unloaded.
  explicit MaterialLibrary(Runtime& runtime);

  // The material of that name, created ("Standard", white) on first use.
  const std::shared_ptr<Material>& Get(std::string_view name);
  // nullptr when no material of that name was made.
  std::shared_ptr<Material> Find(std::string_view name) const;
  // Every material made so far whose name starts with prefix, in name order.
  std::vector<std::shared_ptr<Material>> FindWithPrefix(std::string_view prefix) const;

 private:
  std::map<std::string, std::shared_ptr<Material>, std::less<>> m_materials;
};

}  // namespace engine
