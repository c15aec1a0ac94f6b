#pragma once

#include <optional>
#include <string_view>

namespace mx::cli {

// A value word read as its field reads it (ParseNumber): a whole decimal number, "." as its
// point, as "12.5", "-40", "1e3" are, of at most 48 characters as the From field takes; nothing for any other word, which the screens would read
// as its leading number or 0 without a word.
std::optional<double> ValueOfWord(std::string_view word);

// "abc: Invalid value." on standard error (the program's message 12).
void ComplainInvalidValue(std::string_view word);

}  // namespace mx::cli
