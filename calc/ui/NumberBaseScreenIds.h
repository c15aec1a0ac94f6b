#pragma once

// The number base screen's dialog 103, its fields and labels, its menu bar and its commands.

#include "calc/ui/CalculatorIds.h"

namespace mx::calc {

struct NumberBaseScreenIds : CalculatorIds {
  static constexpr int kDialog = 103;

  static constexpr int kDecimalLabel = 1126;
  static constexpr int kDecimalField = 1123;
  static constexpr int kHexadecimalLabel = 1127;
  static constexpr int kHexadecimalField = 1124;
  static constexpr int kOctalLabel = 1128;
  static constexpr int kOctalField = 1125;
  static constexpr int kBinaryLabel = 1129;
  static constexpr int kBinaryField = 1065;

  static constexpr int kMenuBar = 108;  // "Convert" and the "Edit" popup of menu 108
  static constexpr int kMenu = 108;
  static constexpr int kCommandConvert = 101;
  static constexpr int kCommandCopyDecimal = 40035;      // "Base 1"
  static constexpr int kCommandCopyHexadecimal = 40036;  // "Base 2"
  static constexpr int kCommandCopyOctal = 40037;        // "Base 3"
  static constexpr int kCommandPaste = 40025;
};

}  // namespace mx::calc
