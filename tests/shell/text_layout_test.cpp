// Captions broken into lines that fit their widget.
#include "shell/toolkit/text_layout.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

// Every character is 10 pixels wide.
int Measure(const std::string& s) {
  return static_cast<int>(s.size()) * 10;
}

TEST(TextLayout, WrapsAtSpacesWithinTheWidth) {
  struct Case {
    const char* text;
    int width;
    std::vector<std::string> lines;
  } cases[] = {
      {"Gold:600", 200, {"Gold:600"}},
      {"", 100, {""}},
      {"one two three", 70, {"one two", "three"}},
      {"one two three", 60, {"one", "two", "three"}},
      {"one two three", 130, {"one two three"}},
      {"a verylongword b", 50, {"a", "verylongword", "b"}},  // a word too long keeps a line of its own
      {"    I,your mighty king", 100, {"    I,your", "mighty", "king"}},  // the indent stays
      {"line one\nline two", 200, {"line one", "line two"}},
      {"a\r\nb", 200, {"a", "b"}},
      {"x\n\ny", 200, {"x", "", "y"}},
      {"one  two", 40, {"one", "two"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WrapText(c.text, c.width, Measure), c.lines) << c.text << " @" << c.width;
}

}  // namespace
}  // namespace shell
