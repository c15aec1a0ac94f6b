#include "ScreenDriver.h"

#include "platform/qt/Text.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <algorithm>
#include <functional>

namespace mx::platform {
namespace {

// The second field differs from the first only in being read-only, so the tests can set the two
// side by side. The combo box is here for its inner line edit, which has to follow the same text
// and limit rules.
constexpr res::ControlTemplate kControls[] = {
    {102, res::ControlKind::Edit, 2, 2, 100, 13, u""},
    {104, res::ControlKind::Edit, 2, 20, 100, 13, u"", res::kReadOnly},
    {106, res::ControlKind::ComboDropDown, 2, 38, 100, 60, u""},
};
constexpr res::DialogTemplate kDialog{920, u"Fields", u"Tahoma", 8, 160, 150, kControls};

class FieldPage : public Page {
 public:
  FieldPage() : Page(kDialog) {}
  // Control id and notification code of each command message, in the order of arrival.
  std::vector<std::pair<int, int>> notes;
  MX_MESSAGE_MAP(FieldPage, Page)
  bool Log(Message& m) {
    // Only WM_COMMAND is noted; other messages that pass through here leave no trace in the notes.
    if (m.code == WM_COMMAND) notes.emplace_back(m.id, m.notification);
    return false;
  }
};

std::span<const MessageEntry<FieldPage>> FieldPage::Messages() {
  static constexpr MessageEntry<FieldPage> kMessages[] = {Chain(&FieldPage::Log)};
  return kMessages;
}

class EditTest : public ::testing::Test {
 protected:
  // Opening the page already gives the first field the focus, so notes exist before a test's first
  // step.
  void SetUp() override { driver.Open(page); }
  test::ScreenDriver driver;
  // Declared after the driver, so the page is destroyed first, while the driver it was opened on
  // still exists.
  FieldPage page;
};

// The middle of a field, as it is painted.
QColor Inside(QWidget& field) { return field.grab().toImage().pixelColor(field.width() / 2, field.height() / 2); }

TEST_F(EditTest, ADisabledFieldIsFilledWithTheFaceColour) {
  EditControl* field = page.Edit(102);
  EXPECT_EQ(Inside(*field), QColor(Qt::white));
  field->setEnabled(false);
  EXPECT_EQ(Inside(*field), QColor(212, 208, 200));
}

// Read-only from its template or made so later, a field looks it and Tab passes it by; made
// editable again it is white and a tab stop again.
TEST_F(EditTest, AReadOnlyFieldHasTheFaceColourAndNoTabStop) {
  EditControl* fixed = page.Edit(104);
  EditControl* field = page.Edit(102);
  EXPECT_EQ(Inside(*fixed), QColor(212, 208, 200));
  driver.Focus(102);
  driver.PressKey(Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), fixed) << "Tab skips the read-only field";
  EXPECT_NE(QApplication::focusWidget(), field);

  field->SetReadOnly(true);
  EXPECT_EQ(Inside(*field), QColor(212, 208, 200));
  driver.PressKey(Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), field);
  field->SetReadOnly(false);
  EXPECT_EQ(Inside(*field), QColor(Qt::white));
  EXPECT_TRUE(field->focusPolicy() & Qt::TabFocus);
  // A tap still reaches it, to select its text for a copy.
  driver.Tap(104);
  EXPECT_EQ(QApplication::focusWidget(), fixed);
}

TEST_F(EditTest, PasteTakesTheFirstLineWithinTheLimit) {
  EditControl* field = page.Edit(102);
  field->SetLimit(8);
  field->SetText(u"12");
  field->SetCaret(1);
  // The text holds 2 of 8 characters, so 6 fit: "345678" goes in at the caret, between the 1 and
  // the 2, giving "13456782". The line break and what follows it are never inserted.
  driver.clipboard.SetText(u"34567890\r\nnext");
  field->Paste();
  EXPECT_EQ(field->Text(), u"13456782");
  // An empty clipboard makes the paste do nothing; it doesn't clear the field.
  driver.clipboard.Empty();
  field->Paste();
  EXPECT_EQ(field->Text(), u"13456782");
}

// A long result in a narrow field shows its leading digits, however the caret stood before.
TEST_F(EditTest, TextTheProgramSetsIsShownFromItsStart) {
  const std::u16string longText = u"123,456,789,012,345,678,921,471,204,775,952,384.00";
  for (Control* control : {static_cast<Control*>(page.Edit(102)), static_cast<Control*>(page.Edit(104)),
                           static_cast<Control*>(page.Combo(106))}) {
    // An edit control is itself a QLineEdit, so the cast finds it. The combo box is not one, the
    // cast gives null, and its inner field is used instead.
    QLineEdit* field = dynamic_cast<QLineEdit*>(control);
    if (!field) field = page.Combo(106)->Field();
    // Leaves the caret at position 1, after the 9, so that a caret at 0 afterwards can only come
    // from SetText.
    field->setText(QStringLiteral("9"));
    field->end(false);
    control->SetText(longText);
    EXPECT_EQ(field->cursorPosition(), 0) << control->ControlId();
    EXPECT_EQ(control->Text(), longText);
  }
}

// The texts a result field is given at a limit of 15 and 16 characters.
TEST_F(EditTest, ALimitBindsTypingAndPastingNeverTheTextTheProgramSets) {
  // Typing and reading go through the QLineEdit in both cases, but text and limit are set through
  // the owning control, which differs in type; the two functions hide that difference.
  struct Field {
    const char* name;
    QLineEdit* field;
    std::function<void(std::u16string_view)> set;
    std::function<void(int)> limit;
  };
  EditControl* edit = page.Edit(102);
  ComboControl* combo = page.Combo(106);
  ASSERT_NE(combo->Field(), nullptr);
  const Field fields[] = {
      {"edit control", edit, [&](std::u16string_view text) { edit->SetText(text); },
       [&](int characters) { edit->SetLimit(characters); }},
      {"combo box field", combo->Field(), [&](std::u16string_view text) { combo->SetText(text); },
       [&](int characters) { combo->SetLimit(characters); }},
  };
  for (const Field& f : fields) {
    SCOPED_TRACE(f.name);
    const auto text = [&] { return ToU16(f.field->text()); };
    f.limit(15);
    // 23 characters against a limit of 15: the program's text is kept whole.
    f.set(u"1000000000000000.000000");
    EXPECT_EQ(text(), u"1000000000000000.000000");
    f.limit(16);
    // 17 characters against a limit of 16, one too many, which is the starting point for the keys
    // below.
    f.set(u"45.00000000001023");
    EXPECT_EQ(text(), u"45.00000000001023");
    // Past its limit the field takes no typed character and no paste; deleting works as ever.
    f.field->setFocus();
    f.field->end(false);
    driver.PressKey(Qt::Key_9);
    driver.clipboard.SetText(u"7");
    driver.PressKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text(), u"45.00000000001023");
    // Down from 17 to 16 characters, exactly the limit, so the 9 that follows is still refused.
    driver.PressKey(Qt::Key_Backspace);
    driver.PressKey(Qt::Key_9);
    EXPECT_EQ(text(), u"45.0000000000102");
    // Two more deletions leave 14 characters and room for two, so of "789" only "78" goes in.
    driver.PressKey(Qt::Key_Backspace);
    driver.PressKey(Qt::Key_Backspace);
    driver.clipboard.SetText(u"789");
    driver.PressKey(Qt::Key_V, Qt::ControlModifier);  // as much as fits
    EXPECT_EQ(text(), u"45.0000000000178");
    // One deletion makes room for one character: the 5 is taken and the 6 is refused.
    driver.PressKey(Qt::Key_Backspace);
    driver.PressKey(Qt::Key_5);
    driver.PressKey(Qt::Key_6);
    EXPECT_EQ(text(), u"45.0000000000175");
  }
}

TEST_F(EditTest, TheKeyboardReachesTheClipboardServiceAndReadOnlyRefusesPaste) {
  driver.clipboard.SetText(u"42.5");
  driver.Focus(102);
  driver.PressKey(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(driver.Text(102), u"42.5");
  page.Edit(104)->SetText(u"99");
  driver.Focus(104);
  driver.PressKey(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(driver.Text(104), u"99");
  // Read-only blocks changes but not selecting and copying, so the clipboard's "42.5" is replaced
  // by the field's "99".
  driver.PressKey(Qt::Key_A, Qt::ControlModifier);
  driver.PressKey(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(driver.clipboard.text, u"99");
}

TEST_F(EditTest, FocusAndChangesAreNotified) {
  // Drops the notes made while the page was opening; the comparison below is of the whole list.
  page.notes.clear();
  driver.Focus(104);
  driver.Type(102, QStringLiteral("7"));
  // The field losing the focus is heard before the one gaining it. Type moves the focus back to
  // 102 before its key arrives, so EN_CHANGE comes last, once for the one character.
  const std::vector<std::pair<int, int>> expected = {
      {102, EN_KILLFOCUS}, {104, EN_SETFOCUS}, {104, EN_KILLFOCUS}, {102, EN_SETFOCUS}, {102, EN_CHANGE}};
  EXPECT_EQ(page.notes, expected);
}

// A page opened over another hears its first field take the focus, as the keypad needs to know
// its target; the covered page hears its own field lose it.
TEST_F(EditTest, APageOpenedOverAnotherHearsItsFieldTakeTheFocus) {
  driver.Focus(102);
  // Both pages come from the same template and so share control ids; only their separate notes
  // tell which page heard what.
  FieldPage top;
  driver.Open(top);
  EXPECT_NE(std::find(top.notes.begin(), top.notes.end(), std::pair{102, EN_SETFOCUS}), top.notes.end());
  EXPECT_NE(std::find(page.notes.begin(), page.notes.end(), std::pair{102, EN_KILLFOCUS}), page.notes.end());
  top.Close();
}

}  // namespace
}  // namespace mx::platform
