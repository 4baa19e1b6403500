#pragma once
// PictureCache: pictures kept as PNG files in a folder, so that a picture
// that is costly to make (a model rendered offscreen) is made once and read
// back on later runs. Each file is named after its picture and a key, a hash
// of everything it is made from: "Avatar_RunnerClassic-0123456789abcdef.png".
// A changed source gives a new key, so the picture is made again and the
// files of that name with other keys are removed.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/gles/SpriteCanvas.h"

namespace engine {

class PictureCache {
 public:
  // The folder is made when the first picture is saved.
  explicit PictureCache(std::filesystem::path folder) : m_folder(std::move(folder)) {}

  // The picture read from its file when that is there and readable; else
  // make's, saved (a failed save is logged and the picture still returned).
  SpriteImage Get(const std::string& name, std::uint64_t key, const std::function<SpriteImage()>& make);
  std::filesystem::path FileOf(const std::string& name, std::uint64_t key) const;

  // 64-bit FNV-1a, continued from a previous hash.
  static std::uint64_t Hash(std::string_view text, std::uint64_t hash = 14695981039346656037ull);

 private:
  std::filesystem::path m_folder;
};

}  // namespace engine
