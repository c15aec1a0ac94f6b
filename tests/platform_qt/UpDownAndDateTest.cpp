// The up-down control attached to its entry field, the date picker's dates and range, a date
// typed into the picker as it shows dates, in English and in German (the date it gives, or its
// refusal, which marks the field and keeps the date from before), and the input panel's
// preference control, which does nothing here.

#include "ScreenDriver.h"

#include "platform/qt/Text.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

namespace mx::platform {
namespace {

constexpr int kCount = 1116;
constexpr int kUpDown = 1117;
constexpr int kDate = 102;

constexpr res::ControlTemplate kControls[] = {
    {kCount, res::ControlKind::Edit, 41, 42, 40, 14, u"", res::kEditFieldStyle | res::kNumber},
    {kUpDown, res::ControlKind::UpDown, 82, 42, 13, 14, u""},
    {kDate, res::ControlKind::DatePicker, 27, 2, 74, 13, u""},
    {-1, res::ControlKind::SipPreference, 151, 14, 6, 6, u"", res::kHidden},
};
constexpr res::DialogTemplate kDialog{906, u"Mensurix", u"Tahoma", 8, 160, 108, kControls};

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

class UpDownAndDate : public ::testing::Test {
 protected:
  void SetUp() override {
    driver.clock.now = {2011, 1, 6, 10, 9, 41, 12, 500};  // Monday 10 January 2011, 9:41
    page = std::make_unique<DatePage>();
    driver.Open(*page);
    upDown = page->UpDown(kUpDown);
    ASSERT_NE(upDown, nullptr);
    upDown->SetRange(0, 999);
  }
  // A tap on the left or the right arrow.
  void TapArrow(bool right) {
    const QRect rect = page->ItemRect(kUpDown);
    driver.TapAt(QPoint(right ? rect.right() - rect.width() / 4 : rect.left() + rect.width() / 4, rect.center().y()));
  }
  test::ScreenDriver driver;
  std::unique_ptr<DatePage> page;
  UpDownControl* upDown = nullptr;
};

TEST_F(UpDownAndDate, TheArrowsStepTheFieldAndWrapAtTheEnds) {
  EXPECT_EQ(upDown->Buddy(), page->Edit(kCount));
  EXPECT_EQ(driver.Text(kCount), u"");
  TapArrow(true);
  EXPECT_EQ(driver.Text(kCount), u"1");
  EXPECT_EQ(QApplication::focusWidget(), page->Edit(kCount));
  TapArrow(false);
  TapArrow(false);
  EXPECT_EQ(driver.Text(kCount), u"999");  // below 0 wraps to the top
  TapArrow(true);
  EXPECT_EQ(driver.Text(kCount), u"0");  // above 999 wraps to the bottom

  // Steps start from what a calculation reads in the field: its number, within the range, and
  // 0 for an emptied field, never the last position.
  struct Step {
    const char16_t* held;
    bool right;
    const char16_t* shown;
  };
  const Step steps[] = {
      {u"41", true, u"42"},   {u"10", false, u"9"}, {u"", false, u"999"},  {u"", true, u"1"},
      {u"1500", false, u"998"}, {u"1500", true, u"0"}, {u"99999999999999999999", false, u"998"},
  };
  for (const Step& step : steps) {
    page->SetItemText(kCount, step.held);
    TapArrow(step.right);
    EXPECT_EQ(driver.Text(kCount), step.shown) << ToQString(step.held).toStdString() << (step.right ? " up" : " down");
  }
}

TEST_F(UpDownAndDate, TheArrowKeysInTheFieldStepItUnlessItIsDisabled) {
  driver.Type(kCount, QStringLiteral("7"));
  driver.PressKey(Qt::Key_Up);
  driver.PressKey(Qt::Key_Up);
  EXPECT_EQ(driver.Text(kCount), u"9");
  driver.PressKey(Qt::Key_Down);
  EXPECT_EQ(driver.Text(kCount), u"8");

  page->EnableItem(kUpDown, false);
  TapArrow(true);
  driver.Focus(kCount);
  driver.PressKey(Qt::Key_Up);
  EXPECT_EQ(driver.Text(kCount), u"8");
}

TEST_F(UpDownAndDate, ThePickerStartsTodayAndKeepsToItsRange) {
  DatePickerControl* picker = page->DatePicker(kDate);
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->Date(), MidnightOf(2011, 1, 10));
  EXPECT_EQ(picker->Date().weekday, 1);
  EXPECT_TRUE(picker->Text().find(u"2011") != std::u16string::npos);  // four digits of the year
  EXPECT_EQ(picker->First(), MidnightOf(1752, 9, 14));

  picker->SetRange(MidnightOf(1601, 1, 1), MidnightOf(9999, 12, 31));
  EXPECT_TRUE(picker->SetDate(MidnightOf(1601, 1, 1)));
  EXPECT_EQ(picker->Date(), MidnightOf(1601, 1, 1));
  EXPECT_TRUE(picker->SetDate(MidnightOf(9999, 12, 31)));
  EXPECT_FALSE(picker->SetDate({2011, 2, 0, 30}));    // no 30 February
  EXPECT_FALSE(picker->SetDate(MidnightOf(1600, 12, 31)));
  EXPECT_EQ(picker->Date(), MidnightOf(9999, 12, 31));
  EXPECT_EQ(page->dateChanges, 0) << "the program's own changes notify nothing";

  // The user's change notifies: a step down of the day with the keyboard.
  picker->SetDate(MidnightOf(2011, 1, 10));
  picker->setFocus(Qt::OtherFocusReason);
  picker->setCurrentSection(QDateTimeEdit::DaySection);
  driver.PressKey(Qt::Key_Down);
  EXPECT_EQ(picker->Date(), MidnightOf(2011, 1, 9));
  EXPECT_EQ(page->dateChanges, 1);
}

TEST_F(UpDownAndDate, ThePanelPreferenceIsAHiddenControlWithoutId) {
  const std::vector<QWidget*>& items = page->Items();
  ASSERT_EQ(items.size(), 4u);
  EXPECT_NE(dynamic_cast<SipPreferenceControl*>(items.back()), nullptr);
  EXPECT_FALSE(items.back()->isVisible());
  EXPECT_EQ(items.back()->focusPolicy(), Qt::NoFocus);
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
      EXPECT_EQ(QApplication::focusWidget(), page.Edit(kCount)) << "Tab leaves the picker";
      EXPECT_EQ(picker->Date(), entry.date);
      EXPECT_EQ(picker->Text(), ToU16(locale.toString(QDate(entry.date.year, entry.date.month, entry.date.day),
                                                      picker->displayFormat())));
      EXPECT_EQ(picker->IsMarkedRefused(), entry.refused);
      EXPECT_EQ(driver.beeper.beeps - beeps, entry.refused ? 1 : 0);
      if (!entry.refused) {
        EXPECT_GT(page.dateChanges, 0) << "a days count follows the date";
      }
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
