#include "shell/language.h"

#include <libintl.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

// gettext's count of catalogue changes: raising it makes the next lookup read the language anew.
extern "C" int _nl_msg_cat_cntr;

namespace shell {

namespace {

// What the language machinery keeps for the run.
struct Translation {
  std::string system;   // the environment's language at the start
  std::string folder;   // the locale folder bound at the start
  std::string inForce;  // "" for English
};

Translation& State() {
  static Translation state;
  return state;
}

bool IsPlainC(std::string_view value) {
  return value == "C" || value == "POSIX" || value.starts_with("C.");
}

std::string FromEnvironment() {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    return IsPlainC(value) ? std::string() : std::string(value);
  }
  return {};
}

// gettext reads LANGUAGE only while the messages' locale is not "C". The machine may have no locale of
// the player's language generated (setlocale then falls back to "C" without a word), so the built-in
// C.UTF-8 stands in: every glibc has it, and under it LANGUAGE alone chooses the catalogue.
void LetLanguageChoose() {
  const char* now = std::setlocale(LC_MESSAGES, "");
  if (now == nullptr || std::string_view(now) == "C" || std::string_view(now) == "POSIX")
    std::setlocale(LC_MESSAGES, "C.UTF-8");
}

}  // namespace

void StartTranslation(const std::string& localeFolder) {
  State().system = FromEnvironment();
  State().folder = localeFolder;
  bindtextdomain(kTextDomain, localeFolder.c_str());
  bind_textdomain_codeset(kTextDomain, "UTF-8");
}

std::string SystemLanguage() {
  return State().system;
}

std::vector<std::string> InstalledLanguages() {
  std::vector<std::string> languages;
  if (State().folder.empty()) return languages;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(State().folder, ec)) {
    const std::filesystem::path mo = entry.path() / "LC_MESSAGES" / (std::string(kTextDomain) + ".mo");
    if (std::filesystem::is_regular_file(mo, ec)) languages.push_back(entry.path().filename().string());
  }
  std::sort(languages.begin(), languages.end());
  return languages;
}

void UseLanguage(const std::string& language) {
  State().inForce = language;
  if (!language.empty()) {
    setenv("LANGUAGE", language.c_str(), 1);
    LetLanguageChoose();
  }
  ++_nl_msg_cat_cntr;
}

const std::string& LanguageInForce() {
  return State().inForce;
}

std::string Translate(const char* text) {
  if (State().inForce.empty() || *text == '\0') return text;
  return dgettext(kTextDomain, text);
}

std::string TranslatePlural(const char* one, const char* other, unsigned long n) {
  if (State().inForce.empty()) return n == 1 ? one : other;
  return dngettext(kTextDomain, one, other, n);
}

}  // namespace shell
