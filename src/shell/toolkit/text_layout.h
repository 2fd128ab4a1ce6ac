#pragma once
// Breaking a caption into lines that fit a width, with the font's own measure supplied by the caller.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

// Splits at newlines, then wraps each paragraph at spaces so that every line measures at most
// `width`; a single word wider than `width` gets a line of its own. Leading spaces of a paragraph are
// kept (the story texts are indented with them); the spaces at a wrap are dropped.
std::vector<std::string> WrapText(std::string_view text, int width,
                                  const std::function<int(const std::string&)>& measure);

}  // namespace shell
