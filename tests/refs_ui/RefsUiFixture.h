#pragma once

// The reference screens under the program's screen-test fixture, reading the data files staged
// beside the program unless a test gives them files of its own.

#include "ScreenFixture.h"

#include "platform/qt/Controls.h"

#include <QColor>
#include <QImage>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mx::test {

class ReferenceScreenTest : public ScreenTest {
 protected:
  void SetUp() override;

  // A new device screen (as ScreenTest::MakeDriver) reading the shipped data files.
  void Restart(ScreenDriver::Options options);

  // From now on the data folder is an empty folder of the test's own; returns it.
  std::filesystem::path UseOwnDataFolder();
  // A file in the test's own data folder: the text as UTF-16 little-endian with the mark, or
  // the bytes as they are.
  void WriteUtf16File(std::string_view name, std::u16string_view text);
  void WriteBytes(std::string_view name, std::string_view bytes);
  // The shipped file of that name, copied into the test's own data folder.
  void CopyShippedFile(std::string_view name);

  // The texts of one column of a list, top to bottom.
  static std::vector<std::u16string> ColumnTexts(const platform::ListViewControl& list, int column);
  // The text of one row, its columns joined by " | ".
  static std::u16string RowText(const platform::ListViewControl& list, int row);
  static std::vector<int> ColumnWidths(const platform::ListViewControl& list);
  static std::vector<std::u16string> Headings(const platform::ListViewControl& list);
  // The rows of a combo box, top to bottom.
  static std::vector<std::u16string> ComboTexts(const platform::ComboControl& combo);
  // The pixels of the area that are neither white nor the colour given: what is drawn there.
  static int InkPixels(const QImage& image, const QRect& area, const QColor& background = Qt::white);

  // Opens the screen of the References list's row with this title; false when there is none.
  static bool OpenReference(std::u16string_view title);

  // The one message box shown since the last call (or since the screen opened): its text, with
  // the caption "Mensurix", the information icon and OK alone.
  void ExpectInformation(std::u16string_view text);

 private:
  std::filesystem::path ownFolder_;
};

}  // namespace mx::test
