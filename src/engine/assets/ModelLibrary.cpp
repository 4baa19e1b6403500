/*
 * Builds an index of the content folder in two maps keyed by file stem, then serves lookups from
 * them. Both Load overloads construct the library and run LoadAll, which takes the animators
 * before the models because reading a model calls back into FindController through m_builder.
 * Without a fault list a model's entry holds just its paths until Find reads and checks it. With
 * one, LoadAll reads and checks each model itself, and Find then hands out the stored prefab.
 */
#include "engine/assets/ModelLibrary.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/anim/AnimatorController.h"
#include "engine/assets/ModelBuilder.h"

namespace engine {
namespace {

// The .json files under dir, sorted, each with its name in messages.
std::vector<std::pair<std::filesystem::path, std::string>> JsonFiles(const std::filesystem::path& contentDir,
                                                                     const char* folder) {
  std::vector<std::pair<std::filesystem::path, std::string>> files;
  const std::filesystem::path dir = contentDir / folder;
  // A missing folder gives an empty list, not a fault, so content without animators or models
  // still loads.
  if (!std::filesystem::is_directory(dir)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      files.emplace_back(
          entry.path(),
          (std::filesystem::path("content") / std::filesystem::relative(entry.path(), contentDir)).generic_string());
  // Directory iteration has no set order. Sorting by path fixes which of two files with the same
  // name claims it first, and the order in which faults are met.
  std::sort(files.begin(), files.end());
  return files;
}

std::string ReadText(const std::filesystem::path& path, const std::string& display) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(display + ": cannot be read");
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

}  // namespace

// The lambda keeps this, so the library has to stay at its address; Load creates it on the heap
// and hands out a pointer.
ModelLibrary::ModelLibrary(ModelComponentKinds kinds, ReadCheck check)
    : m_kinds(std::move(kinds)), m_check(std::move(check)), m_builder(m_kinds, [this](const ContentNode& ref) {
        auto controller = FindController(ref.String());
        if (!controller) ref.Fail("the name of an animator controller in content/animators");
        return controller;
      }) {}

std::unique_ptr<ModelLibrary> ModelLibrary::Load(const std::filesystem::path& contentDir, ModelComponentKinds kinds,
                                                 ReadCheck check) {
  // The constructor is private, so std::make_unique could not call it.
  std::unique_ptr<ModelLibrary> library(new ModelLibrary(std::move(kinds), std::move(check)));
  library->LoadAll(contentDir, nullptr);
  return library;
}

std::unique_ptr<ModelLibrary> ModelLibrary::Load(const std::filesystem::path& contentDir, ModelComponentKinds kinds,
                                                 std::vector<std::string>& faults, ReadCheck check) {
  std::unique_ptr<ModelLibrary> library(new ModelLibrary(std::move(kinds), std::move(check)));
  library->LoadAll(contentDir, &faults);
  return library;
}

void ModelLibrary::LoadAll(const std::filesystem::path& contentDir, std::vector<std::string>* faults) {
  auto attempt = [&](auto&& check) { CollectContentFault(faults, check); };
  // Names ignore subfolders: models/a/Hunter.json and models/b/Hunter.json both claim "Hunter",
  // and the second in path order is the fault.
  std::map<std::string, std::string> seen;  // name to the file that has it
  auto claim = [&](const std::filesystem::path& file, const std::string& display) {
    const std::string name = file.stem().string();
    const auto [it, added] = seen.emplace(name, display);
    if (!added) throw ContentError(display + ": the name \"" + name + "\" is taken by " + it->second);
    return name;
  };
  for (const auto& [file, display] : JsonFiles(contentDir, "animators"))
    attempt([&, &file = file, &display = display] {
      const std::string name = claim(file, display);
      // Other runtime errors are rethrown as ContentError so that they count as faults of the
      // content; a ContentError passes through unchanged.
      try {
        m_controllers[name] = AnimatorController::Parse(ReadText(file, display), display);
      } catch (const ContentError&) {
        throw;
      } catch (const std::runtime_error& e) {
        throw ContentError(e.what());
      }
    });
  // Controllers and models are separate namespaces, so a model may share its name with a
  // controller.
  seen.clear();
  for (const auto& [file, display] : JsonFiles(contentDir, "models"))
    attempt([&, &file = file, &display = display] {
      const std::string name = claim(file, display);
      // claim has already thrown for a duplicate, so this inserts a new entry. References into a
      // std::map survive later insertions.
      ModelFile& model = m_models.emplace(name, ModelFile{file, display, nullptr}).first->second;
      if (!faults) return;  // read when first asked for
      // Collecting faults, every model is read now: one whose file is faulty is
      // left out, one that fails its check is kept, so that what refers to it
      // is checked as well.
      try {
        Read(name, model);
      } catch (const ContentError&) {
        m_models.erase(name);
        throw;
      }
      if (m_check) m_check(*model.prefab);
    });
}

// The prefab is assigned after both loading and building have succeeded; if either throws, it
// stays null and the next Find tries again.
void ModelLibrary::Read(const std::string& name, ModelFile& file) const {
  file.prefab = m_builder.Read(ContentNode::LoadFile(file.path, file.display), name);
}

const ModelPrefab* ModelLibrary::Find(std::string_view name) const {
  const auto it = m_models.find(name);
  if (it == m_models.end()) return nullptr;
  ModelFile& file = it->second;
  if (!file.prefab) {
    // Read stores the prefab before the check runs, so a check that asks for the same model finds
    // it set and gets it back instead of reading and checking it again without end.
    Read(it->first, file);
    try {
      if (m_check) m_check(*file.prefab);
    } catch (...) {
      file.prefab.reset();  // asked for again, it fails again
      throw;
    }
  }
  return file.prefab.get();
}

const ModelPrefab& ModelLibrary::Get(std::string_view name) const {
  if (const ModelPrefab* model = Find(name)) return *model;
  throw ContentError("no model prefab is named \"" + std::string(name) + "\" in content/models");
}

// Looks at the index alone, so it can be true for a model whose file later fails to read.
bool ModelLibrary::Has(std::string_view name) const { return m_models.find(name) != m_models.end(); }

std::shared_ptr<const AnimatorController> ModelLibrary::FindController(std::string_view name) const {
  const auto it = m_controllers.find(name);
  return it == m_controllers.end() ? nullptr : it->second;
}

std::vector<std::string> ModelLibrary::modelNames() const {
  std::vector<std::string> names;
  for (const auto& [name, model] : m_models) names.push_back(name);
  return names;
}

}  // namespace engine
