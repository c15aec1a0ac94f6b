#pragma once

#include <QLocale>

#include "platform/core/LocaleInfo.h"

namespace mx::platform {

// The user's number conventions from the environment (LC_ALL, LC_NUMERIC, LANG), read once:
// the decimal and thousands separators, the grouping, the leading zero and the negative form,
// and the long date form (LC_TIME).
class QtLocaleInfo final : public LocaleInfo {
 public:
  explicit QtLocaleInfo(const QLocale& locale = QLocale::system());
  LocaleNumberValues UserNumberValues() override { return values_; }
  std::u16string LongDate(const DateTime& date) override;

 private:
  QLocale locale_;
  LocaleNumberValues values_;
};

}  // namespace mx::platform
