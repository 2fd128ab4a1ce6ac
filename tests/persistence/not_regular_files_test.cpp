// Whatever stands where the game reads one of its files, a named pipe with no writer, a device or a
// socket, is refused at once by name, as a folder is: the reader never waits, and the file stays.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "core/game_state.h"
#include "core/options.h"
#include "core/session.h"
#include "persistence/file_io.h"
#include "persistence/game_file.h"
#include "persistence/options_file.h"
#include "persistence/progress_file.h"
#include "support/temp_files.h"

namespace persistence {
namespace {

namespace fs = std::filesystem;
using test_support::Folder;

// Runs `read` while a watchdog waits: a reader still blocked on the pipe after a few seconds is let go
// by opening the pipe's other end, and the test fails saying so.
bool ReadsWithoutWaiting(const fs::path& pipe, const std::function<void()>& read) {
  std::atomic<bool> done = false, unblocked = false;
  std::thread watchdog([&] {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (done) return;
    unblocked = true;
    const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
  });
  read();
  done = true;
  watchdog.join();
  return !unblocked;
}

// A socket bound at `path`, left in place when the descriptor closes.
void MakeSocket(const fs::path& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(path.native().size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, path.c_str());
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
  ::close(fd);
}

TEST(NotRegularFiles, WholeFileReadsRefuseThemByName) {
  const fs::path dir = Folder();
  const fs::path pipe = dir / "pipe.sav", socket = dir / "s", folder = dir / "folder.sav";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  MakeSocket(socket);
  fs::create_directory(folder);
  struct Case {
    fs::path path;
    std::string reason;
  };
  for (const Case& c : {Case{pipe, "not a regular file"}, Case{socket, "No such device or address"},
                        Case{"/dev/null", "not a regular file"}, Case{folder, "Is a directory"}}) {
    std::string contents = "before", error;
    EXPECT_TRUE(ReadsWithoutWaiting(pipe, [&] { error = ReadWholeFile(c.path, contents, 1024); }))
        << c.path << " made the reader wait";
    EXPECT_NE(error.find(c.path.string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(contents, "before") << c.path;
  }
  EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);
}

// The game's own files: a pipe reads as a damaged or unreadable file would, and is left in place.
TEST(NotRegularFiles, APipeInPlaceOfAGameFileReadsAsDamaged) {
  const fs::path dir = Folder();
  for (const char* name : {"varnholt.ini", "config.dat", "mission3.dat"})
    ASSERT_EQ(::mkfifo((dir / name).c_str(), 0600), 0);

  core::Options options;
  options.musicVolume = 30;
  OptionsReading optionsRead;
  EXPECT_TRUE(ReadsWithoutWaiting(dir / "varnholt.ini",
                                  [&] { optionsRead = ReadOptionsFile(dir, options, nullptr); }));
  EXPECT_EQ(optionsRead.state, OptionsState::damaged);
  EXPECT_NE(optionsRead.message.find("varnholt.ini"), std::string::npos) << optionsRead.message;
  EXPECT_EQ(options.musicVolume, core::Options{}.musicVolume);

  core::Session session;
  session.campaignProgress = 4;
  ProgressReading progress;
  EXPECT_TRUE(ReadsWithoutWaiting(dir / "config.dat", [&] { progress = ReadProgress(session, dir); }));
  EXPECT_EQ(progress.state, ProgressState::damaged);
  EXPECT_NE(progress.error.find("config.dat"), std::string::npos) << progress.error;

  auto state = std::make_unique<core::GameState>();
  state->gold = 77;
  FileResult game;
  EXPECT_TRUE(ReadsWithoutWaiting(dir / "mission3.dat",
                                  [&] { game = ReadGameFile(*state, session, dir / "mission3.dat"); }));
  EXPECT_FALSE(game.ok());
  EXPECT_NE(game.error.find("mission3.dat"), std::string::npos) << game.error;
  EXPECT_EQ(state->gold, 77);

  for (const char* name : {"varnholt.ini", "config.dat", "mission3.dat"})
    EXPECT_EQ(fs::status(dir / name).type(), fs::file_type::fifo) << name;
}

}  // namespace
}  // namespace persistence
