#pragma once
// The program's two windows taking turns, on a recording platform, with a data folder of the test's own.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_files.h"
#include "window/program.h"

namespace test_support {

struct ProgramTest : testing::Test {
  core::Session session;
  shell::Pictures pictures;
  shell::RecordingPlatform platform;
  core::Random random;
  std::filesystem::path folder = Folder();
  window::Program program{session, pictures, platform, random, folder.string(), {}, {}, {}, {}};
};

}  // namespace test_support
