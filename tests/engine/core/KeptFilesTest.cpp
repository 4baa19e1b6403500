// Files kept between launches: read back byte for byte under their key only,
// the name's files with other keys removed, and a folder that cannot be
// written reported without anything half written.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/core/KeptFiles.h"
#include "support/LoggedErrors.h"
#include "support/TempStore.h"

namespace {

// Gives each test an object whose folder is already set, so a test only chooses where that folder
// lies.
engine::KeptFiles Files(const std::filesystem::path& folder) {
  engine::KeptFiles files("things", {'T', 'H', 'I', 'N', 'G', 0, 0, 0}, 1, ".thing");
  files.SetFolder(folder);
  return files;
}

TEST(KeptFiles, PayloadsComeBackUnderTheirKeyAndOtherKeysGo) {
  const test::TempStore store;
  const engine::KeptFiles files = Files(store.dir() / "things");
  std::vector<unsigned char> long_(1001);
  // The cast keeps the low eight bits: i = 37 gives 259, stored as 3. As 7 is odd, 256 bytes pass
  // before the pattern repeats, so zero bytes and bytes above 127 are covered.
  for (std::size_t i = 0; i < long_.size(); ++i) long_[i] = static_cast<unsigned char>(i * 7);
  const std::vector<unsigned char> payloads[] = {{}, {1, 2, 3}, long_};
  for (const std::vector<unsigned char>& payload : payloads) {
    // Each round writes key 42 again, so the later payloads also check that a new write replaces
    // the old one.
    ASSERT_TRUE(files.Write("Box", 42, payload));
    const engine::KeptFiles::Kept kept = files.Read("Box", 42);
    EXPECT_EQ(kept.status, engine::KeptFiles::Status::Read) << payload.size();
    EXPECT_EQ(kept.payload, payload) << payload.size();
    EXPECT_EQ(files.Read("Box", 43).status, engine::KeptFiles::Status::Missing);
  }
  ASSERT_TRUE(files.Write("Boxes", 1, payloads[1]));  // another name sharing the prefix
  ASSERT_TRUE(files.Write("Box", 43, payloads[1]));
  // Writing key 43 removed the file of key 42, while "Boxes" stays: names must match whole, not by
  // their first letters.
  EXPECT_FALSE(std::filesystem::exists(files.FileOf("Box", 42))) << "made from content that has changed";
  EXPECT_TRUE(std::filesystem::exists(files.FileOf("Boxes", 1)));
  EXPECT_EQ(files.Read("Box", 43).payload, payloads[1]);
}

TEST(KeptFiles, AFolderThatCannotBeWrittenIsReportedAndNothingIsKept) {
  const test::TempStore store;
  const std::filesystem::path folder = store.dir() / "things";
  // The temporary stream closes at the end of this statement, so the file stands before Write
  // needs its path as a folder.
  std::ofstream(folder) << "a file where the folder should be";
  const engine::KeptFiles files = Files(folder);
  test::ExpectLoggedError("things: cannot write");
  EXPECT_FALSE(files.Write("Box", 42, std::vector<unsigned char>{1, 2, 3}));
  EXPECT_EQ(files.Read("Box", 42).status, engine::KeptFiles::Status::Missing);
  EXPECT_TRUE(std::filesystem::is_regular_file(folder));
}

}  // namespace
