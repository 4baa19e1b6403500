/*
 * Turns a name and a key into a path and keeps one checked payload there. Write and Read share a
 * layout of magic, four header words and payload, so a change to it must be made in both. Both
 * start from FileOf, whose empty path for an unset folder makes Read report Missing and Write
 * return false. The stored hash covers the payload alone; Read compares the other header words
 * directly.
 */
#include "engine/core/KeptFiles.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A 64-bit key at four bits a digit; FileOf's format string and the sweep in Write both rely on
// this width.
constexpr std::size_t kKeyDigits = 16;
constexpr std::size_t kHeaderWords = 4;  // format, key, payload size, payload hash

}  // namespace

KeptFiles::KeptFiles(std::string label, std::array<char, 8> magic, std::uint64_t format, std::string extension)
    : m_label(std::move(label)), m_magic(magic), m_format(format), m_extension(std::move(extension)) {}

std::uint64_t KeptFiles::Hash(const void* bytes, std::size_t size, std::uint64_t seed) {
  const auto* at = static_cast<const unsigned char*>(bytes);
  std::uint64_t hash = seed;
  // memcpy loads a word from input of any alignment. 20 bytes take two word steps and four byte
  // steps, so chained calls equal one call only if the earlier pieces are multiples of 8 bytes
  // long.
  for (; size >= sizeof(std::uint64_t); size -= sizeof(std::uint64_t), at += sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, sizeof word);
    hash = (hash ^ word) * 1099511628211ull;
  }
  for (; size > 0; --size, ++at) hash = (hash ^ *at) * 1099511628211ull;
  return hash;
}

std::filesystem::path KeptFiles::FileOf(std::string_view name, std::uint64_t key) const {
  if (m_folder.empty()) return {};
  char digits[kKeyDigits + 1];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(key));
  return m_folder / (std::string(name) + "-" + digits + m_extension);
}

KeptFiles::Kept KeptFiles::Read(std::string_view name, std::uint64_t key) const {
  const std::filesystem::path file = FileOf(name, key);
  std::error_code error;
  if (file.empty() || !std::filesystem::is_regular_file(file, error)) return {};
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  // Opened at its end, so tellg gives the size. A failed open gives -1, which is below the 40
  // header bytes and so reads as Damaged.
  const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
  constexpr std::size_t kHeaderSize = sizeof m_magic + kHeaderWords * sizeof(std::uint64_t);
  if (size < static_cast<std::streamoff>(kHeaderSize)) return {Status::Damaged, {}};
  std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())) ||
      std::memcmp(bytes.data(), m_magic.data(), m_magic.size()) != 0)
    return {Status::Damaged, {}};
  std::uint64_t header[kHeaderWords] = {};
  std::memcpy(header, bytes.data() + m_magic.size(), sizeof header);
  const std::size_t payloadSize = bytes.size() - kHeaderSize;
  // The key check rejects a file renamed from another key. The hash comes last, so the payload is
  // scanned only after the cheap checks pass.
  if (header[0] != m_format || header[1] != key || header[2] != payloadSize ||
      header[3] != Hash(bytes.data() + kHeaderSize, payloadSize))
    return {Status::Damaged, {}};
  bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(kHeaderSize));
  return {Status::Read, std::move(bytes)};
}

bool KeptFiles::Write(std::string_view name, std::uint64_t key, std::span<const unsigned char> payload) const {
  const std::filesystem::path file = FileOf(name, key);
  if (file.empty()) return false;
  std::error_code ignored;
  std::filesystem::create_directories(m_folder, ignored);
  // The name's files with other keys were made from content that has changed.
  const std::string prefix = std::string(name) + "-";
  for (const auto& entry : std::filesystem::directory_iterator(m_folder, ignored)) {
    const std::string other = entry.path().filename().string();
    // The exact length spares longer names with the same start: for "door", a "door-open" file has
    // the prefix but five characters too many.
    if (other.size() == prefix.size() + kKeyDigits + m_extension.size() && other.starts_with(prefix) &&
        other.ends_with(m_extension) && entry.path() != file)
      std::filesystem::remove(entry.path(), ignored);
  }
  const std::uint64_t header[kHeaderWords] = {m_format, key, payload.size(), Hash(payload.data(), payload.size())};
  std::filesystem::path partial = file;
  partial += ".part";
  std::error_code error;
  {
    // The enclosing block closes the stream before the rename gives the file its final name.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(m_magic.data(), static_cast<std::streamsize>(m_magic.size()));
    out.write(reinterpret_cast<const char*>(header), sizeof header);
    out.write(reinterpret_cast<const char*>(payload.data()), static_cast<std::streamsize>(payload.size()));
    if (!out) error = std::make_error_code(std::errc::io_error);
  }
  if (!error) std::filesystem::rename(partial, file, error);
  if (!error) return true;
  std::filesystem::remove(partial, ignored);
  Log::Error(m_label + ": cannot write '" + file.string() + "'");
  return false;
}

}  // namespace engine
