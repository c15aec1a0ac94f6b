#pragma once

// The About screen's dialog 102.

namespace mx {

struct AboutIds {
  static constexpr int kDialog = 102;

  static constexpr int kProgramName = 1050;
};

}  // namespace mx
