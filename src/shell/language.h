#pragma once
// The player's language: the game's catalogue of translations (gettext's message catalogues, one
// LANG/LC_MESSAGES/varnholt.mo per language under a locale folder), the language the environment asks
// for, and the words of a text in the language in force. English is the texts as written: it needs no
// catalogue. A language is switched while the game runs, whatever locales the machine has generated.
#include <string>
#include <vector>

namespace shell {

// The gettext domain of the game's catalogues.
inline constexpr const char* kTextDomain = "varnholt";

// Binds the game's catalogues in `localeFolder` and notes the language the environment asks for (read
// now, before the game sets LANGUAGE for a language of its own). English is in force until
// UseLanguage says otherwise.
void StartTranslation(const std::string& localeFolder);

// The language the environment asked for at the start, as gettext reads it: the first set of
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG ("de", "de_DE.UTF-8", "de:fr"); empty for none, "C" or "POSIX".
std::string SystemLanguage();

// The languages whose catalogue the locale folder holds (its folder names with LC_MESSAGES/varnholt.mo in
// them), sorted; none before StartTranslation.
std::vector<std::string> InstalledLanguages();

// Puts a language in force for every text looked up after it: "" for English, or a gettext language
// list ("de", "de_DE.UTF-8", "pt_BR:pt").
void UseLanguage(const std::string& language);

// The language in force ("" for English).
const std::string& LanguageInForce();

// The words of `text` in the language in force; `text` itself where the catalogue has none.
std::string Translate(const char* text);
// The same for a text with a number: `one` or `other` as the language's plural rule chooses for `n`.
std::string TranslatePlural(const char* one, const char* other, unsigned long n);

}  // namespace shell
