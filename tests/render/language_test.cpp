// The language option on screen: the choices offered, and a switch that turns what an open window shows
// into the new language at once (and back), leaving the player's own words alone.
#include "render/language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "render/campaign_texts.h"
#include "render/texts.h"
#include "shell/language.h"
#include "support/temp_files.h"

namespace render {
namespace {

namespace fs = std::filesystem;

// The game's German catalogue, compiled from po/de.po into a locale folder of the test's own.
void StartWithGerman() {
  const fs::path folder = test_support::Folder() / "locale";
  fs::create_directories(folder / "de" / "LC_MESSAGES");
  const std::string command = "msgfmt -o '" + (folder / "de" / "LC_MESSAGES" / "varnholt.mo").string() +
                              "' '" + VARNHOLT_SOURCE_DIR + "/po/de.po'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  setenv("LANG", "C", 1);
  unsetenv("LANGUAGE");
  unsetenv("LC_ALL");
  shell::StartTranslation(folder.string());
  UseLanguageOption("en");
}

shell::Widget& Add(shell::Ui& ui, shell::WidgetKind kind, const std::string& caption) {
  shell::Widget w;
  w.kind = kind;
  w.caption = caption;
  return ui.Add(std::move(w), nullptr);
}

TEST(LanguageSwitch, TurnsWhatIsShownIntoTheNewLanguageAndBack) {
  StartWithGerman();
  shell::Ui ui;
  ui.title = Text(TextId::optionsPanelTitle);
  shell::Widget& label = Add(ui, shell::WidgetKind::Label, Text(TextId::on));
  label.tooltip = Text(TextId::thePopulationOfYourSettlement);
  shell::Widget& list = Add(ui, shell::WidgetKind::DropDown, "");
  list.items = {Text(TextId::fullScreen), Text(TextId::window)};
  shell::Widget& story = Add(ui, shell::WidgetKind::Label, Translated(kCampaignTexts[0].story));
  // The player's own words, though they read like a text of the game.
  shell::Widget& saves = Add(ui, shell::WidgetKind::FileList, "");
  saves.items = {"On"};
  shell::Widget& name = Add(ui, shell::WidgetKind::TextBox, "On");
  shell::Widget& figures = Add(ui, shell::WidgetKind::Label, "Population:820");
  shell::Widget& access = Add(ui, shell::WidgetKind::Label, "Market access:Yes");
  shell::Widget& notice = Add(ui, shell::WidgetKind::Label, "Game speed: Fast");

  SwitchLanguage(ui, "de");
  EXPECT_EQ(ui.title, "OPTIONEN");
  EXPECT_EQ(label.caption, "An");
  EXPECT_NE(label.tooltip, "The population of your settlement");
  EXPECT_EQ(list.items, (std::vector<std::string>{"Vollbild", "Fenster"}));
  EXPECT_NE(story.caption, std::string(kCampaignTexts[0].story));
  EXPECT_EQ(saves.items, std::vector<std::string>{"On"});
  EXPECT_EQ(name.caption, "On");
  EXPECT_EQ(figures.caption, "Bevölkerung:820");
  EXPECT_EQ(access.caption, Text(TextId::marketAccessLine) + Text(TextId::yes));
  EXPECT_NE(access.caption, "Market access:Yes");
  EXPECT_EQ(notice.caption, "Game speed: Fast");  // written anew in the new language with the next notice
  EXPECT_EQ(Text(TextId::on), "An");
  // The number chooses the plural's form.
  EXPECT_EQ(MessageText(context::Message::theft, 1),
            "Diebstahl! 1 Goldstück wurde aus deiner Schatzkammer gestohlen.");
  EXPECT_EQ(MessageText(context::Message::theft, 40),
            "Diebstahl! 40 Goldstücke wurden aus deiner Schatzkammer gestohlen.");

  SwitchLanguage(ui, "en");
  EXPECT_EQ(ui.title, "OPTIONS");
  EXPECT_EQ(label.caption, "On");
  EXPECT_EQ(label.tooltip, "The population of your settlement");
  EXPECT_EQ(list.items, (std::vector<std::string>{"Full screen", "Window"}));
  EXPECT_EQ(story.caption, std::string(kCampaignTexts[0].story));
  EXPECT_EQ(figures.caption, "Population:820");
  EXPECT_EQ(access.caption, "Market access:Yes");
  EXPECT_EQ(MessageText(context::Message::theft, 1), "Theft! 1 golds are stolen from your treasury.");
}

TEST(LanguageSwitch, OffersSystemEnglishAndEachInstalledLanguageByItsOwnName) {
  StartWithGerman();
  const std::vector<LanguageChoice> choices = LanguageChoices();
  ASSERT_EQ(choices.size(), 3u);
  EXPECT_EQ(choices[0].option, "system");
  EXPECT_EQ(choices[0].shown, "System");
  EXPECT_EQ(choices[1].option, "en");
  EXPECT_EQ(choices[1].shown, "English");
  EXPECT_EQ(choices[2].option, "de");
  EXPECT_EQ(choices[2].shown, "Deutsch");
}

}  // namespace
}  // namespace render
