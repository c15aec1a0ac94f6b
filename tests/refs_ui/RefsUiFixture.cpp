#include "RefsUiFixture.h"

#include "TestEnvironment.h"
#include "refs/ui/ReferenceEntries.h"

#include <algorithm>
#include <fstream>

namespace mx::test {

void ReferenceScreenTest::SetUp() {
  ScreenTest::SetUp();
  driver().folders.programFolder = MX_STAGE_DIR;
}

bool ReferenceScreenTest::OpenReference(std::u16string_view title) {
  for (const EntryRow& row : refs::ReferenceEntries()) {
    if (row.title != title) continue;
    row.open();
    return true;
  }
  return false;
}

void ReferenceScreenTest::Restart(ScreenDriver::Options options) {
  MakeDriver(options);
  driver().folders.programFolder = ownFolder_.empty() ? std::filesystem::path(MX_STAGE_DIR) : ownFolder_;
}

std::filesystem::path ReferenceScreenTest::UseOwnDataFolder() {
  const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  std::replace(name.begin(), name.end(), '/', '_');
  ownFolder_ = TemporaryHome() / "refs_ui" / name;
  std::filesystem::remove_all(ownFolder_);
  std::filesystem::create_directories(ownFolder_);
  driver().folders.programFolder = ownFolder_;
  return ownFolder_;
}

void ReferenceScreenTest::WriteBytes(std::string_view name, std::string_view bytes) {
  if (ownFolder_.empty()) UseOwnDataFolder();
  std::ofstream out(ownFolder_ / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void ReferenceScreenTest::CopyShippedFile(std::string_view name) {
  if (ownFolder_.empty()) UseOwnDataFolder();
  std::filesystem::copy_file(std::filesystem::path(MX_STAGE_DIR) / name, ownFolder_ / name,
                             std::filesystem::copy_options::overwrite_existing);
}

void ReferenceScreenTest::WriteUtf16File(std::string_view name, std::u16string_view text) {
  std::string bytes("\xFF\xFE");
  for (char16_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  WriteBytes(name, bytes);
}

std::vector<std::u16string> ReferenceScreenTest::ColumnTexts(const platform::ListViewControl& list, int column) {
  std::vector<std::u16string> texts;
  for (int row = 0; row < list.ItemCount(); ++row) texts.push_back(list.ItemText(row, column));
  return texts;
}

std::u16string ReferenceScreenTest::RowText(const platform::ListViewControl& list, int row) {
  std::u16string text;
  for (int column = 0; column < std::max(1, list.ColumnCount()); ++column) {
    if (column > 0) text += u" | ";
    text += list.ItemText(row, column);
  }
  return text;
}

std::vector<int> ReferenceScreenTest::ColumnWidths(const platform::ListViewControl& list) {
  std::vector<int> widths;
  for (int column = 0; column < list.ColumnCount(); ++column) widths.push_back(list.ColumnWidth(column));
  return widths;
}

std::vector<std::u16string> ReferenceScreenTest::Headings(const platform::ListViewControl& list) {
  std::vector<std::u16string> headings;
  for (int column = 0; column < list.ColumnCount(); ++column) headings.push_back(list.ColumnTitle(column));
  return headings;
}

std::vector<std::u16string> ReferenceScreenTest::ComboTexts(const platform::ComboControl& combo) {
  std::vector<std::u16string> texts;
  for (int row = 0; row < combo.Count(); ++row) texts.push_back(combo.ItemText(row));
  return texts;
}

int ReferenceScreenTest::InkPixels(const QImage& image, const QRect& area, const QColor& background) {
  int ink = 0;
  const QRect inside = area & image.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      ink += pixel != QColor(Qt::white) && pixel != background;
    }
  }
  return ink;
}

void ReferenceScreenTest::ExpectInformation(std::u16string_view text) {
  std::vector<FakeMessageBoxes::Box>& shown = driver().messageBoxes.shown;
  ASSERT_EQ(shown.size(), 1u) << "message boxes shown";
  EXPECT_EQ(shown[0].text, text);
  EXPECT_EQ(shown[0].caption, u"Mensurix");
  EXPECT_EQ(shown[0].icon, platform::MessageBoxIcon::Information);
  EXPECT_EQ(shown[0].buttons, platform::MessageBoxButtons::Ok);
  shown.clear();
}

}  // namespace mx::test
