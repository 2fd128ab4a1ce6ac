#include "render/screenshot.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "render/message_bar.h"
#include "render/texts.h"

namespace render {

namespace {

// Enough pictures for one second however fast the key is pressed; past it something else is wrong.
constexpr int kMostPerSecond = 1000;

// Claims the first free name of the second by creating the file, empty; the picture is then written into
// it. Creating it exclusively means two pictures never share a name, whoever else writes there.
std::filesystem::path ClaimName(const std::filesystem::path& folder, const std::string& name) {
  for (int n = 1; n <= kMostPerSecond; ++n) {
    // Put together piece by piece: gcc 12 takes the one-expression form for an overlapping copy.
    std::string file = name;
    if (n > 1) {
      file += '-';
      file += std::to_string(n);
    }
    file += ".png";
    const std::filesystem::path path = folder / file;
    if (std::FILE* f = std::fopen(path.c_str(), "wbx")) {
      std::fclose(f);
      return path;
    }
    if (errno != EEXIST) return {};
  }
  return {};
}

}  // namespace

std::string ScreenshotName(const std::tm& local) {
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return std::string("varnholt-") + stamp;
}

std::string SaveScreenshot(context::Game& game) {
  const std::filesystem::path folder = std::filesystem::path(game.dataFolder) / "screenshots";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path path =
      ec ? std::filesystem::path() : ClaimName(folder, ScreenshotName(game.localTime()));
  std::string error;
  if (path.empty() || !game.platform.Screenshot(path.string(), error)) {
    if (!path.empty()) std::filesystem::remove(path, ec);
    PostNotice(game, Text(TextId::screenshotFailed));
    return {};
  }
  PostNotice(game, Text(TextId::screenshotSaved));
  return path.string();
}

}  // namespace render
