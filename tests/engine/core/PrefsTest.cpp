/*
 * Checks that saved values survive closing, a killed process, a full disk and a damaged file, each
 * time by opening the store again and reading it. Prefs is shared by the whole process, so the
 * fixture gives each test its own folder and closes the store before deleting it. The kill tests
 * fork: the child opens the store and dies, and the parent opens it only after waiting for the
 * child, so no SQLite connection is carried across the fork. The damage tests put a bad file in
 * place before Open and then look for the copy moved aside.
 */
#include "engine/core/Prefs.h"

#include "engine/core/Log.h"
#include "support/CaseName.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Reads in binary so that damaged bytes compare exactly. A file that cannot be opened gives an
// empty string.
std::string ReadFile(const fs::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetStderr(false);
    Log::Reset();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test->name();
    std::replace(name.begin(), name.end(), '/', '-');  // parameterised names hold a '/'
    folder_ = fs::temp_directory_path() / ("hideaway-prefs-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(folder_);
    // The "data" folder is not created here, so Open has to make the folders above its file.
    file_ = folder_ / "data" / "prefs.db";
  }
  void TearDown() override {
    Prefs::Close();
    fs::remove_all(folder_);
    Log::Reset();
    Log::SetStderr(true);
  }

  // Files next to the store that a damaged one was moved to: "prefs.db.damaged-YYYYMMDD-HHMMSS".
  // (Matched by hand: GCC 12's std::regex trips -Wmaybe-uninitialized in optimised sanitizer builds.)
  std::vector<fs::path> DamagedCopies() const {
    const auto isCopy = [](const std::string& name) {
      const std::string prefix = "prefs.db.damaged-";
      // Taken before the prefix is checked, so the start is capped at the length of the name:
      // substr throws when it starts past the end, as it would for "prefs.db" with 8 characters
      // against a prefix of 17.
      const std::string stamp = name.substr(std::min(name.size(), prefix.size()));
      if (!name.starts_with(prefix) || stamp.size() != 15) return false;
      // The 15 characters are eight digits, a '-' at index 8 and six digits.
      for (std::size_t i = 0; i < stamp.size(); ++i)
        if (i == 8 ? stamp[i] != '-' : !std::isdigit(static_cast<unsigned char>(stamp[i]))) return false;
      return true;
    };
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(file_.parent_path())) {
      if (isCopy(entry.path().filename().string())) copies.push_back(entry.path());
    }
    return copies;
  }

  fs::path folder_;
  fs::path file_;
};

TEST_F(PrefsTest, ValuesKeepTheirTypeAcrossAReopen) {
  ASSERT_TRUE(Prefs::Open(file_));
  Prefs::SetInt("Coins", -120);
  Prefs::SetFloat("MusicVolume", 0.35f);
  Prefs::SetString("Skin", "Banana <b>");
  Prefs::SetString(std::string_view{}, "");  // an empty view has no data pointer
  Prefs::SetInt("Changed", 1);
  // The last write decides the type as well as the value, so the key stops being an int.
  Prefs::SetString("Changed", "now a string");
  Prefs::Close();

  ASSERT_TRUE(Prefs::Open(file_));
  EXPECT_EQ(Prefs::GetInt("Coins"), -120);
  EXPECT_EQ(Prefs::GetFloat("MusicVolume"), 0.35f);
  EXPECT_EQ(Prefs::GetString("Skin"), "Banana <b>");
  EXPECT_TRUE(Prefs::HasKey(""));
  // A stored empty string is a value of its own and must not be taken for a missing key, which
  // would give "default".
  EXPECT_EQ(Prefs::GetString("", "default"), "");
  EXPECT_EQ(Prefs::GetString("Changed"), "now a string");

  // The wrong getter, like a missing key, gives the default.
  EXPECT_EQ(Prefs::GetInt("Changed", 7), 7);
  // An int is not converted: the stored -120 is ignored and the default comes back.
  EXPECT_EQ(Prefs::GetFloat("Coins", 2.5f), 2.5f);
  EXPECT_EQ(Prefs::GetString("MusicVolume", "x"), "x");
  EXPECT_EQ(Prefs::GetInt("Missing"), 0);
  EXPECT_FALSE(Prefs::HasKey("Missing"));
}

TEST_F(PrefsTest, DeletionsAreSaved) {
  ASSERT_TRUE(Prefs::Open(file_));
  Prefs::SetInt("Kept", 1);
  Prefs::SetInt("Deleted", 2);
  Prefs::DeleteKey("Deleted");
  Prefs::Close();
  ASSERT_TRUE(Prefs::Open(file_));
  EXPECT_TRUE(Prefs::HasKey("Kept"));
  EXPECT_FALSE(Prefs::HasKey("Deleted"));

  Prefs::DeleteAll();
  EXPECT_FALSE(Prefs::HasKey("Kept"));
  Prefs::Close();
  // Opened again to show that DeleteAll emptied the file and not just the values in memory.
  ASSERT_TRUE(Prefs::Open(file_));
  EXPECT_FALSE(Prefs::HasKey("Kept"));
}

TEST_F(PrefsTest, WithoutAStoreValuesLiveInMemoryOnly) {
  Prefs::SetInt("Level", 3);
  EXPECT_FALSE(Prefs::IsOpen());
  EXPECT_EQ(Prefs::GetInt("Level"), 3);

  // The store's folder cannot be made where a file stands.
  fs::create_directories(folder_);
  std::ofstream(folder_ / "blocker") << "a file";
  EXPECT_FALSE(Prefs::Open(folder_ / "blocker" / "prefs.db"));
  EXPECT_THAT(Log::Lines("in memory only"), ::testing::SizeIs(1));
  // A failed Open leaves Prefs usable, with sets and gets still working in memory.
  Prefs::SetInt("Level", 4);
  EXPECT_EQ(Prefs::GetInt("Level"), 4);

  ASSERT_TRUE(Prefs::Open(file_));
  // Values set while no store was open are neither kept nor written into the one opened later.
  EXPECT_FALSE(Prefs::HasKey("Level"));
}

TEST_F(PrefsTest, ASetSurvivesTheGameBeingKilledRightAfter) {
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    if (!Prefs::Open(file_)) _exit(1);
    Prefs::SetFloat("MusicVolume", 0.75f);
    // SIGKILL cannot be caught, so no destructor and no Close runs in the child. The value must be
    // in the store by the time SetFloat returns.
    raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child did not reach the kill";

  ASSERT_TRUE(Prefs::Open(file_));
  EXPECT_EQ(Prefs::GetFloat("MusicVolume"), 0.75f);
}

// The child sets "Coins" alone, then "Coins" and "Skin" in one transaction, and
// is killed right after the first write of it reached the store.
TEST_F(PrefsTest, ATransactionReachesTheFileWholeOrNotAtAll) {
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    if (!Prefs::Open(file_)) _exit(1);
    Prefs::SetInt("Coins", 600);
    // Set after the first SetInt, so that 600 is stored before any write can kill the child.
    Prefs::SetWriteHook([](std::string_view) { raise(SIGKILL); });
    Prefs::Transaction purchase;
    Prefs::SetInt("Coins", 100);
    Prefs::SetInt("Skin", 1);
    // Leaves without running the destructor of the transaction. If no write had reached the store
    // by now, the child would exit normally and the parent's check for the kill would fail.
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child did not reach the kill";

  ASSERT_TRUE(Prefs::Open(file_));
  // The 100 written inside the unfinished transaction is undone, and the value from before it is
  // back.
  EXPECT_EQ(Prefs::GetInt("Coins"), 600);
  EXPECT_FALSE(Prefs::HasKey("Skin"));

  {
    // The block ends the transaction, so it is complete before the store is opened again.
    Prefs::Transaction purchase;
    Prefs::SetInt("Coins", 100);
    Prefs::SetInt("Skin", 1);
  }
  ASSERT_TRUE(Prefs::Open(file_));
  EXPECT_EQ(Prefs::GetInt("Coins"), 100);
  EXPECT_EQ(Prefs::GetInt("Skin"), 1);
}

// A file size limit stands in for a full disk: writes fail with EFBIG as they
// would with ENOSPC.
TEST_F(PrefsTest, AFailedWriteIsToldAndWrittenOnceSpaceComesBack) {
  ASSERT_TRUE(Prefs::Open(file_));
  Prefs::SetInt("Coins", 100);
  ASSERT_EQ(Prefs::SaveProblem(), "");

  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  // By default this signal ends the process. Ignored, it lets the write fail with an error that
  // Prefs can report.
  signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit is lowered. A process without privileges cannot raise its hard limit
  // again, so lowering that would make the restore below fail.
  const rlimit full{.rlim_cur = 64 * 1024, .rlim_max = saved.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
  // 256 KiB cannot fit in a file limited to 64 KiB, so this write is bound to fail.
  Prefs::SetString("Diary", std::string(256 * 1024, 'x'));
  Prefs::SetInt("Coins", 250);
  // Copied while the limit holds, because the later Retry that succeeds clears the problem.
  const std::string problem = Prefs::SaveProblem();
  EXPECT_FALSE(Prefs::Retry());
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, SIG_DFL);

  EXPECT_NE(problem, "") << "the failure is told";
  EXPECT_EQ(Prefs::GetInt("Coins"), 250) << "the game goes on with the value in memory";
  EXPECT_THAT(Log::Lines("Prefs: could not"), ::testing::SizeIs(1)) << "logged once, not at every write";
  // One retry has to bring both the diary and the coins to the file, as the reopened store shows.
  EXPECT_TRUE(Prefs::Retry());
  EXPECT_EQ(Prefs::SaveProblem(), "");
  ASSERT_TRUE(Prefs::Open(file_));
  EXPECT_EQ(Prefs::GetInt("Coins"), 250);
  EXPECT_EQ(Prefs::GetString("Diary").size(), 256u * 1024);
}

// Writes a file at `path` that is not a healthy store of ours.
using Damage = void (*)(const fs::path& path);

void ExecSql(const fs::path& path, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  // A fatal assertion returns from the function it stands in, so this helper has to return void,
  // and a failure does not end the calling test.
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

struct DamageCase {
  const char* name;
  Damage damage;
};

// GoogleTest finds this by argument lookup and shows the case by name. Without it, the struct
// would be printed as raw bytes.
void PrintTo(const DamageCase& damage, std::ostream* out) { *out << damage.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one from PrefsTest.
class DamagedPrefsTest : public PrefsTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedPrefsTest, IsMovedAsideAndAnEmptyStoreTakesItsPlace) {
  fs::create_directories(file_.parent_path());
  GetParam().damage(file_);
  // Read before Open, which moves the file away.
  const std::string damagedBytes = ReadFile(file_);

  ASSERT_TRUE(Prefs::Open(file_));

  const std::vector<fs::path> copies = DamagedCopies();
  ASSERT_EQ(copies.size(), 1u);
  // Compared inside EXPECT_TRUE so that a failure prints the message and not thousands of raw
  // bytes.
  EXPECT_TRUE(ReadFile(copies[0]) == damagedBytes) << "the moved copy differs from the damaged file";
  const auto warnings = Log::Lines(copies[0].string());
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].level, LogLevel::Warning);
  EXPECT_THAT(warnings[0].text, ::testing::HasSubstr("damaged"));

  EXPECT_FALSE(Prefs::HasKey("Coins"));
  Prefs::SetInt("Coins", 5);
  Prefs::Close();
  ASSERT_TRUE(Prefs::Open(file_));
  EXPECT_EQ(Prefs::GetInt("Coins"), 5);
  // Still one copy: the new store was accepted as healthy when opened again.
  EXPECT_EQ(DamagedCopies().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedPrefsTest,
    ::testing::Values(DamageCase{"GarbageBytes",
                                 [](const fs::path& path) {
                                   std::ofstream out(path, std::ios::binary);
                                   // The bytes run 11, 48, 85 and so on, wrapping at 256, and so
                                   // do not begin with the 'S' (83) of an SQLite header.
                                   for (int i = 0; i < 4096; ++i) out.put(static_cast<char>(i * 37 + 11));
                                 }},
                      DamageCase{"ShortText", [](const fs::path& path) { std::ofstream(path) << "Coins=5\n"; }},
                      DamageCase{
                          "AnotherSchema",
                          [](const fs::path& path) { ExecSql(path, "CREATE TABLE settings (name TEXT, data BLOB)"); }},
                      DamageCase{"NewerVersion",
                                 [](const fs::path& path) {
                                   // A valid SQLite file, unlike the garbage and the short text,
                                   // so it has to be turned down for what it holds.
                                   ExecSql(path,
                                           "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind INTEGER, value);"
                                           "PRAGMA user_version = 9");
                                 }}),
    test::CaseName());

}  // namespace
}  // namespace engine
