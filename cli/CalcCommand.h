#pragma once

#include "cli/Arguments.h"

#include <span>
#include <string_view>

namespace mx::cli {

// mensurix calc NAME NAME=VALUE...: a calculator's results from its inputs, each given by name.
int RunCalc(const Arguments& arguments);

// The calculators' names and what each takes, for `mensurix calc --help`.
std::string CalculatorsHelp();

}  // namespace mx::cli
