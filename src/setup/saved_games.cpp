/*
 * Lists the data folder's saved games and checks names typed for a new save. ListSavedGames keeps
 * only regular files with a save ending and sorts them case-insensitively, and it treats any
 * folder error as an empty or shortened list rather than throwing. SaveNameProblem runs its checks
 * in a fixed order and returns the first message that applies, or an empty string for an
 * acceptable name.
 */
#include "setup/saved_games.h"

#include <algorithm>
#include <system_error>

#include "persistence/game_file.h"
#include "render/texts.h"

namespace setup {

namespace {

// Only ASCII A..Z are lowered; bytes of 128 and above stay as they are, so letters from other
// alphabets compare by their bytes.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
  return s;
}

// As a player reads names: "b.sav" after "A.sav", whatever the case.
bool NameOrder(const std::string& a, const std::string& b) {
  const std::string la = Lower(a), lb = Lower(b);
  // Names equal after lowering fall back to a raw compare: "A.sav" and "a.sav" tie, then 'A' (65)
  // sorts before 'a' (97).
  return la != lb ? la < lb : a < b;
}

// Characters, not bytes: a name in another alphabet is as long as it reads.
int CharacterCount(const std::string& s) {
  // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx): "é" is two bytes and
  // counts as one.
  return static_cast<int>(std::count_if(
      s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

std::vector<std::string> ListSavedGames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // The error_code overloads never throw: a missing folder returns the empty list.
  std::filesystem::directory_iterator it(folder, error);
  if (error) return names;
  for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
    // An error while stepping ends the listing, and the names found so far are still sorted and
    // returned.
    if (error) break;
    std::error_code kindError;
    // A file whose kind cannot be read counts as not regular and is skipped.
    if (!it->is_regular_file(kindError)) continue;
    std::string name = it->path().filename().string();
    if (persistence::HasSaveEnding(name)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end(), NameOrder);
  return names;
}

// The first failing check decides the message: "a..b" is refused for its dots even though it has
// no separator.
std::string SaveNameProblem(const std::string& name) {
  if (name.empty()) return std::string(render::Text(render::TextId::nameEmpty));
  if (name.find_first_not_of(' ') == std::string::npos)
    return std::string(render::Text(render::TextId::nameOnlySpaces));
  if (name.find_first_of("/\\") != std::string::npos)
    return std::string(render::Text(render::TextId::nameSeparators));
  if (name.find("..") != std::string::npos) return std::string(render::Text(render::TextId::nameDots));
  if (std::any_of(name.begin(), name.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
    return std::string(render::Text(render::TextId::nameControl));
  if (CharacterCount(name) > kMaxSaveNameLength)
    return render::Count(render::TextId::nameTooLong, kMaxSaveNameLength,
                         {std::to_string(kMaxSaveNameLength)});
  // 64 three-byte characters make 192 bytes and pass; 64 four-byte ones make 256 and fail here.
  if (name.size() > static_cast<std::size_t>(kMaxSaveNameBytes))
    return std::string(render::Text(render::TextId::nameTooLongBytes));
  return {};
}

}  // namespace setup
