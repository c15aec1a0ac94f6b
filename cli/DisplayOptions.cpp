#include "cli/DisplayOptions.h"

#include "cli/Console.h"
#include "shared/settings/SettingsStore.h"

#include <string_view>

namespace mx::cli {

namespace {

// The Options screen's entries, by DeciSize.
constexpr std::string_view kPlaces[] = {"unlimited", "2", "4", "6", "8"};

}  // namespace

std::optional<DisplayChoices> ReadDisplayChoices(const Arguments& arguments) {
  DisplayChoices choices{Settings().DeciSize, Settings().GroupDigits};
  if (const auto places = arguments.Value("--places")) {
    int index = -1;
    for (int i = 0; i < static_cast<int>(std::size(kPlaces)); ++i)
      if (*places == kPlaces[i]) index = i;
    if (index < 0) {
      Complain("--places takes unlimited, 2, 4, 6 or 8, not " + *places);
      return std::nullopt;
    }
    choices.deciSize = index;
  }
  for (const auto& [name, value] : arguments.options) {
    if (name == "--grouping") choices.groupDigits = true;
    if (name == "--no-grouping") choices.groupDigits = false;
  }
  return choices;
}

}  // namespace mx::cli
