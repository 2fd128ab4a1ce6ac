#pragma once
// Opening a file the game reads by name (options, progress, saved games, scripts, pictures, sounds,
// fonts) so that whatever stands at the path can never make it wait: a named pipe with no writer, a
// device or a socket is refused at once, like a folder, and only a regular file is opened.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace shell {

// Opens `path` for reading without waiting on whatever it is: the descriptor, or -1 with errno set.
int OpenWithoutWaiting(const std::filesystem::path& path);

// Keeps `fd` (from OpenWithoutWaiting) when it is a regular file, made to read blocking as usual: true,
// with its size in `size` where asked for. Otherwise closes it and gives the reason in `why`: "Is a
// directory", or "not a regular file" for a pipe, a device or a socket.
bool KeepIfRegular(int fd, std::string& why, std::uintmax_t* size = nullptr);

// Both: the open descriptor of the regular file at `path` (blocking reads, closed on exec), or -1 with the
// reason in `why`: the system's ("No such file or directory", "Permission denied", "Is a directory") or
// "not a regular file" for a pipe, a device or a socket.
int OpenRegularFile(const std::filesystem::path& path, std::string& why);

// The same as a stdio stream for the libraries that read one; null with the reason in `why`.
std::FILE* OpenRegularFileStream(const std::filesystem::path& path, std::string& why);

}  // namespace shell
