#pragma once
// ClipLibrary: the game's clips by name. Load reads every recipe of a folder
// (<clip name>.json) at once, so a faulty recipe stops the start, but makes no
// sound yet: a clip is synthesised the first time it is asked for (Find), on
// the calling thread, and SynthesiseAll makes them all ahead, side by side on
// threads of their own (a window, so that no first play stalls a frame);
// SynthesiseNext makes them one at a time where there are no threads.
// Formats and lengths come from the recipes, without synthesis.
//
// With a cache folder, a synthesised clip is kept there as a file named after
// the clip and a key, a hash of its recipe, the rate and the synthesiser's
// version ("Jump-0123456789abcdef.clip"), and later launches read it back
// instead of synthesising; a changed recipe gets a new key and the file with
// the old one is removed. A file that cannot be trusted (damaged, truncated,
// another format) is reported and made again.
//
// A library holds its clips at the rate it was loaded for: the rate of the
// device they are heard through, so that the mixer plays them sample for
// sample (a clip of another rate is resampled as it plays).
//
// Clips are never changed once made, so one library can be shared by every
// runtime of a process; synthesis on first use is safe from any thread.
#include <atomic>
#include <cstdint>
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
  // Reads every .json recipe in folder, for clips at sampleRate. Errors name
  // a file as displayFolder/<file> (ContentError with the JSON pointer and
  // what was expected); a folder that cannot be read throws too.
  static ClipLibrary Load(const std::filesystem::path& folder, int sampleRate,
                          std::string_view displayFolder = "content/sounds");

  // A clip made elsewhere. Throws when a clip of that name is already there.
  void Add(std::string name, AudioClip clip);
  // The clip, synthesised now if it was not yet; nullptr when there is none.
  const AudioClip* Find(std::string_view name) const;
  // Rate and frames, without synthesis; nullopt when there is no such clip.
  std::optional<ClipFormat> Format(std::string_view name) const;
  // Seconds, without synthesis; nullopt when there is no such clip.
  std::optional<double> Length(std::string_view name) const;
  // Whether the clip's samples have been made (a clip added ready-made has).
  bool IsSynthesised(std::string_view name) const;
  void SynthesiseAll() const;
  // Makes one clip not made yet, on this thread; false when every clip is made.
  bool SynthesiseNext() const;
  std::vector<std::string> names() const;

  // Where synthesised clips are kept (made when the first is saved); set it
  // before the first Find. Empty: none are kept.
  void SetCacheFolder(std::filesystem::path folder) { m_cacheFolder = std::move(folder); }
  std::filesystem::path CacheFileOf(std::string_view name) const;

 private:
  struct Entry {
    std::optional<SoundRecipe> recipe;  // none: added ready-made
    ClipFormat format;
    std::uint64_t key = 0;  // of the recipe at its rate
    mutable std::once_flag synthesis;
    mutable std::atomic<bool> synthesised = false;
    mutable AudioClip clip;
  };

  Entry& Insert(std::string name);
  const Entry* Lookup(std::string_view name) const;
  AudioClip Make(std::string_view name, const Entry& entry) const;

  std::map<std::string, Entry, std::less<>> m_clips;
  std::filesystem::path m_cacheFolder;
};

}  // namespace engine
