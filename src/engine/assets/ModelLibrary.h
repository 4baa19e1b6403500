#pragma once
// ModelLibrary: every model prefab of content/models (any depth) and every
// animator controller of content/animators, named by file name without
// ".json" ("RunnerClassic", "Hunter"); two files of the same name are a fault.
// Models name their animator controllers by that name. The controllers are
// read at once; a model file is read the first time its model is asked for
// (a start needs few of them), or all at once when faults are collected.
// Prefabs and controllers live as long as the library.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ModelBuilder.h"
#include "engine/assets/ModelComponentKinds.h"
#include "engine/assets/ModelPrefab.h"

namespace engine {

class ModelLibrary {
 public:
  // Runs on each model as it is read, before anyone is handed it; what it
  // throws is that model's fault. It may ask the library for models, the one
  // being read included.
  using ReadCheck = std::function<void(const ModelPrefab&)>;

  // Reads the controllers and lists the model files; throws ContentError at
  // the first fault. A model file's own faults are thrown by the first Find or
  // Get of its model (and again by every later one).
  static std::unique_ptr<ModelLibrary> Load(const std::filesystem::path& contentDir, ModelComponentKinds kinds,
                                            ReadCheck check = {});
  // Reads everything it can and appends every fault to faults; a model whose
  // file is faulty is then missing.
  static std::unique_ptr<ModelLibrary> Load(const std::filesystem::path& contentDir, ModelComponentKinds kinds,
                                            std::vector<std::string>& faults, ReadCheck check = {});

  // nullptr when there is no such model.
  const ModelPrefab* Find(std::string_view name) const;
  // Throws ContentError when there is no such model.
  const ModelPrefab& Get(std::string_view name) const;
  // Whether there is a model of that name, without reading it.
  bool Has(std::string_view name) const;
  // nullptr when there is no such controller.
  std::shared_ptr<const AnimatorController> FindController(std::string_view name) const;
  std::vector<std::string> modelNames() const;

 private:
  ModelLibrary(ModelComponentKinds kinds, ReadCheck check);
  void LoadAll(const std::filesystem::path& contentDir, std::vector<std::string>* faults);

  struct ModelFile {
    std::filesystem::path path;
    std::string display;                  // how faults name the file
    std::shared_ptr<ModelPrefab> prefab;  // once read
  };
  void Read(const std::string& name, ModelFile& file) const;
  ModelComponentKinds m_kinds;
  ReadCheck m_check;
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> m_controllers;
  // Reading fills files in; a const library hands its models out as read.
  mutable ModelBuilder m_builder;
  mutable std::map<std::string, ModelFile, std::less<>> m_models;
};

}  // namespace engine
