// The pause behind menus and boxes in the options file: "pause-behind-menus = on" or "off" read in
// either case, a missing line giving the default (off), any other value reported as the other switches'
// are, and the option written as it stands.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "persistence/options_file.h"

namespace persistence {
namespace {

TEST(OptionsFileMenusPause, ReadInEveryWayAFileCanSayIt) {
  struct Case {
    const char* what;
    std::string lines;         // after the version line
    std::optional<bool> read;  // the option as read; none: the line is at fault
    std::string fault;         // the start of the message after "The options file f, "
  };
  const Case cases[] = {
      {"on", "pause-behind-menus = on\n", true, ""},
      {"off", "pause-behind-menus = off\n", false, ""},
      {"in capitals", "Pause-Behind-Menus = ON\n", true, ""},
      {"missing", "pause-when-away = on\n", false, ""},
      {"neither on nor off", "pause-behind-menus = yes\n", std::nullopt,
       "line 2: pause-behind-menus = yes is neither on nor off"},
      {"empty", "pause-behind-menus =\n", std::nullopt, "line 2: pause-behind-menus = is neither on nor off"},
      {"set twice: the last counts", "pause-behind-menus = on\npause-behind-menus = off\n", false,
       "line 3: pause-behind-menus is set again (before on line 2); this line counts"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    core::Options o;
    o.pauseBehindMenus = true;  // what a missing or faulty line leaves is the default, not this
    const OptionsReading reading =
        ReadOptionsText("version = 1\n" + c.lines + "music-volume = 40\n", "f", o, nullptr);
    EXPECT_EQ(o.pauseBehindMenus, c.read.value_or(false));
    EXPECT_EQ(o.musicVolume, 40) << "the other lines are read";
    if (c.fault.empty()) {
      EXPECT_EQ(reading.state, OptionsState::read) << reading.message;
    } else {
      EXPECT_EQ(reading.state, OptionsState::damaged);
      EXPECT_EQ(reading.message.rfind("The options file f, " + c.fault + ".", 0), 0u) << reading.message;
    }
  }
}

TEST(OptionsFileMenusPause, WrittenAsItStandsAndReadBackTheSame) {
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    core::Options o;
    o.pauseBehindMenus = on;
    const std::string text = OptionsText(o);
    EXPECT_NE(text.find(std::string("\npause-behind-menus = ") + (on ? "on" : "off") + "\n"),
              std::string::npos)
        << text;
    core::Options back;
    back.pauseBehindMenus = !on;
    EXPECT_EQ(ReadOptionsText(text, "f", back, nullptr).state, OptionsState::read);
    EXPECT_EQ(back, o);
  }
}

}  // namespace
}  // namespace persistence
