#pragma once
// ClipLibrary: the game's clips by name. Load reads every recipe of a folder
// (<clip name>.json) at once, so a faulty recipe stops the start, but makes no
// sound yet: a clip is synthesised the first time it is asked for (Find), and
// SynthesiseAll makes them all ahead (a window, so that no first play stalls
// a frame). Lengths come from the recipes, without synthesis.
//
// Clips are never changed once made, so one library can be shared by every
// runtime of a process; synthesis on first use is safe from any thread.
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundRecipe.h"

namespace engine {

class ClipLibrary {
 public:
  // Reads every .json recipe in folder. Errors name a file as
  // displayFolder/<file> (ContentError with the JSON pointer and what was
  // expected); a folder that cannot be read throws too.
  static ClipLibrary Load(const std::filesystem::path& folder, int sampleRate,
                          std::string_view displayFolder = "content/sounds");

  // A clip made elsewhere. Throws when a clip of that name is already there.
  void Add(std::string name, AudioClip clip);
  // The clip, synthesised now if it was not yet; nullptr when there is none.
  const AudioClip* Find(std::string_view name) const;
  // Seconds, without synthesis; nullopt when there is no such clip.
  std::optional<double> Length(std::string_view name) const;
  void SynthesiseAll() const;
  std::vector<std::string> names() const;

 private:
  struct Entry {
    std::optional<SoundRecipe> recipe;  // none: added ready-made
    int sampleRate = 0;
    double length = 0;
    mutable std::once_flag synthesised;
    mutable AudioClip clip;
  };

  Entry& Insert(std::string name);

  std::map<std::string, Entry, std::less<>> m_clips;
};

}  // namespace engine
