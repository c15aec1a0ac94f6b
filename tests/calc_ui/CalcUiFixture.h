#pragma once

// The calculator screens under the program's screen-test fixture: the display options set
// through the Options screen, the Calculate key, and the refusal box answered and read.

#include "ScreenFixture.h"

#include "calc/ui/CalculatorIds.h"

#include "platform/qt/Controls.h"
#include "platform/qt/ShellServices.h"

#include <QLocale>
#include <QString>

#include <memory>
#include <string>
#include <string_view>

namespace mx::test {

// The program's locale for a test's screens opened after it, the one before restored at its end.
class ScopedLocale {
 public:
  explicit ScopedLocale(const QLocale& locale) { QLocale::setDefault(locale); }
  ~ScopedLocale() { QLocale::setDefault(before_); }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  QLocale before_;
};

class CalcUiTest : public ScreenTest {
 protected:
  // Opens the Options screen as the user does, picks the decimal places ("(Unlimited)", "2",
  // "4"...) and the grouping, and leaves it with OK.
  void ChooseDisplayOptions(std::u16string_view places, bool grouping);

  // The "Calculate" soft key of the top page, or the menu command of a screen that calculates
  // on another (Convert...).
  void Calculate(int command = calc::CalculatorIds::kCommandCalculate);
  // Calculate, answering the message box it must show; returns the box's text, or a note that
  // none was shown. Fails the test unless the box has the caption "Mensurix" and the icon.
  std::u16string CalculateRefused(platform::MessageBoxIcon icon = platform::MessageBoxIcon::Warning,
                                  int command = calc::CalculatorIds::kCommandCalculate);

  // Replaces the text of the field, or of a combo box's or a date picker's field, as the user
  // does: focus, select all, type.
  void Retype(int fieldId, const QString& text);

  // The editable fields, of the ids given, as "e" and read-only ones as "r", in order.
  std::string FieldStates(std::initializer_list<int> fieldIds);

  bool IsFocused(int controlId);
  bool IsWholeTextSelected(int fieldId);

  // F1 on the top page opens the help file of the program folder at the anchor.
  void ExpectHelpAt(std::u16string_view anchor);
  // Runs the closed screen: the Cancel command leaves it open; Escape, going back, and the OK
  // button each end it with 1.
  void ExpectOnlyOkEnds(platform::Page& screen);
};

// One calculator screen under test: made by Open once the driver has made the application (and
// on each call anew), destroyed before the driver.
template <class Screen>
class CalcScreenTest : public CalcUiTest {
 protected:
  void Open() {
    screen.reset();
    screen = std::make_unique<Screen>();
    driver().Open(*screen);
  }
  void TearDown() override {
    screen.reset();
    CalcUiTest::TearDown();
  }
  std::unique_ptr<Screen> screen;
};

// One calculator open on the device from the start of each test.
template <class Screen>
class OpenCalculatorTest : public CalcScreenTest<Screen> {
 protected:
  void SetUp() override {
    CalcUiTest::SetUp();
    this->Open();
  }
};

}  // namespace mx::test
