#include "render/language.h"

#include <unordered_map>

#include "core/options.h"
#include "render/texts.h"
#include "shell/language.h"

namespace render {

namespace {

inline constexpr const char* kEnglish = "en";

std::string GettextLanguage(const std::string& option) {
  if (option == core::kSystemLanguage) return shell::SystemLanguage();
  return option == kEnglish ? std::string() : option;
}

}  // namespace

std::vector<LanguageChoice> LanguageChoices() {
  std::vector<LanguageChoice> choices{{core::kSystemLanguage, Text(TextId::systemLanguage)},
                                      {kEnglish, LanguageName(kEnglish)}};
  for (const std::string& code : shell::InstalledLanguages())
    // The pseudo-language of the translations' check lies beside the real ones in the build folder.
    if (code != kEnglish && !code.ends_with("@pseudo"))  // not for the player
      choices.push_back({code, LanguageName(code)});
  return choices;
}

void UseLanguageOption(const std::string& option) {
  shell::UseLanguage(GettextLanguage(option));
}

void SwitchLanguage(shell::Ui& ui, const std::string& option) {
  // What each text reads as now, to find it on the widgets; the first text wins where two read alike.
  const std::vector<const char*> words = CatalogueWords();
  std::unordered_map<std::string, const char*> source;
  for (const char* w : words) source.emplace(shell::Translate(w), w);
  UseLanguageOption(option);
  auto retranslate = [&source](std::string& text) {
    if (text.empty()) return;
    if (const auto found = source.find(text); found != source.end()) {
      text = shell::Translate(found->second);
      return;
    }
    // A label with its value ("Population:820", "Market access:Yes"): the label, and the value when it
    // is a text of the catalogue too.
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) return;
    const auto label = source.find(text.substr(0, colon + 1));
    if (label == source.end()) return;
    std::string value = text.substr(colon + 1);
    if (const auto word = source.find(value); word != source.end()) value = shell::Translate(word->second);
    text = shell::Translate(label->second) + value;
  };
  for (shell::Widget& w : ui.widgets) {
    // A player's own words (a save name typed, the saved games listed) are no catalogue text.
    if (w.kind == shell::WidgetKind::TextBox || w.kind == shell::WidgetKind::FileList) continue;
    retranslate(w.caption);
    retranslate(w.tooltip);
    for (std::string& item : w.items) retranslate(item);
  }
  retranslate(ui.title);
  retranslate(ui.okCaption);
  retranslate(ui.messageBox.title);
  retranslate(ui.messageBox.text);
}

}  // namespace render
