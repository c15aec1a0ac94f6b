#include "RefsUiFixture.h"

#include "refs/ui/CareLabelsScreen.h"
#include "refs/ui/ReferenceIds.h"

#include "platform/qt/SystemMetrics.h"
#include "screenparts/SharedIds.h"

namespace mx::refs {
namespace {

using platform::ListViewControl;

class CareLabels : public test::ReferenceScreenTest {
 protected:
  static ListViewControl& List(CareLabelsScreen& screen) { return *screen.ListView(); }
  static std::vector<std::u16string> RowTexts(CareLabelsScreen& screen) {
    std::vector<std::u16string> texts;
    for (int row = 0; row < List(screen).ItemCount(); ++row) {
      const PictureEntry* entry = screen.RowEntry(row);
      texts.emplace_back(entry ? entry->text : u"(none)");
    }
    return texts;
  }
  // Where a row's pictures and text lie at 96 dpi, each an inset of a pixel clear of the focus
  // row's dotted frame.
  static QRect FirstPicture(const QRect& row) { return QRect(row.left() + 1, row.top() + 1, 30, 30); }
  static QRect SecondPicture(const QRect& row) { return QRect(row.left() + 35, row.top() + 1, 30, 30); }
  static QRect TextArea(const QRect& row) { return QRect(row.left() + 68, row.top() + 1, row.width() - 70, 30); }
};

TEST_F(CareLabels, OpensOnAllLabelsOfTheShippedFileInWhiteRowsOneIconHigh) {
  CareLabelsScreen screen;
  driver().Open(screen);
  EXPECT_EQ(screen.WindowText(), u"Mensurix");
  const platform::ComboControl& categories = *screen.Combo(CareLabelIds::kCategories);
  EXPECT_EQ(ComboTexts(categories), (std::vector<std::u16string>{u"(All Labels)", u"Washing", u"Bleaching", u"Drying",
                                                                 u"Ironing", u"Professional cleaning"}));
  EXPECT_EQ(categories.SelectedIndex(), 0);
  ListViewControl& list = List(screen);
  ASSERT_EQ(list.ItemCount(), 44);
  EXPECT_EQ(RowTexts(screen).front(), u"Wash at 95 \u00B0C, normal process");
  EXPECT_EQ(RowTexts(screen)[14], u"Any bleach allowed") << "the washing labels, then the bleaching ones";
  EXPECT_EQ(RowTexts(screen).back(), u"Do not wet clean");
  EXPECT_EQ(list.ItemText(0), u"") << "the rows have no text of their own";
  EXPECT_EQ(list.SelectedIndex(), -1);
  EXPECT_FALSE(list.HeadingsShown());
  EXPECT_FALSE(list.EvenRowShade().isValid());
  EXPECT_EQ(ColumnWidths(list), (std::vector<int>{240 - 13}));
  EXPECT_EQ(list.RowHeight(), 32);
  EXPECT_EQ(list.geometry(), QRect(0, screen.ItemRect(CareLabelIds::kCategories).height(), 240,
                                   screen.ClientSize().height() - screen.ItemRect(CareLabelIds::kCategories).height()));
  EXPECT_EQ(screen.ItemRect(CareLabelIds::kCategories).left(), 4);
  EXPECT_EQ(screen.ItemRect(CareLabelIds::kCategories).top(), 0);
  ASSERT_NE(screen.Pictures().Library(), nullptr);

  // Even rows are as white as the odd ones.
  list.clearFocus();
  const QImage rows = list.viewport()->grab().toImage();
  EXPECT_EQ(rows.pixelColor(200, list.ItemRect(0).center().y()), QColor(Qt::white));
  EXPECT_EQ(rows.pixelColor(200, list.ItemRect(1).center().y()), QColor(Qt::white));
  EXPECT_TRUE(driver().messageBoxes.shown.empty());
  screen.Close();
}

TEST_F(CareLabels, ACategoryShowsItsOwnLabelsAndALineWithTwoPicturesDrawsBoth) {
  CareLabelsScreen screen;
  driver().Open(screen);
  driver().ChooseComboRow(CareLabelIds::kCategories, u"Ironing");
  EXPECT_EQ(RowTexts(screen), (std::vector<std::u16string>{
                                  u"Iron hot, at most 200 \u00B0C", u"Iron warm, at most 150 \u00B0C",
                                  u"Iron cool, at most 110 \u00B0C, no steam", u"Iron warm, without steam",
                                  u"Do not iron", u"Do not steam"}));
  const PictureEntry* twoPictures = screen.RowEntry(3);
  ASSERT_NE(twoPictures, nullptr);
  EXPECT_EQ(twoPictures->firstImage, 152);
  EXPECT_EQ(twoPictures->secondImage, 155);

  ListViewControl& list = List(screen);
  const QImage rows = list.viewport()->grab().toImage();
  const QRect one = list.ItemRect(0);
  const QRect two = list.ItemRect(3);
  EXPECT_GT(InkPixels(rows, FirstPicture(two)), 30);
  EXPECT_GT(InkPixels(rows, SecondPicture(two)), 30) << "the second picture";
  EXPECT_GT(InkPixels(rows, TextArea(two)), 30) << "the text beside them";
  EXPECT_GT(InkPixels(rows, FirstPicture(one)), 30);
  EXPECT_EQ(InkPixels(rows, SecondPicture(one)), 0) << "one picture leaves the second one's place empty";
  EXPECT_GT(InkPixels(rows, TextArea(one)), 30);

  // A selected row is drawn in the selection's colour, its pictures and text on it.
  driver().TapRow(res::kControlList, 3);
  const QImage selected = list.viewport()->grab().toImage();
  const QColor highlight = platform::SysColor(platform::SystemColor::Highlight);
  EXPECT_EQ(selected.pixelColor(two.right() - 3, two.center().y()), highlight);
  EXPECT_GT(InkPixels(selected, TextArea(two), highlight), 30);

  driver().ChooseComboRow(CareLabelIds::kCategories, u"(All Labels)");
  EXPECT_EQ(list.ItemCount(), 44);
  screen.Close();
}

TEST_F(CareLabels, WithoutThePictureLibraryTheRowsKeepTheirTextsAndPlaces) {
  CopyShippedFile("wLabels.dat");
  CareLabelsScreen screen;
  driver().Open(screen);
  EXPECT_EQ(screen.Pictures().Library(), nullptr);
  ListViewControl& list = List(screen);
  ASSERT_EQ(list.ItemCount(), 44);
  EXPECT_EQ(RowTexts(screen).front(), u"Wash at 95 \u00B0C, normal process");
  EXPECT_EQ(list.RowHeight(), 32);
  const QImage rows = list.viewport()->grab().toImage();
  for (const int row : {0, 1, 2}) {
    const QRect rect = list.ItemRect(row);
    EXPECT_EQ(InkPixels(rows, FirstPicture(rect)), 0) << row;
    EXPECT_EQ(InkPixels(rows, SecondPicture(rect)), 0) << row;
    EXPECT_GT(InkPixels(rows, TextArea(rect)), 30) << row;
  }
  EXPECT_TRUE(driver().messageBoxes.shown.empty());
  screen.Close();
}

TEST_F(CareLabels, LabelsBeforeTheFirstHeadingAreGroupZerosAndAHeadingPastFourIsLeftOut) {
  WriteUtf16File("wLabels.dat",
                 u"120  0Before any heading\r\n"
                 u"  1  0One\r\n"
                 u"121  0In one\r\n"
                 u"  0  0Zero\r\n"
                 u"122  0In zero\r\n"
                 u"  7  0Seven\r\n"
                 u"123  0Under seven\r\n");
  CareLabelsScreen screen;
  driver().Open(screen);
  EXPECT_EQ(ComboTexts(*screen.Combo(CareLabelIds::kCategories)),
            (std::vector<std::u16string>{u"(All Labels)", u"One", u"Zero"}));
  EXPECT_EQ(RowTexts(screen), (std::vector<std::u16string>{u"Before any heading", u"In zero", u"In one"}));
  driver().ChooseComboRow(CareLabelIds::kCategories, u"Zero");
  EXPECT_EQ(RowTexts(screen), (std::vector<std::u16string>{u"Before any heading", u"In zero"}));
  driver().ChooseComboRow(CareLabelIds::kCategories, u"One");
  EXPECT_EQ(RowTexts(screen), (std::vector<std::u16string>{u"In one"}));
  screen.Close();
}

TEST_F(CareLabels, AMissingOrEmptyLabelFileLeavesTheComboBoxAndTheListEmpty) {
  UseOwnDataFolder();
  for (const std::string_view bytes : {std::string_view("-"), std::string_view(""), std::string_view("\xFF\xFE\0\0", 4)}) {
    if (bytes != "-") WriteBytes("wLabels.dat", bytes);
    CareLabelsScreen screen;
    driver().Open(screen);
    EXPECT_EQ(screen.Combo(CareLabelIds::kCategories)->Count(), 0);
    EXPECT_EQ(List(screen).ItemCount(), 0);
    EXPECT_TRUE(driver().messageBoxes.shown.empty());
    screen.Close();
  }
}

TEST_F(CareLabels, TheColumnFollowsTheWidthAndOnlyDoneEndsTheScreen) {
  CareLabelsScreen screen;
  driver().Open(screen);
  driver().Resize(QSize(320, 240));
  EXPECT_EQ(ColumnWidths(List(screen)), (std::vector<int>{320 - 13}));
  EXPECT_EQ(screen.ItemRect(CareLabelIds::kCategories).width(), 320 - 8);
  screen.SendCommand(platform::IDCANCEL);
  EXPECT_FALSE(screen.HasEnded());
  driver().PressKey(Qt::Key_Escape);  // goes back by Done
  EXPECT_EQ(screen.Result(), platform::IDOK);
  screen.Close();
}

TEST_F(CareLabels, At192DpiTheRowsAreTwiceAsHighAndThePicturesTwiceAsLarge) {
  Restart({.dpi = 192});
  CareLabelsScreen screen;
  driver().Open(screen);
  ListViewControl& list = List(screen);
  EXPECT_EQ(list.RowHeight(), 64);
  list.clearFocus();
  const QImage rows = list.viewport()->grab().toImage();
  const QRect row = list.ItemRect(0);
  // The washtub of the first label reaches past the middle of its 64-pixel place.
  EXPECT_GT(InkPixels(rows, QRect(row.left() + 33, row.top() + 1, 30, 62)), 30);
  EXPECT_EQ(InkPixels(rows, QRect(row.left() + 68, row.top() + 1, 60, 62)), 0) << "the second picture's place";
  screen.Close();
}

}  // namespace
}  // namespace mx::refs
