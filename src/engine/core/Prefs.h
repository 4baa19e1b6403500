#pragma once
// Prefs: the game's int, float and string preferences, kept in one SQLite file. Every set is a
// transaction committed before the call returns, so a value survives the game being killed right
// after; a Transaction groups several sets into one. A write that fails (a full disk, a
// read-only folder) keeps the value in memory, SaveProblem() says why, and the unsaved values are
// written again with the next write or Retry(). A key holds one type at a time: reading it with another type's getter
// gives the default. While no store is open, values are kept in memory only; opening a store replaces them with the
// stored ones, and closing forgets them. Main thread only.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Prefs {
 public:
  // Opens the store at `file`, creating its folders and the file as needed, after closing the
  // store open before. A file that is not a healthy store (not a database, failing its check,
  // another schema) is renamed to "<file>.damaged-<UTC YYYYMMDD-HHMMSS>" with a warning in the
  // log, and an empty store takes its place. False, with a warning, when no store could be
  // opened at all.
  static bool Open(const std::filesystem::path& file);
  static void Close();
  static bool IsOpen();

  static void SetInt(std::string_view key, int value);
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetFloat(std::string_view key, float value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetString(std::string_view key, std::string_view value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // The sets and deletes made while one lives reach the file together when the outermost one
  // ends: a game stopped in between keeps none of them.
  class Transaction {
   public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
  };

  // Why values are not being saved (the last write failed), or empty.
  static const std::string& SaveProblem();
  // Writes the values the failed writes left unsaved; true when nothing is left unsaved.
  static bool Retry();

  // Called after each set or delete was written: committed, or inside the open Transaction;
  // tests stop the game there to see what a crash keeps. Empty clears it.
  static void SetWriteHook(std::function<void(std::string_view key)> hook);
};

}  // namespace engine
