/*
 * Holds the fixed table of bindable actions and answers questions about a set of bindings: an
 * action's keys, the action a key triggers, and whether a key is free. Every lookup goes through
 * KeysOf, so the fixed second keys count beside the player's own key, and every comparison goes
 * through SameKey, so letters match in either case.
 */
#include "core/key_bindings.h"

#include <algorithm>
#include <cctype>

namespace core {

namespace {

// Rows must follow the KeyAction enumerators in order, since Info and DefaultKeyBindings index the
// table by the enumerator's value; an empty `{}` leaves both second keys null.
constexpr std::array<KeyActionInfo, kKeyActionCount> kActions{{
    {"scroll-left", "Left", {}},
    {"scroll-right", "Right", {}},
    {"scroll-up", "Up", {}},
    {"scroll-down", "Down", {}},
    {"road", "R", {}},
    {"residence", "H", {}},
    {"farm", "F", {}},
    {"market", "M", {}},
    {"school", "S", {}},
    {"tavern", "T", {}},
    {"church", "C", {}},
    {"doctor", "D", {}},
    {"demolish", "X", {}},
    {"information", "I", {}},
    {"menu", "Escape", {}},
    {"key-list", "F1", {}},
    {"screenshot", "F12", {}},
    {"pause", "P", {"Pause", nullptr}},
    {"faster", "+", {"=", "Keypad +"}},
    {"slower", "-", {"Keypad -", nullptr}},
    {"options", "O", {}},
    {"hint", "F3", {}},
    {"centre", "Home", {}},
}};

}  // namespace

const KeyActionInfo& Info(KeyAction action) {
  return kActions[static_cast<std::size_t>(action)];
}

KeyAction KeyActionAt(std::size_t index) {
  return static_cast<KeyAction>(index);
}

bool IsReservedKey(std::string_view key) {
  return SameKey(key, "Return") || SameKey(key, "Keypad Enter");
}

bool SameKey(std::string_view a, std::string_view b) {
  // std::ranges::equal also compares lengths, so "F1" and "F12" differ; tolower gets unsigned char
  // because a negative char is undefined for it.
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

KeyBindings DefaultKeyBindings() {
  KeyBindings b;
  for (std::size_t i = 0; i < kKeyActionCount; ++i) b.keys[i] = kActions[i].defaultKey;
  return b;
}

std::vector<std::string> KeysOf(const KeyBindings& bindings, KeyAction action) {
  std::vector<std::string> keys{bindings.keys[static_cast<std::size_t>(action)]};
  for (const char* also : Info(action).alsoKeys)
    if (also != nullptr) keys.emplace_back(also);
  return keys;
}

// Actions are tried in table order and the first match wins, so a key shared by two actions goes
// to the earlier one.
std::optional<KeyAction> ActionOfKey(const KeyBindings& bindings, std::string_view key) {
  for (std::size_t i = 0; i < kKeyActionCount; ++i)
    for (const std::string& k : KeysOf(bindings, KeyActionAt(i)))
      if (SameKey(k, key)) return KeyActionAt(i);
  return std::nullopt;
}

bool KeyTakenByOther(const KeyBindings& bindings, KeyAction except, std::string_view key) {
  // Reserved keys count as taken even though no action holds them.
  if (IsReservedKey(key)) return true;
  for (std::size_t i = 0; i < kKeyActionCount; ++i) {
    // Skipping `except` lets an action keep or re-take its own key; its fixed second keys are
    // skipped along with it.
    if (KeyActionAt(i) == except) continue;
    for (const std::string& k : KeysOf(bindings, KeyActionAt(i)))
      if (SameKey(k, key)) return true;
  }
  return false;
}

}  // namespace core
