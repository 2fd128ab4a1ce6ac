#pragma once
// The keys of the game window the player may bind to other keys: one key of their own each (by SDL key
// name, matched in either case), and for a few of them second keys that always work beside it (Pause
// beside P, the keypad's + and -, and = for the + that shares its key on many keyboards).
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

enum class KeyAction {
  scrollLeft,
  scrollRight,
  scrollUp,
  scrollDown,
  road,
  residence,
  farm,
  market,
  school,
  tavern,
  church,
  doctor,
  demolish,
  information,
  menu,     // closes the top panel, or opens the game menu
  keyList,  // shows or hides the list of keys
  screenshot,
  pause,
  faster,
  slower,
  options,  // shows or hides the options panel
  hint,     // the next hint of a mission
  centre,   // centres the view on the town
};
inline constexpr std::size_t kKeyActionCount = static_cast<std::size_t>(KeyAction::centre) + 1;

struct KeyActionInfo {
  const char* name;                     // in the options file: "key." and this
  const char* defaultKey;               // SDL key name
  std::array<const char*, 2> alsoKeys;  // fixed second keys; null where there are none
};

// By action, in the order above (the order of the options file and of the key list).
const KeyActionInfo& Info(KeyAction action);
KeyAction KeyActionAt(std::size_t index);

// Keys the window keeps for itself: no action may be bound to them (Return saves in the save dialog).
bool IsReservedKey(std::string_view key);

// Whether two key names name the same key: letters count in either case.
bool SameKey(std::string_view a, std::string_view b);

// Each action's own key, by action index.
struct KeyBindings {
  std::array<std::string, kKeyActionCount> keys;
  bool operator==(const KeyBindings&) const = default;
};

KeyBindings DefaultKeyBindings();

// The action a key does under these bindings (its own key or one of its second keys), if any.
std::optional<KeyAction> ActionOfKey(const KeyBindings& bindings, std::string_view key);
// The keys of an action: its own, then its second keys.
std::vector<std::string> KeysOf(const KeyBindings& bindings, KeyAction action);
// Whether `key` is taken by any action but `except`, or kept by the window.
bool KeyTakenByOther(const KeyBindings& bindings, KeyAction except, std::string_view key);

}  // namespace core
