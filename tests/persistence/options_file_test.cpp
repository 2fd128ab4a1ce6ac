// The options file: written and read back whole, missing, damaged in each way it can be (the defaults for
// what cannot be read, one message naming the file and the line, the file left as it was), and the keys
// it binds with their clashes and unknown names.
#include "persistence/options_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "support/temp_files.h"

namespace persistence {
namespace {

using test_support::Folder;
using test_support::Slurp;
using test_support::Spit;
namespace fs = std::filesystem;

std::size_t Index(core::KeyAction action) {
  return static_cast<std::size_t>(action);
}

// Stands in for the window system's key names: single letters and digits in either case (given back in
// upper case), and a few named keys.
std::string KnownKey(std::string_view name) {
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(name[0]))));
  for (const char* key : {"Left", "Right", "Up", "Down", "Escape", "F1", "F3", "F12", "Home", "Pause", "+",
                          "-", "=", "Keypad +", "Keypad -", "Return", "Keypad 4", "Space", "#"})
    if (core::SameKey(name, key)) return key;
  return {};
}

core::Options Chosen() {
  core::Options o;
  o.display = {false, core::kFitScale};
  o.musicVolume = 30;
  o.effectsVolume = 0;
  o.edgeScrolling = false;
  o.pauseWhenAway = true;
  o.autosave = false;
  o.keys.keys[Index(core::KeyAction::road)] = "Q";
  o.keys.keys[Index(core::KeyAction::residence)] = "F";  // the farm's default, with the farm moved away
  o.keys.keys[Index(core::KeyAction::farm)] = "H";
  o.keys.keys[Index(core::KeyAction::scrollLeft)] = "Keypad 4";
  return o;
}

TEST(OptionsFile, WrittenWholeAndReadBackTheSame) {
  const fs::path dir = Folder() / "config" / "varnholt";  // a folder that is not there yet
  ASSERT_TRUE(WriteOptionsFile(Chosen(), dir).ok());
  core::Options read;
  const OptionsReading reading = ReadOptionsFile(dir, read, KnownKey);
  EXPECT_EQ(reading.state, OptionsState::read) << reading.message;
  EXPECT_EQ(read, Chosen());
  // Written through a temporary file that is gone; a version line and one line an option.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
  const std::string text = Slurp(dir / "varnholt.ini");
  for (const char* line : {"\nversion = 1\n", "\ndisplay = window\n", "\nwindow-scale = fit\n",
                           "\nmusic-volume = 30\n", "\neffects-volume = 0\n", "\nedge-scrolling = off\n",
                           "\npause-when-away = on\n", "\nautosave = off\n", "\nkey.road = Q\n",
                           "\nkey.scroll-left = Keypad 4\n", "\nkey.pause = P\n", "\nkey.faster = +\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;

  // The defaults read back as the defaults, every scale as itself.
  for (int scale : {1, 2, 3, 4, core::kFitScale}) {
    core::Options o;
    o.display.scale = scale;
    core::Options back = Chosen();
    EXPECT_EQ(ReadOptionsText(OptionsText(o), "f", back, KnownKey).state, OptionsState::read);
    EXPECT_EQ(back, o) << scale;
  }
}

TEST(OptionsFileLanguage, ReadAsWrittenAndWrittenOnlyOnceChosen) {
  struct Case {
    const char* value;
    std::string read;  // the option as read; empty: refused, the default kept
  };
  const Case cases[] = {
      {"system", "system"},
      {"SYSTEM", "system"},
      {"en", "en"},
      {"de", "de"},
      {"pt_BR", "pt_BR"},
      {"sr@latin", "sr@latin"},
      {"ast", "ast"},
      {"", ""},
      {"DE", ""},
      {"de_de", ""},
      {"d", ""},
      {"deutsch", ""},
      {"../de", ""},
      {"de_DE.UTF-8", ""},
      {"de de", ""},
      {"pt_BR@", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    core::Options o;
    const OptionsReading reading =
        ReadOptionsText(std::string("version = 1\nlanguage = ") + c.value + "\n", "f", o, KnownKey);
    if (c.read.empty()) {
      EXPECT_EQ(reading.state, OptionsState::damaged);
      EXPECT_NE(reading.message.find("language"), std::string::npos) << reading.message;
      EXPECT_EQ(o.language, core::kSystemLanguage);
    } else {
      EXPECT_EQ(reading.state, OptionsState::read) << reading.message;
      EXPECT_EQ(o.language, c.read);
    }
  }
  // A player who never chose one keeps a file without the line; a chosen one is written and read back.
  core::Options o;
  EXPECT_EQ(OptionsText(o).find("language"), std::string::npos);
  o.language = "de";
  EXPECT_NE(OptionsText(o).find("\nlanguage = de\n"), std::string::npos);
  core::Options back;
  EXPECT_EQ(ReadOptionsText(OptionsText(o), "f", back, KnownKey).state, OptionsState::read);
  EXPECT_EQ(back, o);
}

TEST(OptionsFile, AMissingFileGivesTheDefaultsAndIsNotCreated) {
  const fs::path dir = Folder();
  core::Options options = Chosen();
  const OptionsReading reading = ReadOptionsFile(dir / "varnholt", options, KnownKey);
  EXPECT_EQ(reading.state, OptionsState::missing);
  EXPECT_EQ(reading.message, "");
  EXPECT_EQ(options, core::Options{});
  EXPECT_FALSE(fs::exists(dir / "varnholt"));
}

// Hand-written files: blank lines, comments, spaces and the case of words do not matter.
TEST(OptionsFile, ReadsWhatAPlayerWritesByHand) {
  core::Options o;
  const OptionsReading reading = ReadOptionsText(
      "# mine\n\n  version=1\r\nDisplay =  Window  \nmusic-volume\t=\t20\nautosave = OFF\nkey.road = q\n",
      "f", o, KnownKey);
  EXPECT_EQ(reading.state, OptionsState::read) << reading.message;
  EXPECT_FALSE(o.display.fullScreen);
  EXPECT_EQ(o.musicVolume, 20);
  EXPECT_FALSE(o.autosave);
  EXPECT_EQ(o.keys.keys[Index(core::KeyAction::road)], "Q") << "the window system's own name";
  EXPECT_EQ(o.effectsVolume, 100) << "what the file leaves out has its default";
}

// What an editor or a hand adds around the settings: a byte-order mark, comments after the values (a "#"
// after a space), and "#" itself as a key's name.
TEST(OptionsFile, CommentsAfterValuesAndAByteOrderMarkAreNoPartOfTheSettings) {
  struct Case {
    const char* what;
    std::string text;
    int musicVolume;
    std::string roadKey;
  };
  const Case cases[] = {
      {"a byte-order mark", "\xEF\xBB\xBFversion = 1\nmusic-volume = 40\n", 40, "R"},
      {"comments after values", "version = 1   # mine\nmusic-volume = 40\t# quiet\nkey.road = Q # roads\n",
       40, "Q"},
      {"the key named #", "version = 1\nmusic-volume = 40\nkey.road = #\n", 40, "#"},
      {"the key named # with a comment", "version = 1\nmusic-volume = 40\nkey.road =  #  # the hash key\n",
       40, "#"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    core::Options o;
    const OptionsReading reading = ReadOptionsText(c.text, "f", o, KnownKey);
    EXPECT_EQ(reading.state, OptionsState::read) << reading.message;
    EXPECT_EQ(o.musicVolume, c.musicVolume);
    EXPECT_EQ(o.keys.keys[Index(core::KeyAction::road)], c.roadKey);
  }
}

// The example of the README reads as it stands, copied from its block.
TEST(OptionsFile, TheReadmesExampleReadsCleanly) {
  const std::string readme = Slurp(fs::path(VARNHOLT_SOURCE_ASSETS) / ".." / "README.md");
  const std::size_t file = readme.find("whenever an option changes:\n\n```\n");
  ASSERT_NE(file, std::string::npos) << "the README's example of the options file";
  const std::size_t start = readme.find("```\n", file) + 4;
  const std::string example = readme.substr(start, readme.find("```", start) - start);
  ASSERT_NE(example.find("version = 1"), std::string::npos) << example;
  core::Options o;
  const OptionsReading reading = ReadOptionsText(example, "README", o, KnownKey);
  EXPECT_EQ(reading.state, OptionsState::read) << reading.message;
  EXPECT_FALSE(o.display.fullScreen);
  EXPECT_EQ(o.display.scale, 2);
  EXPECT_EQ(o.musicVolume, 30);
}

// Each way a file can be damaged: what is read, the one message with the file's name and the line.
TEST(OptionsFile, DamagedFilesGiveTheDefaultsForWhatCannotBeReadAndOneMessage) {
  struct Case {
    const char* what;
    std::string text;
    std::string message;  // the start of the message after "The options file F, "
    bool wholeFile;       // every option has its default
    int musicVolume, effectsVolume;
  };
  const Case cases[] = {
      {"unknown version", "version = 2\nmusic-volume = 30\n", "line 1: version 2 is not one this game knows",
       true, 100, 100},
      {"a version that is no number", "# v\nversion = one\nmusic-volume = 30\n",
       "line 2: version one is not one this game knows", true, 100, 100},
      {"no version line", "music-volume = 30\n", "there is no version line", true, 100, 100},
      {"empty", "", "there is no version line", true, 100, 100},
      {"not text", "version = 1\nmusic-volume = 30\n" + std::string("\x01\x00\xff", 3),
       "line 3: this is not text", true, 100, 100},
      {"not UTF-8", "version = 1\nmusic-volume = 30\n# caf\xe9\n", "line 3: this is not text", true, 100,
       100},
      {"a volume out of range", "version = 1\nmusic-volume = 110\neffects-volume = 40\n",
       "line 2: music-volume = 110 is not 0 to 100 in steps of 10", false, 100, 40},
      {"a volume between the steps", "version = 1\neffects-volume = 35\nmusic-volume = 70\n",
       "line 2: effects-volume = 35 is not 0 to 100 in steps of 10", false, 70, 100},
      {"a negative volume", "version = 1\nmusic-volume = -10\n",
       "line 2: music-volume = -10 is not 0 to 100 in steps of 10", false, 100, 100},
      {"a scale out of range", "version = 1\nwindow-scale = 5\nmusic-volume = 70\n",
       "line 2: window-scale = 5 is not 1 to 4 or fit", false, 70, 100},
      {"a display of no kind", "version = 1\ndisplay = maximised\n",
       "line 2: display = maximised is neither full-screen nor window", false, 100, 100},
      {"a switch neither on nor off", "version = 1\nautosave = yes\n",
       "line 2: autosave = yes is neither on nor off", false, 100, 100},
      {"an unknown option", "version = 1\nmusic-volume = 60\ncolour = blue\n",
       "line 3: colour = blue is not an option of this game", false, 60, 100},
      {"a line of no setting", "version = 1\nloud\nmusic-volume = 60\n",
       "line 2: loud is not a line of the form name = value", false, 60, 100},
      {"two faults: the first is named", "version = 1\nautosave = maybe\nmusic-volume = 7\n",
       "line 2: autosave = maybe is neither on nor off (and 1 more)", false, 100, 100},
      {"an option set twice: the last counts", "version = 1\nmusic-volume = 30\nMusic-Volume = 50\n",
       "line 3: music-volume is set again (before on line 2); this line counts", false, 50, 100},
      {"a second version line", "version = 1\neffects-volume = 20\nversion = 1\n",
       "line 3: version is set again (before on line 1); this line counts", false, 100, 20},
      {"a long line is quoted in part", "version = 1\n" + std::string(60000, 'x') + "\n",
       "line 2: " + std::string(60, 'x') + "\u2026 is not a line of the form name = value", false, 100, 100},
      {"a long value is quoted in part", "version = 1\nmusic-volume = " + std::string(5000, '9') + "\n",
       "line 2: music-volume = " + std::string(45, '9') + "\u2026 is not 0 to 100 in steps of 10", false, 100,
       100},
      {"a long version", "version = " + std::string(5000, '1') + "\n",
       "line 1: version " + std::string(60, '1') + "\u2026 is not one this game knows", true, 100, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path dir = Folder();
    const fs::path file = dir / "varnholt.ini";
    Spit(file, c.text);
    const auto written = fs::last_write_time(file);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    core::Options options = Chosen();
    const OptionsReading reading = ReadOptionsFile(dir, options, KnownKey);
    EXPECT_EQ(reading.state, OptionsState::damaged);
    EXPECT_EQ(reading.message.rfind("The options file " + file.string() +
                                        (c.message.starts_with("line") ? ", " : ": ") + c.message + ".",
                                    0),
              0u)
        << reading.message;
    EXPECT_NE(reading.message.find(c.wholeFile ? "Every option has its default."
                                               : "The defaults stand in for what cannot be read."),
              std::string::npos)
        << reading.message;
    EXPECT_EQ(options.musicVolume, c.musicVolume);
    EXPECT_EQ(options.effectsVolume, c.effectsVolume);
    // Everything else is as a fresh start has it.
    core::Options rest = options;
    rest.musicVolume = 100;
    rest.effectsVolume = 100;
    EXPECT_EQ(rest, core::Options{});
    // The file stays as it was, and nothing is written beside it.
    EXPECT_EQ(Slurp(file), c.text);
    EXPECT_EQ(fs::last_write_time(file), written);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
  }
}

// A dotfile manager keeps the options file as a link into its own folder: a change is written into the
// file it links to, and the link stays.
TEST(OptionsFile, ALinkedFileIsWrittenThroughItsLink) {
  const fs::path dir = Folder();
  fs::create_directories(dir / "dotfiles");
  fs::create_directories(dir / "config");
  Spit(dir / "dotfiles" / "varnholt.ini", "version = 1\nmusic-volume = 10\n");
  fs::create_symlink(dir / "dotfiles" / "varnholt.ini", dir / "config" / "varnholt.ini");
  ASSERT_TRUE(WriteOptionsFile(Chosen(), dir / "config").ok());
  EXPECT_TRUE(fs::is_symlink(dir / "config" / "varnholt.ini"));
  EXPECT_EQ(Slurp(dir / "dotfiles" / "varnholt.ini"), OptionsText(Chosen()));
  core::Options read;
  EXPECT_EQ(ReadOptionsFile(dir / "config", read, KnownKey).state, OptionsState::read);
  EXPECT_EQ(read, Chosen());
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "config"), fs::directory_iterator{}), 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "dotfiles"), fs::directory_iterator{}), 1);
}

TEST(OptionsFile, AFileThatCannotBeReadGivesTheDefaults) {
  const fs::path dir = Folder();
  fs::create_directories(dir / "varnholt.ini");  // a folder where the file belongs
  core::Options options = Chosen();
  const OptionsReading reading = ReadOptionsFile(dir, options, KnownKey);
  EXPECT_EQ(reading.state, OptionsState::damaged);
  EXPECT_NE(reading.message.find("Is a directory"), std::string::npos) << reading.message;
  EXPECT_EQ(options, core::Options{});

  fs::create_directories(dir / "big");
  Spit(dir / "big" / "varnholt.ini", "version = 1\n" + std::string(70000, '#') + "\n");
  EXPECT_EQ(ReadOptionsFile(dir / "big", options, KnownKey).state, OptionsState::damaged);
}

// The keys of the file by action; a clash or a name that is no key leaves the action on its default, and
// says so naming the line.
TEST(OptionsFileKeys, RebindingsClashesAndUnknownNames) {
  using core::KeyAction;
  struct Case {
    const char* what;
    std::string keys;     // the file's lines after the version line
    std::string message;  // empty: read without a fault
    std::vector<std::pair<KeyAction, const char*>> bound;
  };
  const Case cases[] = {
      {"a letter", "key.road = Q\n", "", {{KeyAction::road, "Q"}}},
      {"two swapped",
       "key.road = H\nkey.residence = R\n",
       "",
       {{KeyAction::road, "H"}, {KeyAction::residence, "R"}}},
      {"the arrows on the keypad", "key.scroll-left = Keypad 4\n", "", {{KeyAction::scrollLeft, "Keypad 4"}}},
      {"a key taken by another's default",
       "key.road = H\n",
       "line 2: key.road = H is taken by key.residence; R stays",
       {{KeyAction::road, "R"}, {KeyAction::residence, "H"}}},
      {"one new key for two",
       "key.road = Q\nkey.farm = Q\n",
       "line 2: key.road = Q is taken by key.farm; R stays (and 1 more)",
       {{KeyAction::road, "R"}, {KeyAction::farm, "F"}}},
      {"a second key of another",
       "key.road = Pause\n",
       "line 2: key.road = Pause is taken by key.pause; R stays",
       {{KeyAction::road, "R"}, {KeyAction::pause, "P"}}},
      {"a key the window keeps",
       "key.menu = Return\n",
       "line 2: key.menu = Return is a key the window keeps for itself; Escape stays",
       {{KeyAction::menu, "Escape"}}},
      {"no key's name",
       "key.road = Banana\n",
       "line 2: key.road = Banana is not the name of a key; R stays",
       {{KeyAction::road, "R"}}},
      {"an empty name",
       "key.road =\n",
       "line 2: key.road = is not the name of a key; R stays",
       {{KeyAction::road, "R"}}},
      {"no such action", "key.jump = J\n", "line 2: key.jump = J is not a key of this game", {}},
      // The farm's key goes back, and with it the road's, which wanted the farm's default.
      {"a clash that makes another",
       "key.road = F\nkey.farm = X\n",
       "line 2: key.road = F is taken by key.farm; R stays (and 1 more)",
       {{KeyAction::road, "R"}, {KeyAction::farm, "F"}, {KeyAction::demolish, "X"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    core::Options options;
    const OptionsReading reading =
        ReadOptionsText("version = 1\n" + c.keys + "music-volume = 50\n", "F", options, KnownKey);
    if (c.message.empty()) {
      EXPECT_EQ(reading.state, OptionsState::read) << reading.message;
    } else {
      EXPECT_EQ(reading.state, OptionsState::damaged);
      EXPECT_EQ(reading.message.rfind("The options file F, " + c.message + ".", 0), 0u) << reading.message;
    }
    EXPECT_EQ(options.musicVolume, 50) << "the other options are read";
    for (const auto& [action, key] : c.bound) EXPECT_EQ(options.keys.keys[Index(action)], key);
    // Whatever was asked, no two actions share a key.
    for (std::size_t i = 0; i < core::kKeyActionCount; ++i)
      EXPECT_FALSE(core::KeyTakenByOther(options.keys, core::KeyActionAt(i), options.keys.keys[i]))
          << core::Info(core::KeyActionAt(i)).name;
  }
}

TEST(KeyBindings, EachKeyFindsItsActionInEitherCase) {
  core::KeyBindings keys = core::DefaultKeyBindings();
  using core::KeyAction;
  EXPECT_EQ(core::ActionOfKey(keys, "r"), KeyAction::road);
  EXPECT_EQ(core::ActionOfKey(keys, "Pause"), KeyAction::pause);
  EXPECT_EQ(core::ActionOfKey(keys, "keypad +"), KeyAction::faster);
  EXPECT_EQ(core::ActionOfKey(keys, "="), KeyAction::faster);
  EXPECT_EQ(core::ActionOfKey(keys, "Keypad -"), KeyAction::slower);
  EXPECT_EQ(core::ActionOfKey(keys, "Return"), std::nullopt);
  keys.keys[Index(KeyAction::road)] = "Q";
  EXPECT_EQ(core::ActionOfKey(keys, "q"), KeyAction::road);
  EXPECT_EQ(core::ActionOfKey(keys, "R"), std::nullopt) << "the old key does nothing";
  EXPECT_EQ(core::KeysOf(keys, KeyAction::pause), (std::vector<std::string>{"P", "Pause"}));
}

}  // namespace
}  // namespace persistence
