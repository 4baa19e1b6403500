#include "engine/audio/ClipLibrary.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/ContentNode.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/Synth.h"

namespace engine {

ClipLibrary ClipLibrary::Synthesise(const std::filesystem::path& folder, int sampleRate,
                                    std::string_view displayFolder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());

  ClipLibrary library;
  for (const std::filesystem::path& file : files) {
    const std::string display = (std::filesystem::path(displayFolder) / file.filename()).generic_string();
    const SoundRecipe recipe = SoundRecipe::Read(ContentNode::LoadFile(file, display));
    library.Add(file.stem().string(), Synth::Render(recipe, sampleRate));
  }
  return library;
}

void ClipLibrary::Add(std::string name, AudioClip clip) {
  if (m_clips.contains(name)) throw std::invalid_argument("ClipLibrary: there is already a clip named '" + name + "'");
  m_clips.emplace(std::move(name), std::move(clip));
}

const AudioClip* ClipLibrary::Find(std::string_view name) const {
  const auto it = m_clips.find(name);
  return it == m_clips.end() ? nullptr : &it->second;
}

std::vector<std::string> ClipLibrary::names() const {
  std::vector<std::string> names;
  for (const auto& [name, clip] : m_clips) names.push_back(name);
  return names;
}

}  // namespace engine
