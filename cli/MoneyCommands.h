#pragma once

#include "cli/Arguments.h"

namespace mx::cli {

// mensurix money AMOUNT FROM [TO...]: the currency screen's conversion with the user's rates.
int RunMoney(const Arguments& arguments);
// mensurix euro AMOUNT FROM [TO...]: the euro screen's, at the fixed rates, legally rounded.
int RunEuro(const Arguments& arguments);
// mensurix rates [--update [--yes]]: the rates' date and the rates, or a download as the screen's.
int RunRates(const Arguments& arguments);

}  // namespace mx::cli
