#pragma once

#include <string>

namespace mx::platform {

// The user's locale values that the number formatting takes (the platform's LOCALE_* items).
struct LocaleNumberValues {
  std::u16string decimalSeparator = u".";   // LOCALE_SDECIMAL
  std::u16string thousandSeparator = u",";  // LOCALE_STHOUSAND
  std::u16string grouping = u"3;0";         // LOCALE_SGROUPING
  int leadingZero = 1;                      // LOCALE_ILZERO
  int negativeOrder = 1;                    // LOCALE_INEGNUMBER
  int fractionDigits = 2;                   // LOCALE_IDIGITS
};

class LocaleInfo {
 public:
  virtual ~LocaleInfo() = default;
  virtual LocaleNumberValues UserNumberValues() = 0;
};

}  // namespace mx::platform
