#include "platform/qt/QtLocaleInfo.h"

#include "platform/core/Services.h"
#include "platform/qt/DesktopServices.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using mx::platform::LocaleNumberValues;
using mx::platform::QtLocaleInfo;

struct Expected {
  const char* locale;
  std::u16string decimalSeparator;
  std::u16string thousandSeparator;
  std::u16string grouping;
  int negativeOrder;
};

TEST(QtLocaleInfoTest, ReadsTheNumberConventionsOfTheLocale) {
  const Expected cases[] = {
      {"en_US", u".", u",", u"3;0", 1},
      {"de_DE", u",", u".", u"3;0", 1},
      {"fr_FR", u",", u"\u202F", u"3;0", 1},
      {"de_CH", u".", u"\u2019", u"3;0", 1},
      {"en_IN", u".", u",", u"3;2;0", 1},
      {"C", u".", u",", u"3;0", 1},
  };
  for (const Expected& e : cases) {
    QtLocaleInfo info{QLocale(QString::fromLatin1(e.locale))};
    const LocaleNumberValues values = info.UserNumberValues();
    EXPECT_EQ(values.decimalSeparator, e.decimalSeparator) << e.locale;
    EXPECT_EQ(values.thousandSeparator, e.thousandSeparator) << e.locale;
    EXPECT_EQ(values.grouping, e.grouping) << e.locale;
    EXPECT_EQ(values.leadingZero, 1) << e.locale;
    EXPECT_EQ(values.negativeOrder, e.negativeOrder) << e.locale;
  }
}

TEST(QtLocaleInfoTest, TheDefaultIsTheUsersLocaleFromTheEnvironment) {
  // Each test runs in a process of its own, so the system locale is first read here.
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  QtLocaleInfo info;
  EXPECT_EQ(info.UserNumberValues().decimalSeparator, u",");
  EXPECT_EQ(info.UserNumberValues().thousandSeparator, u".");
}

TEST(QtLocaleInfoTest, TheDesktopServicesGiveTheProgramTheUsersLocale) {
  // The program's start installs the desktop's services; grouped results then follow the user.
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  const mx::platform::CoreServices saved = mx::platform::Core();
  mx::platform::InstallDesktopServices();
  mx::platform::LocaleInfo* locale = mx::platform::Core().locale;
  ASSERT_NE(locale, nullptr);
  EXPECT_EQ(locale->UserNumberValues().decimalSeparator, u",");
  EXPECT_EQ(locale->UserNumberValues().thousandSeparator, u".");
  mx::platform::Core() = saved;
}

}  // namespace

TEST(QtLocaleInfoTest, WritesTheLongDateOfTheLocale) {
  const mx::platform::DateTime date{2014, 4, 1, 14, 9, 30, 0, 0};
  EXPECT_EQ(QtLocaleInfo{QLocale(QStringLiteral("en_US"))}.LongDate(date), u"Monday, April 14, 2014");
  EXPECT_EQ(QtLocaleInfo{QLocale(QStringLiteral("de_DE"))}.LongDate(date), u"Montag, 14. April 2014");
  EXPECT_EQ(QtLocaleInfo{QLocale(QStringLiteral("en_US"))}.LongDate({9999, 12, 5, 31}), u"Friday, December 31, 9999");
}
