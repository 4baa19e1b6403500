#pragma once
// KeptFiles: files the game makes from its content and keeps between launches
// (synthesised clips, baked navmeshes), in one folder. Each is named after
// what it holds and a key, a hash of everything it is made from:
// "<name>-<16 hex digits><extension>", so that changed content finds no file
// and is made again. A file holds a magic, a format number, the key, the
// payload's size and hash (as this machine writes them), then the payload:
// a damaged, truncated or foreign file reads as Damaged, never as wrong data.
// Writing goes through a temporary file and a rename, so that an interrupted
// run leaves no half file, and removes the name's files with other keys.
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class KeptFiles {
 public:
  // label names the files in log lines ("clips", "navmesh").
  KeptFiles(std::string label, std::array<char, 8> magic, std::uint64_t format, std::string extension);

  // Empty: nothing is kept. The folder is made by the first write.
  void SetFolder(std::filesystem::path folder) { m_folder = std::move(folder); }
  const std::filesystem::path& folder() const { return m_folder; }

  // Where name's file of this key is; empty without a folder.
  std::filesystem::path FileOf(std::string_view name, std::uint64_t key) const;

  enum class Status { Missing, Damaged, Read };
  struct Kept {
    Status status = Status::Missing;
    std::vector<unsigned char> payload;  // when Read
  };
  Kept Read(std::string_view name, std::uint64_t key) const;

  // Keeps payload as name's file of this key. A file that cannot be written
  // is logged as an error and left out; false then.
  bool Write(std::string_view name, std::uint64_t key, std::span<const unsigned char> payload) const;

  // 64-bit FNV-1a over 64-bit words, then the odd bytes; seed chains calls.
  static std::uint64_t Hash(const void* bytes, std::size_t size, std::uint64_t seed = 14695981039346656037ull);

 private:
  std::string m_label;
  std::array<char, 8> m_magic;
  std::uint64_t m_format;
  std::string m_extension;
  std::filesystem::path m_folder;
};

}  // namespace engine
