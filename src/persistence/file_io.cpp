#include "persistence/file_io.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string_view>

namespace persistence {

namespace {

std::string Failure(const char* what, const std::filesystem::path& path, int error) {
  return std::string(what) + " '" + path.string() + "': " + std::strerror(error);
}

constexpr std::string_view kTemporaryEnd = ".tmp";

// The id of the process that wrote a temporary file named "NAME.PID.tmp"; 0 for any other name.
pid_t WriterOf(std::string_view name) {
  if (name.size() <= kTemporaryEnd.size() || !name.ends_with(kTemporaryEnd)) return 0;
  name.remove_suffix(kTemporaryEnd.size());
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return 0;
  const std::string_view digits = name.substr(dot + 1);
  if (digits.front() == '0') return 0;  // never written by ReplaceFile, which prints no leading zero
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
  if (error != std::errc{} || end != digits.data() + digits.size() || pid <= 0) return 0;
  return pid;
}

bool IsRunning(pid_t pid) {
  return ::kill(pid, 0) == 0 || errno == EPERM;
}

}  // namespace

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
  std::string name = path.filename().native();
  name += '.';
  name += std::to_string(::getpid());
  name += kTemporaryEnd;
  return path.parent_path() / name;
}

int RemoveStaleTemporaryFiles(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::directory_iterator entries(folder, ec);
  if (ec) return 0;
  int removed = 0;
  const pid_t self = ::getpid();
  for (; entries != std::filesystem::directory_iterator{}; entries.increment(ec)) {
    if (ec) break;
    const pid_t writer = WriterOf(entries->path().filename().native());
    if (writer == 0 || entries->symlink_status(ec).type() != std::filesystem::file_type::regular) continue;
    if (writer != self && IsRunning(writer)) continue;  // maybe another copy of the game, saving now
    if (std::filesystem::remove(entries->path(), ec)) ++removed;
  }
  return removed;
}

std::string ReplaceFile(const std::filesystem::path& path, const std::string& contents) {
  const std::filesystem::path temporary = TemporaryPathFor(path);
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return Failure("cannot create", temporary, errno);

  std::string error;
  const char* data = contents.data();
  std::size_t left = contents.size();
  while (left > 0 && error.empty()) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = Failure("cannot write", temporary, n < 0 ? errno : EIO);
      break;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  if (error.empty() && ::fsync(fd) != 0) error = Failure("cannot write", temporary, errno);
  if (::close(fd) != 0 && error.empty()) error = Failure("cannot write", temporary, errno);
  if (error.empty() && ::rename(temporary.c_str(), path.c_str()) != 0)
    error = Failure("cannot replace", path, errno);
  if (!error.empty()) ::unlink(temporary.c_str());
  return error;
}

std::string ReadWholeFile(const std::filesystem::path& path, std::string& contents, std::size_t maxBytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Failure("cannot open", path, errno);
  struct stat info {};
  int error = 0;
  if (::fstat(fd, &info) != 0) {
    error = errno;
  } else if (!S_ISREG(info.st_mode)) {
    error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
  } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    error = EFBIG;
  }
  if (error != 0) {
    ::close(fd);
    return Failure("cannot read", path, error);
  }
  contents.clear();
  contents.resize(static_cast<std::size_t>(info.st_size));
  std::size_t got = 0;
  for (;;) {
    if (got == contents.size()) {  // room to see the end, or a file that grew since we looked
      if (got >= maxBytes) {
        ::close(fd);
        return Failure("cannot read", path, EFBIG);
      }
      contents.resize(contents.size() + 4096);
    }
    const ssize_t n = ::read(fd, contents.data() + got, contents.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno;
      ::close(fd);
      return Failure("cannot read", path, error);
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  contents.resize(got);
  return {};
}

}  // namespace persistence
