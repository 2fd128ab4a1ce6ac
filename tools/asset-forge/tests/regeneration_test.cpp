// The committed assets are exactly what the forge makes: regenerating changes no byte.
#include <gtest/gtest.h>

#include <set>

#include "asset_test_support.h"

namespace fs = std::filesystem;
using namespace forge_test;

namespace {

// The proven winning runs in solutions/ are not the forge's: the planner writes them, and `make
// solutions` proves them.
bool Forged(const fs::path& root, const fs::path& file) {
  return *fs::relative(file, root).begin() != "solutions";
}

std::set<std::string> FilesUnder(const fs::path& root) {
  std::set<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file() && Forged(root, e.path()))
      names.insert(fs::relative(e.path(), root).generic_string());
  return names;
}

}  // namespace

TEST(Regeneration, ForgeRewritesTheCommittedFilesByteForByte) {
  fs::path tmp = fs::temp_directory_path() /
                 ("asset-forge-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::remove_all(tmp);
  forge::ForgeAssets(tmp.string());
  std::set<std::string> made = FilesUnder(tmp), committed = FilesUnder(Assets());
  EXPECT_EQ(made, committed);
  for (const std::string& name : made) {
    if (!committed.count(name)) continue;
    EXPECT_TRUE(ReadBytes(tmp / name) == ReadBytes(Assets() / name))
        << name << " differs from the committed file";
  }
  fs::remove_all(tmp);
}

TEST(Regeneration, AssetFolderStaysSmall) {
  std::uintmax_t total = 0;
  for (const auto& e : fs::recursive_directory_iterator(Assets()))
    if (e.is_regular_file() && Forged(Assets(), e.path())) total += e.file_size();
  EXPECT_LT(total, 5u * 1024 * 1024);
}
