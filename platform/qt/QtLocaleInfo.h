#pragma once

#include <QLocale>

#include "platform/core/LocaleInfo.h"

namespace mx::platform {

// The user's number conventions from the environment (LC_ALL, LC_NUMERIC, LANG), read once:
// the decimal and thousands separators, the grouping, the leading zero and the negative form.
class QtLocaleInfo final : public LocaleInfo {
 public:
  explicit QtLocaleInfo(const QLocale& locale = QLocale::system());
  LocaleNumberValues UserNumberValues() override { return values_; }

 private:
  LocaleNumberValues values_;
};

}  // namespace mx::platform
