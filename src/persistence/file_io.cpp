/*
 * Implements the whole-file helpers with POSIX calls and returns every failure as text rather than
 * throwing. ReplaceFile writes into the name TemporaryPathFor builds, forces it to disk, closes it
 * and only then renames it over the target, removing the temporary on any failure.
 * ReadTemporaryName takes such a name apart again. ReadWholeFile opens without waiting, refuses
 * files over a byte cap and reads until end of file. Failure builds all the error texts in one
 * shape, so a caller can cut off the system's reason after the last ": ".
 */
#include "persistence/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string_view>

#include "shell/regular_file.h"

namespace persistence {

namespace {

// Example: "cannot write '/d/a.sav.4021.tmp': No space left on device"; the path is quoted whole
// and the reason comes last.
std::string Failure(const char* what, const std::filesystem::path& path, int error) {
  return std::string(what) + " '" + path.string() + "': " + std::strerror(error);
}

constexpr std::string_view kTemporaryEnd = ".tmp";

}  // namespace

std::optional<TemporaryName> ReadTemporaryName(std::string_view name) {
  // The name must have something before ".tmp": ".tmp" alone and "x.tmp.bak" both give nothing.
  if (name.size() <= kTemporaryEnd.size() || !name.ends_with(kTemporaryEnd)) return std::nullopt;
  name.remove_suffix(kTemporaryEnd.size());
  // rfind splits at the last dot, so "game.sav.4021.tmp" gives of = "game.sav" and writer = 4021.
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const std::string_view digits = name.substr(dot + 1);
  int pid = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
  // A leading zero, a sign, trailing characters or digits too large for an int are all refused, so
  // only spellings that std::to_string could have printed are accepted.
  if (digits.empty() || digits.front() == '0' || error != std::errc{} ||
      end != digits.data() + digits.size() || pid <= 0)
    return std::nullopt;
  // `of` is a view into the caller's buffer and is valid only while that buffer lives.
  return TemporaryName{name.substr(0, dot), pid};
}

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
  std::string name = path.filename().native();
  name += '.';
  name += std::to_string(::getpid());
  name += kTemporaryEnd;
  return path.parent_path() / name;
}

std::string ReplaceFile(const std::filesystem::path& path, const std::string& contents) {
  const std::filesystem::path temporary = TemporaryPathFor(path);
  // O_NONBLOCK: a pipe someone left at the temporary name fails at once instead of waiting for a reader.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) return Failure("cannot create", temporary, errno);

  std::string error;
  const char* data = contents.data();
  std::size_t left = contents.size();
  // write may take fewer bytes than asked, so the loop advances by what was written. EINTR
  // retries, and a zero-byte write with bytes left is reported as EIO so the loop cannot spin.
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
  // fsync comes before the rename so that the name never points at contents not yet on the disk.
  if (error.empty() && ::fsync(fd) != 0) error = Failure("cannot write", temporary, errno);
  // close runs even after an earlier error, but its failure is reported only when nothing went
  // wrong before it.
  if (::close(fd) != 0 && error.empty()) error = Failure("cannot write", temporary, errno);
  if (error.empty() && ::rename(temporary.c_str(), path.c_str()) != 0)
    error = Failure("cannot replace", path, errno);
  // The rename is the last step, so on any failure the target is untouched and only the temporary
  // has to go.
  if (!error.empty()) ::unlink(temporary.c_str());
  return error;
}

std::string ReadWholeFile(const std::filesystem::path& path, std::string& contents, std::size_t maxBytes) {
  const int fd = shell::OpenWithoutWaiting(path);
  if (fd < 0) return Failure("cannot open", path, errno);
  std::uintmax_t size = 0;
  if (std::string why; !shell::KeepIfRegular(fd, why, &size))
    return "cannot read '" + path.string() + "': " + why;
  if (size > maxBytes) {
    ::close(fd);
    return Failure("cannot read", path, EFBIG);
  }
  contents.clear();
  contents.resize(static_cast<std::size_t>(size));
  std::size_t got = 0;
  for (;;) {
    // Example: a 100-byte file fills the buffer, which then grows to 4196; the next read returns 0
    // and the text is cut back to 100 below.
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
      const int error = errno;
      ::close(fd);
      return Failure("cannot read", path, error);
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  // Drops the unused room left by the 4096-byte growth.
  contents.resize(got);
  return {};
}

}  // namespace persistence
