/*
 * Greedy word wrap: each newline-separated paragraph is walked word by word, and a word joins the
 * current line with the spaces before it only while the measured result fits.
 */
#include "shell/toolkit/text_layout.h"

namespace shell {

std::vector<std::string> WrapText(std::string_view text, int width,
                                  const std::function<int(const std::string&)>& measure) {
  std::vector<std::string> lines;
  while (true) {
    std::size_t nl = text.find('\n');
    std::string_view para = text.substr(0, nl);
    // This drops the carriage return of a CRLF line ending.
    if (!para.empty() && para.back() == '\r') para.remove_suffix(1);

    std::string line;
    std::size_t i = 0;
    // Leading spaces belong to the first word of the paragraph.
    while (i < para.size() && para[i] == ' ') line += para[i++];
    bool lineHasWord = false;
    while (i < para.size()) {
      std::size_t spaceEnd = i;
      while (spaceEnd < para.size() && para[spaceEnd] == ' ') ++spaceEnd;
      std::size_t wordEnd = para.find(' ', spaceEnd);
      if (wordEnd == std::string_view::npos) wordEnd = para.size();
      std::string_view spaces = para.substr(i, spaceEnd - i);
      std::string_view word = para.substr(spaceEnd, wordEnd - spaceEnd);
      std::string candidate = line;
      candidate += spaces;
      candidate += word;
      // The first word of a line is taken however wide, so a too-long word gets a line alone
      // instead of stalling the loop.
      if (!lineHasWord || measure(candidate) <= width) {
        line = std::move(candidate);
        lineHasWord = lineHasWord || !word.empty();
      } else {
        lines.push_back(std::move(line));
        // The new line starts at the word, dropping the spaces where it broke.
        line = std::string(word);
        lineHasWord = true;
      }
      i = wordEnd;
    }
    // An empty paragraph still adds an empty line, so blank lines survive and empty input yields
    // one empty line.
    lines.push_back(std::move(line));
    if (nl == std::string_view::npos) break;
    text.remove_prefix(nl + 1);
  }
  return lines;
}

}  // namespace shell
