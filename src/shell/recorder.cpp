#include "shell/recorder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "shell/script.h"

namespace shell {

namespace {

bool WriteLine(Recorder& r, const std::string& line) {
  if (r.out == nullptr) return false;
  *r.out << line << '\n';
  r.out->flush();
  return static_cast<bool>(*r.out);
}

// The time gone by since the last line; the clock never runs back, but a recording must not either.
bool CatchUp(Recorder& r, std::int64_t now) {
  if (now <= r.clock) return true;
  const bool ok = WriteLine(r, "wait " + std::to_string(now - r.clock));
  r.clock = now;
  return ok;
}

}  // namespace

bool CreateRecordingFile(const std::string& path, std::ofstream& file, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (fs::is_directory(status)) {
    error = "cannot record into '" + path + "': it is a folder";
    return false;
  }
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    error = "cannot record into '" + path + "': it is not a regular file";
    return false;
  }
  errno = 0;
  file.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
  if (!file) {
    error = "cannot create the recording '" + path + "'" +
            (errno != 0 ? ": " + std::string(std::strerror(errno)) : "");
    return false;
  }
  return true;
}

bool RecordComment(Recorder& recorder, std::string_view text) {
  // A line break in the text (a folder named so) goes on in a comment line of its own.
  std::string line = "# ";
  for (char ch : text)
    line += ch == '\n' ? std::string("\n# ") : ch == '\r' ? std::string() : std::string(1, ch);
  return WriteLine(recorder, line);
}

bool RecordInput(Recorder& recorder, const InputEvent& event, std::int64_t now) {
  const std::string line = ScriptLine(event);
  if (line.empty()) return true;
  const bool waited = CatchUp(recorder, now);
  return WriteLine(recorder, line) && waited;
}

bool RecordEnd(Recorder& recorder, std::int64_t now) {
  const bool waited = CatchUp(recorder, now);
  return WriteLine(recorder, "quit") && waited;
}

}  // namespace shell
