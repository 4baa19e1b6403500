#pragma once
// ModelLibrary: every model prefab of content/models (any depth) and every
// animator controller of content/animators, loaded once and named by file
// name without ".json" ("RunnerClassic", "Hunter"); two files of the same
// name are a fault. Models name their animator controllers by that name.
// Prefabs and controllers live as long as the library.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ModelComponentKinds.h"
#include "engine/assets/ModelPrefab.h"

namespace engine {

class ModelLibrary {
 public:
  // Throws ContentError at the first fault.
  static std::unique_ptr<ModelLibrary> Load(const std::filesystem::path& contentDir, ModelComponentKinds kinds);
  // Loads what it can and appends every fault to faults.
  static std::unique_ptr<ModelLibrary> Load(const std::filesystem::path& contentDir, ModelComponentKinds kinds,
                                            std::vector<std::string>& faults);

  // nullptr when there is no such model.
  const ModelPrefab* Find(std::string_view name) const;
  // Throws ContentError when there is no such model.
  const ModelPrefab& Get(std::string_view name) const;
  // nullptr when there is no such controller.
  std::shared_ptr<const AnimatorController> FindController(std::string_view name) const;
  std::vector<std::string> modelNames() const;

 private:
  explicit ModelLibrary(ModelComponentKinds kinds) : m_kinds(std::move(kinds)) {}
  void LoadAll(const std::filesystem::path& contentDir, std::vector<std::string>* faults);

  ModelComponentKinds m_kinds;
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> m_controllers;
  std::map<std::string, std::shared_ptr<ModelPrefab>, std::less<>> m_models;
};

}  // namespace engine
