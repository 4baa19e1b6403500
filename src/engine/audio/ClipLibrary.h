#pragma once
// ClipLibrary: the game's clips by name, made at start by synthesising every
// recipe of a folder (<clip name>.json). Read-only once built, so one library
// can be shared by every runtime of a process.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class ClipLibrary {
 public:
  // Synthesises every .json recipe in folder, in name order. Errors name a file
  // as displayFolder/<file> (ContentError with the JSON pointer and what was
  // expected); a folder that cannot be read throws too.
  static ClipLibrary Synthesise(const std::filesystem::path& folder, int sampleRate,
                                std::string_view displayFolder = "content/sounds");

  // Throws when a clip of that name is already there.
  void Add(std::string name, AudioClip clip);
  // nullptr when there is none.
  const AudioClip* Find(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, AudioClip, std::less<>> m_clips;
};

}  // namespace engine
