#pragma once

#include "cli/Arguments.h"

namespace mx::cli {

// mensurix convert VALUE FROM TO: the unit screen's conversion and result text.
int RunConvert(const Arguments& arguments);

}  // namespace mx::cli
