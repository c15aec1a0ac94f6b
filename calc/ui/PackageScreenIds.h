#pragma once

// The package comparison screen's dialog 108, its fields and headings, its menu bar and its
// command.

#include "calc/ui/CalculatorIds.h"

namespace mx::calc {

struct PackageScreenIds : CalculatorIds {
  static constexpr int kDialog = 108;

  static constexpr int kHeading1 = 1083;  // "Product 1", bold
  static constexpr int kPrice1Field = 1042;
  static constexpr int kQuantity1Field = 1043;
  static constexpr int kUnitPrice1Field = 1044;
  static constexpr int kHeading2 = 1085;  // "Product 2", bold
  static constexpr int kPrice2Field = 1045;
  static constexpr int kQuantity2Field = 1046;
  static constexpr int kUnitPrice2Field = 1047;

  static constexpr int kMenuBar = 109;  // "Calculate" and "Clear All"
  static constexpr int kCommandUnitPrices = 101;

  // The fields are read to 15 characters, so they take no more.
  static constexpr int kPackageFieldLimit = 15;
};

}  // namespace mx::calc
