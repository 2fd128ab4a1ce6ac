#pragma once
// The rules' world in a campaign mission or puzzle on an empty board, whose program folder is a test
// folder of its own. The simulation tick is run by the tests, one second at a time.
#include <filesystem>
#include <memory>
#include <string>

#include "missions/mission_end.h"
#include "render/texts.h"
#include "simulation/tick_fixture.h"
#include "support/temp_files.h"

namespace mission_test {

struct Mission : tick_test::Settlement {
  std::filesystem::path folder;

  Mission(int gameMode, int year, std::filesystem::path dataFolder)
      : Settlement(gameMode), folder(std::move(dataFolder)) {
    session.currentYear = year;
    std::filesystem::create_directories(folder);
    world.dataFolder = folder.string();
  }

  bool ResultShown() const { return world.result != context::Result::none; }
  // The words of the result the mission has come to, or "" while it goes on.
  std::string Result() const { return std::string(render::ResultText(world.result)); }
  // A second after the result: what the rules do when the window's delay before the return is over.
  void Return() {
    EXPECT_TRUE(Started(context::GameTimer::missionReturn)) << "no return is on its way";
    missions::ReturnAfterResult(world);
    Keep();
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(folder / name); }
  std::string Progress() const { return test_support::Slurp(folder / "config.dat"); }
  void SetProgressFile(const std::string& text) const { test_support::Spit(folder / "config.dat", text); }
  // Puts a residence of `level` with its origin at (x, y), pictures only: that is all the goal checks read.
  void PutResidence(core::ResidenceLevel level, int x, int y) {
    for (int dx = 0; dx < 2; ++dx)
      for (int dy = 0; dy < 2; ++dy) s.tilePicture(x + dx, y + dy) = core::LevelLook(level, dx, dy).picture;
  }
};

inline std::unique_ptr<Mission> MakeMission(int gameMode, int year, std::filesystem::path folder) {
  return std::make_unique<Mission>(gameMode, year, std::move(folder));
}

}  // namespace mission_test
