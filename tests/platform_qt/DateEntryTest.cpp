// A date typed into the date picker as it shows dates, in English and in German: the date it
// gives, or its refusal, which marks the field and keeps the date from before.

#include "ScreenDriver.h"

#include "platform/qt/Text.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

namespace mx::platform {
namespace {

constexpr int kDate = 102;
constexpr int kNext = 104;

constexpr res::ControlTemplate kControls[] = {
    {kDate, res::ControlKind::DatePicker, 30, 3, 91, 13, u""},
    {kNext, res::ControlKind::Edit, 30, 39, 90, 13, u"", res::kEditFieldStyle},
};
constexpr res::DialogTemplate kDialog{907, u"Mensurix", u"Tahoma", 8, 160, 113, kControls};

class DatePage : public Page {
 public:
  DatePage() : Page(kDialog) {}
  int dateChanges = 0;
  MX_MESSAGE_MAP(DatePage, Page)
  void OnDateChange(Message&) { ++dateChanges; }
};

std::span<const MessageEntry<DatePage>> DatePage::Messages() {
  static constexpr MessageEntry<DatePage> kMessages[] = {
      OnNotify(kDate, DTN_DATETIMECHANGE, &DatePage::OnDateChange),
  };
  return kMessages;
}

struct Entry {
  const char* typed;
  DateTime date;  // the date it gives; the start date when it is refused
  bool refused = false;
};

constexpr DateTime kStart = MidnightOf(2011, 1, 10);

// Types the text over the whole field, letters beyond ASCII ("März") as the keyboard sends them.
void TypeOver(DatePickerControl& picker, const QString& text) {
  picker.findChild<QLineEdit*>()->selectAll();
  QTest::keyClick(&picker, Qt::Key_Delete);
  for (const QChar c : text) {
    if (c.unicode() < 0x80) QTest::keyClick(&picker, c.toLatin1());
    else QTest::sendKeyEvent(QTest::Click, &picker, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

class DateEntryTest : public ::testing::Test {
 protected:
  void SetUp() override { driver.clock.now = {2011, 1, 1, 10, 9, 41, 12, 500}; }
  void TearDown() override { QLocale::setDefault(before_); }

  // Opens the page in the locale (the picker takes its form from it) and types each entry over
  // the whole field, then leaves it with Tab.
  void Check(const QLocale& locale, std::initializer_list<Entry> entries) {
    QLocale::setDefault(locale);
    for (const Entry& entry : entries) {
      SCOPED_TRACE(entry.typed);
      DatePage page;
      driver.Open(page);
      DatePickerControl* picker = page.DatePicker(kDate);
      ASSERT_NE(picker, nullptr);
      picker->SetRange(MidnightOf(1601, 1, 1), MidnightOf(9999, 12, 31));
      ASSERT_EQ(picker->Date(), kStart);
      const int beeps = driver.beeper.beeps;
      driver.Focus(kDate);
      TypeOver(*picker, QString::fromUtf8(entry.typed));
      driver.PressKey(Qt::Key_Tab);
      EXPECT_EQ(QApplication::focusWidget(), page.Edit(kNext)) << "Tab leaves the picker";
      EXPECT_EQ(picker->Date(), entry.date);
      EXPECT_EQ(picker->Text(), ToU16(locale.toString(QDate(entry.date.year, entry.date.month, entry.date.day),
                                                      picker->displayFormat())));
      EXPECT_EQ(picker->IsMarkedRefused(), entry.refused);
      EXPECT_EQ(driver.beeper.beeps - beeps, entry.refused ? 1 : 0);
      if (!entry.refused) EXPECT_GT(page.dateChanges, 0) << "a days count follows the date";
      page.Close();
    }
  }
  test::ScreenDriver driver;
  const QLocale before_;
};

TEST_F(DateEntryTest, EnglishDatesAreReadInTheShownOrder) {
  const QLocale english = QLocale::c();
  ASSERT_EQ(english.dateFormat(QLocale::ShortFormat), QStringLiteral("d MMM yyyy"));
  Check(english, {
                     {"15 Mar 2011", MidnightOf(2011, 3, 15)},
                     {"15 3 2011", MidnightOf(2011, 3, 15)},
                     {"5 12 1999", MidnightOf(1999, 12, 5)},
                     {"15Mar2011", MidnightOf(2011, 3, 15)},
                     {"15032011", MidnightOf(2011, 3, 15)},
                     {"15 march 2011", MidnightOf(2011, 3, 15)},  // the long name, any case
                     {"Mar 15 2011", MidnightOf(2011, 3, 15)},    // a month name anywhere
                     {"  1 Jan 1601 ", MidnightOf(1601, 1, 1)},
                     {"29 Feb 2012", MidnightOf(2012, 2, 29)},
                     {"29 Feb 2011", kStart, true},  // no such day
                     {"31 4 2011", kStart, true},
                     {"15 13 2011", kStart, true},
                     {"15 Mar 11", kStart, true},  // no century guessed: the year 11 is outside the range
                     {"31 Dec 1600", kStart, true},
                     {"15/3/2011", kStart, true},  // not this form's separator
                     {"15 Mars 2011", kStart, true},
                     {"15 3", kStart, true},
                     {"", kStart, true},
                 });
}

TEST_F(DateEntryTest, GermanDatesAreReadWithTheLocalesSeparators) {
  const QLocale german(QLocale::German, QLocale::Germany);
  Check(german, {
                    {"15.03.2011", MidnightOf(2011, 3, 15)},
                    {"5.3.2011", MidnightOf(2011, 3, 5)},
                    {"15 3 2011", MidnightOf(2011, 3, 15)},
                    {"15. März 2011", MidnightOf(2011, 3, 15)},
                    {"1.Okt.2011", MidnightOf(2011, 10, 1)},
                    {"15032011", MidnightOf(2011, 3, 15)},
                    {"29.02.2011", kStart, true},
                    {"15.3.11", kStart, true},
                    {"3/15/2011", kStart, true},
                    {"15.03.2011x", kStart, true},
                });
}

// A calculation takes what was typed before it reads the date, without the field being left.
TEST_F(DateEntryTest, TheTypedDateIsTakenBeforeACalculation) {
  DatePage page;
  driver.Open(page);
  DatePickerControl* picker = page.DatePicker(kDate);
  driver.Focus(kDate);
  TypeOver(*picker, QStringLiteral("15 3 2011"));
  picker->TakeTypedDate();
  EXPECT_EQ(picker->Date(), MidnightOf(2011, 3, 15));
  EXPECT_EQ(picker->Text(), u"15 Mar 2011");

  // A refusal goes back to the date from before the typing, not to one read on the way.
  TypeOver(*picker, QStringLiteral("1 4 20115"));
  picker->TakeTypedDate();
  EXPECT_EQ(picker->Date(), MidnightOf(2011, 3, 15));
  EXPECT_TRUE(picker->IsMarkedRefused());
  // The next change clears the mark.
  driver.PressKey(Qt::Key_Down);
  EXPECT_FALSE(picker->IsMarkedRefused());
  page.Close();
}

}  // namespace
}  // namespace mx::platform
