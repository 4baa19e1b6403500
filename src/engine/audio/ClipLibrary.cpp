/*
 * Load and Add fill a map of entries by name; after that the const methods look entries up and
 * make samples on demand. Find is the one way to a clip's samples: the first call for an entry
 * runs Make, which reads the kept file or else renders the clip and writes that file. Each entry's
 * once_flag guards its mutable clip, while the atomic flag answers IsSynthesised without waiting.
 * Load, Add and SetCacheFolder take no lock, so they must be done before threads share the
 * library.
 */
#include "engine/audio/ClipLibrary.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <future>
#include <stdexcept>

#include "engine/assets/ContentNode.h"
#include "engine/audio/Synth.h"
#include "engine/core/KeptFiles.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// A clip is kept as its samples, floats as this machine writes them.
constexpr std::array<char, 8> kMagic{'H', 'C', 'L', 'I', 'P', 0, 0, 0};
// Goes into each key's source text as well as to KeptFiles, so a new number changes every key.
constexpr std::uint64_t kFormat = 2;

KeptFiles KeptClips(const std::filesystem::path& folder) {
  KeptFiles files("clips", kMagic, kFormat, ".clip");
  files.SetFolder(folder);
  return files;
}

}  // namespace

ClipLibrary ClipLibrary::Load(const std::filesystem::path& folder, int sampleRate, std::string_view displayFolder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());  // the same fault first, wherever the folder is

  ClipLibrary library;
  for (const std::filesystem::path& file : files) {
    const std::string display = (std::filesystem::path(displayFolder) / file.filename()).generic_string();
    Entry& entry = library.Insert(file.stem().string());
    const ContentNode recipe = ContentNode::LoadFile(file, display);
    entry.recipe = SoundRecipe::Read(recipe);
    // Render sizes its samples with the same Frames call, so this format matches them before they
    // exist: a length of 0.5 s at 8000 Hz is 4000 frames.
    entry.format = {sampleRate, Synth::Frames(*entry.recipe, sampleRate)};
    // The spaces keep the numbers apart; without them 2 then 18 would read the same as 21 then 8.
    const std::string source = std::to_string(kFormat) + " " + std::to_string(Synth::kVersion) + " " +
                               std::to_string(sampleRate) + " " + recipe.json().dump();
    entry.key = KeptFiles::Hash(source.data(), source.size());
  }
  return library;
}

void ClipLibrary::Add(std::string name, AudioClip clip) {
  Entry& entry = Insert(std::move(name));
  // The format is taken first, because the move below empties clip.samples.
  entry.format = {clip.sampleRate, clip.samples.size()};
  entry.clip = std::move(clip);
  entry.synthesised = true;
}

ClipLibrary::Entry& ClipLibrary::Insert(std::string name) {
  // Built in place, since an Entry's once_flag and atomic can be neither copied nor moved. Map
  // nodes stay put, so the reference survives later inserts.
  const auto [it, added] = m_clips.try_emplace(name);
  if (!added) throw std::invalid_argument("ClipLibrary: there is already a clip named '" + name + "'");
  return it->second;
}

const ClipLibrary::Entry* ClipLibrary::Lookup(std::string_view name) const {
  const auto it = m_clips.find(name);
  return it == m_clips.end() ? nullptr : &it->second;
}

const AudioClip* ClipLibrary::Find(std::string_view name) const {
  const Entry* entry = Lookup(name);
  if (!entry) return nullptr;
  // A clip added ready-made has no recipe and skips this. Threads asking for the same clip wait
  // here for the first; if Make throws, the once_flag stays unset and the next call tries again.
  if (entry->recipe)
    std::call_once(entry->synthesis, [&] {
      entry->clip = Make(name, *entry);
      // Set after the clip is in place, so true means its samples are complete.
      entry->synthesised = true;
    });
  return &entry->clip;
}

std::filesystem::path ClipLibrary::CacheFileOf(std::string_view name) const {
  const Entry* entry = Lookup(name);
  if (!entry || !entry->recipe) return {};
  return KeptClips(m_cacheFolder).FileOf(name, entry->key);
}

AudioClip ClipLibrary::Make(std::string_view name, const Entry& entry) const {
  const KeptFiles kept = KeptClips(m_cacheFolder);
  const KeptFiles::Kept file = kept.Read(name, entry.key);
  // The size must match exactly before the copy: 4000 frames need 16000 bytes. Anything else is
  // rendered anew.
  if (file.status == KeptFiles::Status::Read && file.payload.size() == entry.format.frames * sizeof(float)) {
    AudioClip clip{entry.format.sampleRate, std::vector<float>(entry.format.frames)};
    std::memcpy(clip.samples.data(), file.payload.data(), file.payload.size());
    return clip;
  }
  // A missing file is normal on a first launch, so it gives no warning.
  if (file.status != KeptFiles::Status::Missing)
    Log::Warning("clips: '" + kept.FileOf(name, entry.key).string() +
                 "' is damaged or from another version; it is made again");
  AudioClip clip = Synth::Render(*entry.recipe, entry.format.sampleRate);
  kept.Write(name, entry.key,
             {reinterpret_cast<const unsigned char*>(clip.samples.data()), clip.samples.size() * sizeof(float)});
  return clip;
}

std::optional<ClipFormat> ClipLibrary::Format(std::string_view name) const {
  const Entry* entry = Lookup(name);
  return entry ? std::optional(entry->format) : std::nullopt;
}

std::optional<double> ClipLibrary::Length(std::string_view name) const {
  const std::optional<ClipFormat> format = Format(name);
  return format ? std::optional(format->length()) : std::nullopt;
}

bool ClipLibrary::IsSynthesised(std::string_view name) const {
  const Entry* entry = Lookup(name);
  return entry && entry->synthesised;
}

void ClipLibrary::SynthesiseAll() const {
  // Side by side: a window waits for the lobby tune alone before its first frame.
  std::vector<std::future<const AudioClip*>> clips;
  // The captured name refers to the map's own key, which outlives the threads.
  for (const auto& [name, entry] : m_clips)
    clips.push_back(std::async(std::launch::async, [this, &name = name] { return Find(name); }));
  // Waits for each clip, and rethrows here what its synthesis threw.
  for (auto& clip : clips) clip.get();
}

bool ClipLibrary::SynthesiseNext() const {
  // Goes in name order from the start each time, passing over the clips already made.
  for (const auto& [name, entry] : m_clips)
    if (!entry.synthesised) return Find(name) != nullptr;
  return false;
}

std::vector<std::string> ClipLibrary::names() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : m_clips) names.push_back(name);
  return names;
}

}  // namespace engine
