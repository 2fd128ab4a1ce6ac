#include "shell/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace shell {

int OpenWithoutWaiting(const std::filesystem::path& path) {
  // Without O_NONBLOCK, opening a pipe waits for a writer that may never come; a regular file reads
  // the same either way, and KeepIfRegular takes the flag off again.
  return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
}

bool KeepIfRegular(int fd, std::string& why, std::uintmax_t* size) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    why = std::strerror(errno);
  } else if (S_ISDIR(info.st_mode)) {
    why = std::strerror(EISDIR);
  } else if (!S_ISREG(info.st_mode)) {
    why = "not a regular file";
  } else {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0) {
      if (size != nullptr) *size = static_cast<std::uintmax_t>(info.st_size);
      return true;
    }
    why = std::strerror(errno);
  }
  ::close(fd);
  return false;
}

int OpenRegularFile(const std::filesystem::path& path, std::string& why) {
  const int fd = OpenWithoutWaiting(path);
  if (fd < 0) {
    why = std::strerror(errno);
    return -1;
  }
  return KeepIfRegular(fd, why) ? fd : -1;
}

std::FILE* OpenRegularFileStream(const std::filesystem::path& path, std::string& why) {
  const int fd = OpenRegularFile(path, why);
  if (fd < 0) return nullptr;
  std::FILE* stream = ::fdopen(fd, "rb");
  if (stream == nullptr) {
    why = std::strerror(errno);
    ::close(fd);
  }
  return stream;
}

}  // namespace shell
