#include "cli/Arguments.h"

#include "cli/Console.h"

#include <algorithm>

namespace mx::cli {

namespace {

bool IsNumberWord(std::string_view word) {
  return word.size() > 1 && word[0] == '-' && ((word[1] >= '0' && word[1] <= '9') || word[1] == '.');
}

}  // namespace

bool Arguments::Has(std::string_view name) const {
  return std::any_of(options.begin(), options.end(), [&](const auto& option) { return option.first == name; });
}

std::optional<std::string> Arguments::Value(std::string_view name) const {
  for (auto it = options.rbegin(); it != options.rend(); ++it)
    if (it->first == name) return it->second;
  return std::nullopt;
}

std::optional<Arguments> ParseArguments(std::span<char* const> words, std::span<const OptionSpec> options) {
  Arguments parsed;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string_view word = words[i];
    if (optionsEnded || word.size() < 2 || word[0] != '-' || IsNumberWord(word)) {
      parsed.words.emplace_back(word);
      continue;
    }
    if (word == "--") {
      optionsEnded = true;
      continue;
    }
    const std::size_t equals = word.find('=');
    const std::string_view name = word.substr(0, equals);
    const auto spec = std::find_if(options.begin(), options.end(), [&](const OptionSpec& o) { return o.name == name; });
    if (spec == options.end()) {
      Complain("unknown option " + std::string(name));
      return std::nullopt;
    }
    if (!spec->takesValue) {
      if (equals != std::string_view::npos) {
        Complain(std::string(name) + " takes no value");
        return std::nullopt;
      }
      parsed.options.emplace_back(name, "");
    } else if (equals != std::string_view::npos) {
      parsed.options.emplace_back(name, word.substr(equals + 1));
    } else if (i + 1 < words.size()) {
      parsed.options.emplace_back(name, words[++i]);
    } else {
      Complain(std::string(name) + " needs a value");
      return std::nullopt;
    }
  }
  return parsed;
}

}  // namespace mx::cli
