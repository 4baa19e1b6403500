#include "engine/audio/ClipLibrary.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <future>
#include <stdexcept>
#include <system_error>

#include "engine/assets/ContentNode.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// A kept clip's file: magic, format, key, frames, hash of the samples (all as
// this machine writes them), then the samples as floats.
constexpr std::array<char, 8> kMagic{'H', 'C', 'L', 'I', 'P', 0, 0, 0};
constexpr std::uint64_t kFormat = 1;
constexpr std::size_t kHeaderSize = kMagic.size() + 4 * sizeof(std::uint64_t);
constexpr std::size_t kKeyDigits = 16;
constexpr const char* kExtension = ".clip";

// FNV-1a over 64-bit words (then the odd bytes): clips run to megabytes.
std::uint64_t Hash(const void* bytes, std::size_t size) {
  const auto* at = static_cast<const unsigned char*>(bytes);
  std::uint64_t hash = 14695981039346656037ull;
  for (; size >= sizeof(std::uint64_t); size -= sizeof(std::uint64_t), at += sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, sizeof word);
    hash = (hash ^ word) * 1099511628211ull;
  }
  for (; size > 0; --size, ++at) hash = (hash ^ *at) * 1099511628211ull;
  return hash;
}

std::vector<char> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return {};
  std::vector<char> bytes(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)));
  in.seekg(0);
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return {};
  return bytes;
}

std::optional<AudioClip> ReadClip(const std::filesystem::path& file, std::uint64_t key, const ClipFormat& format) {
  const std::vector<char> bytes = ReadFile(file);
  std::uint64_t header[4] = {};
  if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) != 0)
    return std::nullopt;
  std::memcpy(header, bytes.data() + kMagic.size(), sizeof header);
  const std::size_t sampleBytes = bytes.size() - kHeaderSize;
  if (header[0] != kFormat || header[1] != key || header[2] != format.frames ||
      sampleBytes != format.frames * sizeof(float) || header[3] != Hash(bytes.data() + kHeaderSize, sampleBytes))
    return std::nullopt;
  AudioClip clip{format.sampleRate, std::vector<float>(format.frames)};
  std::memcpy(clip.samples.data(), bytes.data() + kHeaderSize, sampleBytes);
  return clip;
}

// Through a temporary file, so that an interrupted run leaves no half clip;
// the clip's files with other keys go.
void WriteClip(const std::filesystem::path& file, const std::string& name, std::uint64_t key, const AudioClip& clip) {
  const std::size_t sampleBytes = clip.samples.size() * sizeof(float);
  const std::uint64_t header[4] = {kFormat, key, clip.samples.size(), Hash(clip.samples.data(), sampleBytes)};
  std::error_code ignored;
  const std::filesystem::path folder = file.parent_path();
  std::filesystem::create_directories(folder, ignored);
  const std::string prefix = name + "-";
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
    const std::string other = entry.path().filename().string();
    if (other.size() == prefix.size() + kKeyDigits + std::strlen(kExtension) && other.starts_with(prefix) &&
        other.ends_with(kExtension) && entry.path() != file)
      std::filesystem::remove(entry.path(), ignored);
  }
  std::filesystem::path partial = file;
  partial += ".part";
  std::error_code error;
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(kMagic.data(), kMagic.size());
    out.write(reinterpret_cast<const char*>(header), sizeof header);
    out.write(reinterpret_cast<const char*>(clip.samples.data()), static_cast<std::streamsize>(sampleBytes));
    if (!out) error = std::make_error_code(std::errc::io_error);
  }
  if (!error) std::filesystem::rename(partial, file, error);
  if (error) {
    std::filesystem::remove(partial, ignored);
    Log::Error("clips: cannot write '" + file.string() + "'");
  }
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
    entry.format = {sampleRate, Synth::Frames(*entry.recipe, sampleRate)};
    const std::string source =
        std::to_string(Synth::kVersion) + " " + std::to_string(sampleRate) + " " + recipe.json().dump();
    entry.key = Hash(source.data(), source.size());
  }
  return library;
}

void ClipLibrary::Add(std::string name, AudioClip clip) {
  Entry& entry = Insert(std::move(name));
  entry.format = {clip.sampleRate, clip.samples.size()};
  entry.clip = std::move(clip);
  entry.synthesised = true;
}

ClipLibrary::Entry& ClipLibrary::Insert(std::string name) {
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
  if (entry->recipe)
    std::call_once(entry->synthesis, [&] {
      entry->clip = Make(name, *entry);
      entry->synthesised = true;
    });
  return &entry->clip;
}

std::filesystem::path ClipLibrary::CacheFileOf(std::string_view name) const {
  const Entry* entry = Lookup(name);
  if (m_cacheFolder.empty() || !entry || !entry->recipe) return {};
  char digits[kKeyDigits + 1];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(entry->key));
  return m_cacheFolder / (std::string(name) + "-" + digits + kExtension);
}

AudioClip ClipLibrary::Make(std::string_view name, const Entry& entry) const {
  const std::filesystem::path file = CacheFileOf(name);
  std::error_code error;
  if (!file.empty() && std::filesystem::is_regular_file(file, error)) {
    if (std::optional<AudioClip> kept = ReadClip(file, entry.key, entry.format)) return std::move(*kept);
    Log::Warning("clips: '" + file.string() + "' is damaged or from another version; it is made again");
  }
  AudioClip clip = Synth::Render(*entry.recipe, entry.format.sampleRate);
  if (!file.empty()) WriteClip(file, std::string(name), entry.key, clip);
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
  for (const auto& [name, entry] : m_clips)
    clips.push_back(std::async(std::launch::async, [this, &name = name] { return Find(name); }));
  for (auto& clip : clips) clip.get();
}

bool ClipLibrary::SynthesiseNext() const {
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
