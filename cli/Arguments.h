#pragma once

// A command's words and options as the shell gave them.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mx::cli {

struct OptionSpec {
  std::string_view name;  // "--places"
  bool takesValue = false;
};

struct Arguments {
  std::vector<std::string> words;
  std::vector<std::pair<std::string, std::string>> options;  // in the order given

  bool Has(std::string_view name) const;
  // The value given last.
  std::optional<std::string> Value(std::string_view name) const;
};

// The words after the command's name. "--name=value" and "--name value" give an option its
// value; a word that starts with "-" and a digit or "." is a word (a negative number); "--" ends
// the options. Nothing, with the reason on standard error, for an option the command does not
// take or one without its value.
std::optional<Arguments> ParseArguments(std::span<char* const> words, std::span<const OptionSpec> options);

}  // namespace mx::cli
