#include "ScreenDriver.h"

#include <gtest/gtest.h>

namespace mx::platform {
namespace {

constexpr res::ControlTemplate kControls[] = {
    {102, res::ControlKind::Edit, 2, 2, 100, 13, u""},
    {104, res::ControlKind::Edit, 2, 20, 100, 13, u"", res::kReadOnly},
};
constexpr res::DialogTemplate kDialog{920, u"Fields", u"Tahoma", 8, 160, 150, kControls};

class FieldPage : public Page {
 public:
  FieldPage() : Page(kDialog) {}
  std::vector<std::pair<int, int>> notes;
  MX_MESSAGE_MAP(FieldPage, Page)
  bool Log(Message& m) {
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
  void SetUp() override { driver.Open(page); }
  test::ScreenDriver driver;
  FieldPage page;
};

TEST_F(EditTest, PasteTakesTheFirstLineWithinTheLimit) {
  EditControl* field = page.Edit(102);
  field->SetLimit(8);
  field->SetText(u"12");
  field->SetCaret(1);
  driver.clipboard.SetText(u"34567890\r\nnext");
  field->Paste();
  EXPECT_EQ(field->Text(), u"13456782");
  driver.clipboard.Empty();
  field->Paste();
  EXPECT_EQ(field->Text(), u"13456782");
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
  driver.PressKey(Qt::Key_A, Qt::ControlModifier);
  driver.PressKey(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(driver.clipboard.text, u"99");
}

TEST_F(EditTest, FocusAndChangesAreNotified) {
  page.notes.clear();
  driver.Focus(104);
  driver.Type(102, QStringLiteral("7"));
  const std::vector<std::pair<int, int>> expected = {
      {102, EN_KILLFOCUS}, {104, EN_SETFOCUS}, {104, EN_KILLFOCUS}, {102, EN_SETFOCUS}, {102, EN_CHANGE}};
  EXPECT_EQ(page.notes, expected);
}

}  // namespace
}  // namespace mx::platform
