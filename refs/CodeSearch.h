#pragma once

// Find and Find Again of the dialing codes and city area codes screens: the search for an item by
// its code, and what the find-code dialog makes of the typed code.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace mx::refs {

// The code of no search.
inline constexpr std::int32_t kNoCode = -1;
// The find-code field takes at most this many digits.
inline constexpr std::size_t kFindCodeLength = 8;

// The first item whose code equals code, searching once round the list: from the item after the
// selected one to the end, then from the top to the selected item itself (from the top when
// nothing is selected). codes are the items' codes in list order: the item data of the dialing
// codes (the code text's leading integer) or of the city list (its area code). Nothing when no
// item has it, the list being empty too.
std::optional<int> FindCodeFrom(std::span<const std::int32_t> codes, std::optional<int> selected, std::int32_t code);

// The search state of one run of a screen: the last code searched and whether "Find Again" is on.
class CodeSearch {
 public:
  enum class Outcome {
    NotSearched,  // the dialog gave no code: nothing changes
    Found,        // select item, make it visible and give the list the focus
    NotFound,     // show the screen's message with the code; the selection stays
  };
  struct Result {
    Outcome outcome = Outcome::NotSearched;
    std::optional<int> item;  // for Found
  };

  // The code the find-code dialog starts with.
  std::int32_t LastCode() const { return lastCode_; }
  bool FindAgainEnabled() const { return findAgainEnabled_; }

  // "Find" with the code the dialog returned; "Find Again" is enabled by a match and disabled
  // by none.
  Result Find(std::int32_t code, std::span<const std::int32_t> codes, std::optional<int> selected);

  // "Find Again": the next item with the last code, silently nothing when there is none.
  std::optional<int> FindAgain(std::span<const std::int32_t> codes, std::optional<int> selected) const;

 private:
  std::int32_t lastCode_ = kNoCode;
  bool findAgainEnabled_ = false;
};

// The find-code field's text for the code it is given: empty for kNoCode.
std::u16string FindCodeFieldText(std::int32_t code);

// The code the dialog holds when it closes with OK or "Done": the field's leading decimal integer,
// or the code it was given when the field is empty.
std::int32_t FindCodeOfField(std::u16string_view field, std::int32_t given);

// A message of the string table ("Cannot find area code %d.") with the code in place of its
// "%d".
std::u16string CodeMessage(std::u16string_view format, std::int32_t code);

}  // namespace mx::refs
