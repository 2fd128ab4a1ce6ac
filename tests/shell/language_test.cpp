// The player's language: a catalogue found and put in force whatever locale the environment names (the
// C locale, where gettext alone ignores LANGUAGE, and a locale the machine has not generated), English
// back at once, the plural chosen by the number, and the languages installed and asked for.
#include "shell/language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/temp_files.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

// A locale folder with a small German catalogue, compiled by msgfmt as the build compiles the game's.
fs::path GermanCatalogue() {
  const fs::path test = test_support::Folder();
  const fs::path folder = test / "locale";
  fs::create_directories(folder / "de" / "LC_MESSAGES");
  fs::create_directories(folder / "fr" / "nothing-here");
  const fs::path po = test / "de.po";
  test_support::Spit(po,
                     "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                     "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n\n"
                     "msgid \"On\"\nmsgstr \"An\"\n\n"
                     "msgid \"Road\"\nmsgstr \"Straße\"\n\n"
                     "msgid \"{1} letter\"\nmsgid_plural \"{1} letters\"\nmsgstr[0] \"{1} Buchstabe\"\n"
                     "msgstr[1] \"{1} Buchstaben\"\n");
  const std::string command =
      "msgfmt -o '" + (folder / "de" / "LC_MESSAGES" / "varnholt.mo").string() + "' '" + po.string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return folder;
}

// Sets the environment's language variables as a player's session would have them.
void Environment(const char* language, const char* all, const char* lang) {
  for (auto [name, value] :
       {std::pair{"LANGUAGE", language}, {"LC_ALL", all}, {"LC_MESSAGES", nullptr}, {"LANG", lang}}) {
    if (value == nullptr)
      unsetenv(name);
    else
      setenv(name, value, 1);
  }
}

TEST(Language, GermanIsFoundWhateverLocaleTheEnvironmentNames) {
  const fs::path locale = GermanCatalogue();
  struct Case {
    const char* what;
    const char *language, *all, *lang;
  };
  const Case cases[] = {
      {"the C locale", nullptr, "C", "C"},
      {"a locale the machine has not generated", nullptr, nullptr, "de_DE.UTF-8"},
      {"no locale at all", nullptr, nullptr, nullptr},
      {"another language asked for", "fr", nullptr, "fr_FR.UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Environment(c.language, c.all, c.lang);
    StartTranslation(locale.string());
    UseLanguage("de");
    EXPECT_EQ(Translate("On"), "An");
    EXPECT_EQ(Translate("Road"), "Straße");
    EXPECT_EQ(Translate("Not in the catalogue"), "Not in the catalogue");
    EXPECT_EQ(TranslatePlural("{1} letter", "{1} letters", 1), "{1} Buchstabe");
    EXPECT_EQ(TranslatePlural("{1} letter", "{1} letters", 5), "{1} Buchstaben");
    // English again at once: the texts as written.
    UseLanguage("");
    EXPECT_EQ(Translate("On"), "On");
    EXPECT_EQ(TranslatePlural("{1} letter", "{1} letters", 5), "{1} letters");
    EXPECT_EQ(LanguageInForce(), "");
  }
  Environment(nullptr, nullptr, "C.UTF-8");
}

TEST(Language, TheSystemsLanguageIsReadAsGettextReadsIt) {
  struct Case {
    const char *language, *all, *lang;
    std::string system;
  };
  const Case cases[] = {
      {"de", "C", "C", "de"},                                  // LANGUAGE first, even under C
      {nullptr, "de_AT.UTF-8", "fr_FR.UTF-8", "de_AT.UTF-8"},  // then LC_ALL
      {nullptr, nullptr, "pt_BR.UTF-8", "pt_BR.UTF-8"},        // then LANG
      {"", nullptr, "de_DE.UTF-8", "de_DE.UTF-8"},             // an empty one counts as not set
      {nullptr, "C.UTF-8", "de_DE.UTF-8", ""},                 // the C locale asks for English
      {nullptr, nullptr, "POSIX", ""},
      {nullptr, nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.system);
    Environment(c.language, c.all, c.lang);
    StartTranslation("/nowhere");
    EXPECT_EQ(SystemLanguage(), c.system);
  }
  Environment(nullptr, nullptr, "C.UTF-8");
}

TEST(Language, InstalledAreTheFoldersWithTheGamesCatalogue) {
  const fs::path locale = GermanCatalogue();
  StartTranslation(locale.string());
  EXPECT_EQ(InstalledLanguages(), std::vector<std::string>{"de"});  // fr has no catalogue of the game
  StartTranslation((locale / "none").string());
  EXPECT_TRUE(InstalledLanguages().empty());
}

}  // namespace
}  // namespace shell
