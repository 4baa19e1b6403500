/*
 * Keeps finished pictures on disk between runs. Get looks for the file that the name and key lead
 * to and decodes it when it can; otherwise it calls make, deletes the files the new picture
 * replaces and writes it out. Pixels are premultiplied in memory while PNG holds straight alpha,
 * so Read and Write convert in opposite directions.
 */
#include "engine/gles/PictureCache.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

// A 64-bit key in zero-padded hex; Get relies on this fixed length to recognise older files of a
// name.
constexpr std::size_t kKeyDigits = 16;

SpriteImage Read(const std::filesystem::path& file) {
  int width = 0, height = 0, channels = 0;
  stbi_uc* data = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
  if (!data) return {};
  SpriteImage image{width, height, {}};
  image.rgba.assign(data, data + static_cast<std::size_t>(width) * height * 4);
  stbi_image_free(data);
  // Premultiply: 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
  for (std::size_t i = 0; i < image.rgba.size(); i += 4)
    for (std::size_t c = 0; c < 3; ++c)
      image.rgba[i + c] = static_cast<std::uint8_t>((image.rgba[i + c] * image.rgba[i + 3] + 127) / 255);
  return image;
}

// Through a temporary file, so that an interrupted run leaves no half picture.
bool Write(const std::filesystem::path& file, const SpriteImage& image) {
  std::vector<std::uint8_t> straight = image.rgba;
  // Divide alpha out again: 100 at alpha 128 becomes (12800 * 255 / 128 + rounding), at most 255;
  // alpha 0 has no colour to recover and would divide by zero.
  for (std::size_t i = 0; i < straight.size(); i += 4) {
    const int alpha = straight[i + 3];
    for (std::size_t c = 0; c < 3; ++c)
      straight[i + c] =
          alpha == 0 ? 0 : static_cast<std::uint8_t>(std::min(255, (straight[i + c] * 255 + alpha / 2) / alpha));
  }
  std::filesystem::path partial = file;
  partial += ".part";
  std::error_code error;
  if (!stbi_write_png(partial.string().c_str(), image.width, image.height, 4, straight.data(), image.width * 4))
    return false;
  std::filesystem::rename(partial, file, error);
  return !error;
}

}  // namespace

std::filesystem::path PictureCache::FileOf(const std::string& name, std::uint64_t key) const {
  char digits[kKeyDigits + 1];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(key));
  return m_folder / (name + "-" + digits + ".png");
}

SpriteImage PictureCache::Get(const std::string& name, std::uint64_t key, const std::function<SpriteImage()>& make) {
  const std::filesystem::path file = FileOf(name, key);
  std::error_code error;
  if (std::filesystem::is_regular_file(file, error)) {
    if (SpriteImage cached = Read(file); !cached.rgba.empty()) return cached;
    Log::Warning("pictures: '" + file.string() + "' cannot be read; it is made again");
  }
  SpriteImage picture = make();
  // An empty picture is not saved, and the older files stay.
  if (picture.rgba.empty()) return picture;
  // Older pictures of this name were made from sources that have changed.
  const std::string prefix = name + "-";
  // The exact length matters: "A-" also begins "A-B-" plus a key, which belongs to another name. A
  // missing folder sets error and the loop does not run.
  for (const auto& entry : std::filesystem::directory_iterator(m_folder, error)) {
    const std::string other = entry.path().filename().string();
    if (other.size() == prefix.size() + kKeyDigits + 4 && other.starts_with(prefix) && other.ends_with(".png") &&
        entry.path() != file)
      std::filesystem::remove(entry.path(), error);
  }
  std::filesystem::create_directories(m_folder, error);
  if (!Write(file, picture)) Log::Error("pictures: cannot write '" + file.string() + "'");
  return picture;
}

// Passing the previous result as hash continues it, so "ab" then "c" gives the same value as
// "abc".
std::uint64_t PictureCache::Hash(std::string_view text, std::uint64_t hash) {
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace engine
