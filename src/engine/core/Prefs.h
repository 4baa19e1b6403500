#pragma once
// Prefs: the game's int, float and string preferences, kept in one SQLite file. Every set is a
// transaction committed before the call returns, so a value survives the game being killed right
// after. A key holds one type at a time: reading it with another type's getter gives the default.
// While no store is open, values are kept in memory only; opening a store replaces them with the
// stored ones, and closing forgets them. Main thread only.
#include <filesystem>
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
};

}  // namespace engine
