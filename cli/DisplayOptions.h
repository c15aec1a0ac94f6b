#pragma once

// --places and --grouping: the Options screen's two choices for one command's results, the
// stored ones when not given.

#include "cli/Arguments.h"

#include <array>
#include <optional>

namespace mx::cli {

inline constexpr std::array<OptionSpec, 3> kDisplayOptions{{
    {"--places", true}, {"--grouping", false}, {"--no-grouping", false}}};

struct DisplayChoices {
  int deciSize = 2;  // DeciSize: 0 unlimited, n for 2n places
  bool groupDigits = false;
};

// The settings' choices with the options' changes; nothing, with the reason on standard error,
// for a number of places the Options screen does not offer (unlimited, 2, 4, 6, 8).
std::optional<DisplayChoices> ReadDisplayChoices(const Arguments& arguments);

}  // namespace mx::cli
