// Every picture of the table is present with its exact size, and slots that hold nothing are absent.
#include <gtest/gtest.h>

#include <set>

#include "asset_test_support.h"

using namespace forge_test;

namespace {

// The expected pixel sizes of picture n's tile and mask files; a width of 0 means that file must
// not exist.
struct Expected {
  int n;
  int tileW, tileH;  // 0 = no file in this slot
  int maskW, maskH;
};

std::vector<Expected> Table() {
  std::vector<Expected> t;
  for (int n : kFlatPairs) t.push_back({n, 64, 32, 64, 32});
  for (int n : kTallPairs) t.push_back({n, 64, 64, 64, 64});
  // Walker frames other than 22 have a tile file but no mask file.
  for (int n : {23, 24, 36, 38, 39, 40, 41, 42, 43}) t.push_back({n, 12, 17, 0, 0});
  t.push_back({21, 12, 17, 12, 17});
  // Picture 22's tile is a walker frame, but its mask is the 288 x 144 pier overlay.
  t.push_back({22, 12, 17, 288, 144});
  t.push_back({56, 12, 17, 12, 17});
  t.push_back({57, 12, 17, 12, 17});
  t.push_back({48, 1000, 460, 1800, 500});
  t.push_back({53, 288, 144, 288, 144});
  t.push_back({62, 965, 293, 0, 0});
  // Picture 27 has neither file; it is listed so the range check below finds every number.
  t.push_back({27, 0, 0, 0, 0});
  return t;
}

}  // namespace

TEST(PictureFiles, EveryNumberHasItsSizeAndOnlyItsSlots) {
  std::vector<Expected> table = Table();
  std::set<int> numbers;
  // insert().second is false for a repeat, catching a number listed twice.
  for (const Expected& e : table) EXPECT_TRUE(numbers.insert(e.n).second) << "picture " << e.n << " twice";
  // Every number from 0 to 62 must be in the table, so no slot goes unchecked.
  for (int n = 0; n <= 62; ++n) EXPECT_TRUE(numbers.count(n)) << "picture " << n << " missing from the table";
  for (const Expected& e : table) {
    SCOPED_TRACE("picture " + std::to_string(e.n));
    // Existence is compared both ways: a stray file where the table says 0 fails just as a missing
    // one does.
    ASSERT_EQ(std::filesystem::exists(TilePath(e.n)), e.tileW > 0);
    ASSERT_EQ(std::filesystem::exists(MaskPath(e.n)), e.maskW > 0);
    if (e.tileW > 0) {
      forge::Canvas t = Tile(e.n);
      EXPECT_EQ(t.width, e.tileW);
      EXPECT_EQ(t.height, e.tileH);
    }
    if (e.maskW > 0) {
      forge::Canvas m = Mask(e.n);
      EXPECT_EQ(m.width, e.maskW);
      EXPECT_EQ(m.height, e.maskH);
    }
  }
}

TEST(PictureFiles, PanelPicturesHaveTheirSizes) {
  const struct {
    const char* name;
    int w, h;
  } panels[] = {{"topbar", 623, 37},    {"button", 145, 34},     {"logo", 145, 55},
                {"viewmode", 145, 80},  {"buildmode", 145, 258}, {"tileinfo", 141, 157},
                {"frontend", 800, 600}, {"entry", 155, 33},      {"tick", 16, 16},
                {"dot", 16, 16}};
  for (const auto& p : panels) {
    // Panel pictures are found by name under pictures/panel, and only their sizes are checked.
    forge::Canvas c = forge::ReadPng((Assets() / "pictures/panel" / (std::string(p.name) + ".png")).string());
    EXPECT_EQ(c.width, p.w) << p.name;
    EXPECT_EQ(c.height, p.h) << p.name;
  }
}
