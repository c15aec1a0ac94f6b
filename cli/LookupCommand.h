#pragma once

#include "cli/Arguments.h"

namespace mx::cli {

// mensurix lookup TABLE QUERY, and lookup --list: the reference tables' rows a query finds.
int RunLookup(const Arguments& arguments);

}  // namespace mx::cli
