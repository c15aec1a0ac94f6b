#include "CalcUiFixture.h"

#include "calc/ui/CalculatorIds.h"

#include "TestEnvironment.h"
#include "screenparts/OptionsScreen.h"
#include "platform/qt/Text.h"

#include <QApplication>

#include <filesystem>
#include <fstream>

namespace mx::test {

void CalcUiTest::ChooseDisplayOptions(std::u16string_view places, bool grouping) {
  OptionsScreen options;
  driver().Run(options, [&](platform::Page& page) {
    driver().ChooseComboRow(OptionsScreen::kDecimalPlaces, places);
    if (page.CheckBox(OptionsScreen::kDigitGrouping)->IsChecked() != grouping) driver().Tap(OptionsScreen::kDigitGrouping);
    driver().PressOk();
  });
}

void CalcUiTest::Calculate(int command) { EXPECT_TRUE(driver().ChooseMenu(command)) << "no key for " << command; }

std::u16string CalcUiTest::CalculateRefused(platform::MessageBoxIcon icon, int command) {
  const std::size_t before = driver().messageBoxes.shown.size();
  driver().messageBoxes.Answer(platform::IDOK);
  Calculate(command);
  if (driver().messageBoxes.shown.size() != before + 1) {
    driver().messageBoxes.answers.clear();
    return u"(no message box)";
  }
  const FakeMessageBoxes::Box& box = driver().messageBoxes.shown.back();
  EXPECT_EQ(box.caption, u"Mensurix");
  EXPECT_EQ(box.icon, icon);
  EXPECT_EQ(box.buttons, platform::MessageBoxButtons::Ok);
  return box.text;
}

void CalcUiTest::Retype(int fieldId, const QString& text) {
  QWidget* control = driver().Control(fieldId);
  QLineEdit* field = dynamic_cast<platform::EditControl*>(control);
  if (auto* combo = dynamic_cast<platform::ComboControl*>(control)) field = combo->Field();
  if (auto* picker = dynamic_cast<platform::DatePickerControl*>(control)) field = picker->findChild<QLineEdit*>();
  if (!field) {
    ADD_FAILURE() << "No field " << fieldId << " to type into";
    return;
  }
  driver().Focus(fieldId);
  field->selectAll();
  if (text.isEmpty()) driver().PressKey(Qt::Key_Delete);
  else driver().Type(fieldId, text);
}

std::string CalcUiTest::FieldStates(std::initializer_list<int> fieldIds) {
  std::string states;
  for (const int id : fieldIds) {
    const auto* field = dynamic_cast<platform::EditControl*>(driver().Control(id));
    states += !field ? '?' : field->IsReadOnly() ? 'r' : 'e';
  }
  return states;
}

bool CalcUiTest::IsFocused(int controlId) { return QApplication::focusWidget() == driver().Control(controlId); }

bool CalcUiTest::IsWholeTextSelected(int fieldId) {
  const auto* field = dynamic_cast<platform::EditControl*>(driver().Control(fieldId));
  return field && !field->text().isEmpty() && field->selectedText() == field->text();
}

void CalcUiTest::ExpectHelpAt(std::u16string_view anchor) {
  driver().folders.programFolder = TemporaryHome() / "program";
  std::filesystem::create_directories(driver().folders.programFolder);
  std::ofstream(driver().folders.programFolder / "Mensurix.htm") << "<html></html>";
  driver().shellOpener.opened.clear();
  driver().PressKey(Qt::Key_F1);
  ASSERT_EQ(driver().shellOpener.opened.size(), 1u);
  EXPECT_TRUE(platform::ToQString(driver().shellOpener.opened[0]).endsWith(QStringLiteral("/Mensurix.htm") +
                                                                           platform::ToQString(anchor)));
}

void CalcUiTest::ExpectOnlyOkEnds(platform::Page& screen) {
  EXPECT_EQ(driver().Run(screen,
                         [&](platform::Page&) {
                           screen.SendCommand(platform::IDCANCEL);
                           EXPECT_FALSE(screen.HasEnded()) << "Cancel ended a screen that ends only on OK";
                           driver().PressKey(Qt::Key_Escape);
                         }),
            platform::IDOK);
  EXPECT_EQ(driver().Run(screen, [&](platform::Page&) { driver().PressOk(); }), platform::IDOK);
}

}  // namespace mx::test
