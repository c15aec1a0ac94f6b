#include "RefsUiFixture.h"

#include "refs/PictureRows.h"
#include "refs/ui/VoltagesScreen.h"

#include "platform/qt/SystemMetrics.h"

#include <QScrollBar>

namespace mx::refs {
namespace {

using platform::ListViewControl;

class Voltages : public test::ReferenceScreenTest {
 protected:
  static ListViewControl& Table(VoltagesScreen& screen) { return *screen.ListView(); }
  static ListViewControl& Sockets(VoltagesScreen& screen) { return *screen.SocketList(); }
  static std::u16string SocketText(VoltagesScreen& screen, int row) {
    const PictureEntry* entry = SocketEntry(Sockets(screen).ItemData(row));
    return entry ? std::u16string(entry->text) : u"(none)";
  }
  void ShowSockets() { driver().ChooseComboRow(SocketListIds::kViews, u"Socket Reference"); }
  void ShowVoltages() { driver().ChooseComboRow(SocketListIds::kViews, u"World Voltage & Socket Reference"); }
};

TEST_F(Voltages, OpensOnTheShadedVoltageTableWithTheSocketGalleryHiddenBelowTheSameCombo) {
  VoltagesScreen screen;
  driver().Open(screen);
  EXPECT_EQ(screen.WindowText(), u"Mensurix");
  const platform::ComboControl& views = *screen.Combo(SocketListIds::kViews);
  EXPECT_EQ(ComboTexts(views), (std::vector<std::u16string>{u"World Voltage & Socket Reference", u"Socket Reference"}));
  EXPECT_EQ(views.SelectedIndex(), 0);

  ListViewControl& table = Table(screen);
  EXPECT_TRUE(table.isVisible());
  EXPECT_FALSE(Sockets(screen).isVisible());
  EXPECT_EQ(Headings(table), (std::vector<std::u16string>{u"Country", u"Voltage", u"Freq.", u"Sockets"}));
  EXPECT_EQ(ColumnWidths(table), (std::vector<int>{110, 70, 50, 90}));
  EXPECT_EQ(table.ColumnAlign(2), platform::ColumnAlignment::Right);
  EXPECT_EQ(table.ColumnAlign(3), platform::ColumnAlignment::Left);
  ASSERT_EQ(table.ItemCount(), 156);
  EXPECT_EQ(RowText(table, 0), u"Afghanistan | 220 V | 50 Hz | C, F");
  EXPECT_EQ(RowText(table, 27), u"Brazil | 127/220 V | 60 Hz | C, N");
  EXPECT_EQ(RowText(table, 155), u"Zimbabwe | 240 V | 50 Hz | D, G");
  EXPECT_EQ(table.EvenRowShade(), QColor(207, 217, 246));
  EXPECT_TRUE(table.ExtendedStyle() & ListViewControl::kFullRowSelect);

  ListViewControl& sockets = Sockets(screen);
  EXPECT_EQ(sockets.geometry(), table.geometry());
  EXPECT_EQ(table.geometry().top(), screen.ItemRect(SocketListIds::kViews).height());
  EXPECT_EQ(table.geometry().width(), 240);
  EXPECT_FALSE(sockets.HeadingsShown());
  EXPECT_FALSE(sockets.EvenRowShade().isValid());
  EXPECT_TRUE(sockets.ExtendedStyle() & ListViewControl::kFullRowSelect);
  EXPECT_EQ(ColumnWidths(sockets), (std::vector<int>{240 - 13}));
  EXPECT_EQ(sockets.RowHeight(), 32);
  ASSERT_EQ(sockets.ItemCount(), 15);
  EXPECT_EQ(SocketText(screen, 0), u"Type A");
  EXPECT_EQ(SocketText(screen, 12), u"Type M");
  EXPECT_EQ(SocketText(screen, 13), u"Type N");
  EXPECT_EQ(SocketText(screen, 14), u"Type O");
  EXPECT_TRUE(driver().messageBoxes.shown.empty());
  screen.Close();
}

TEST_F(Voltages, SwitchingTheViewKeepsEachListsScrollPositionAndSelection) {
  VoltagesScreen screen;
  driver().Open(screen);
  ListViewControl& table = Table(screen);
  ListViewControl& sockets = Sockets(screen);
  table.SelectItem(140);
  table.horizontalScrollBar()->setValue(40);
  const int tableTop = table.verticalScrollBar()->value();
  ASSERT_GT(tableTop, 100);
  ASSERT_EQ(RowText(table, table.SelectedIndex()), u"Thailand | 220 V | 50 Hz | A, B, C, F, O");

  ShowSockets();
  EXPECT_FALSE(table.isVisible());
  EXPECT_TRUE(sockets.isVisible());
  EXPECT_EQ(sockets.verticalScrollBar()->value(), 0);
  driver().TapRow(SocketListIds::kSockets, 2);
  sockets.SelectItem(14);
  const int socketsTop = sockets.verticalScrollBar()->value();
  ASSERT_GT(socketsTop, 0);

  for (int round = 0; round < 2; ++round) {
    ShowVoltages();
    EXPECT_TRUE(table.isVisible());
    EXPECT_FALSE(sockets.isVisible());
    EXPECT_EQ(table.SelectedIndex(), 140);
    EXPECT_EQ(table.verticalScrollBar()->value(), tableTop);
    EXPECT_EQ(table.horizontalScrollBar()->value(), 40);
    EXPECT_TRUE(table.IsRowVisible(140));

    ShowSockets();
    EXPECT_EQ(SocketText(screen, sockets.SelectedIndex()), u"Type O");
    EXPECT_EQ(sockets.verticalScrollBar()->value(), socketsTop);
    EXPECT_TRUE(sockets.IsRowVisible(14));
  }
  EXPECT_EQ(table.ItemCount(), 156) << "nothing is loaded again";
  EXPECT_EQ(sockets.ItemCount(), 15);
  screen.Close();
}

TEST_F(Voltages, TheSocketsNAndOHaveTheirPicturesAndTheGalleryFollowsATurn) {
  VoltagesScreen screen;
  driver().Open(screen);
  ASSERT_NE(screen.Pictures().Library(), nullptr);
  ShowSockets();
  ListViewControl& sockets = Sockets(screen);
  sockets.clearFocus();
  const auto picture = [](const QRect& row, int place) { return QRect(row.left() + 1 + 34 * place, row.top() + 1, 30, 30); };
  const auto text = [](const QRect& row) { return QRect(row.left() + 68, row.top() + 1, 100, 30); };
  const QImage top = sockets.viewport()->grab().toImage();
  const QRect typeA = sockets.ItemRect(0);
  EXPECT_GT(InkPixels(top, picture(typeA, 0)), 100);
  EXPECT_GT(InkPixels(top, picture(typeA, 1)), 100) << "type A's second picture";
  EXPECT_GT(InkPixels(top, text(typeA)), 20);

  sockets.EnsureVisible(14);
  const QImage bottom = sockets.viewport()->grab().toImage();
  for (const int row : {13, 14}) {
    const QRect rect = sockets.ItemRect(row);
    EXPECT_GT(InkPixels(bottom, picture(rect, 0)), 100) << "the picture of row " << row;
    EXPECT_EQ(InkPixels(bottom, picture(rect, 1)), 0) << "row " << row << " has one picture";
    EXPECT_GT(InkPixels(bottom, text(rect)), 20) << "the text of row " << row;
  }

  driver().Resize(QSize(320, 240));
  EXPECT_EQ(sockets.geometry(), Table(screen).geometry());
  EXPECT_EQ(sockets.geometry().width(), 320);
  EXPECT_EQ(ColumnWidths(sockets), (std::vector<int>{320 - 13}));
  screen.Close();
}

TEST_F(Voltages, WithoutTheVoltageFileTheTableIsEmptyAndTheGalleryStillWorks) {
  UseOwnDataFolder();
  for (const bool empty : {false, true}) {
    if (empty) WriteBytes("VoltPlugs.dat", "");
    CopyShippedFile("wPlugs.dll");
    VoltagesScreen screen;
    driver().Open(screen);
    EXPECT_EQ(Table(screen).ColumnCount(), 0);
    EXPECT_EQ(Table(screen).ItemCount(), 0);
    ShowSockets();
    EXPECT_EQ(Sockets(screen).ItemCount(), 15);
    EXPECT_NE(screen.Pictures().Library(), nullptr);
    EXPECT_TRUE(driver().messageBoxes.shown.empty());
    screen.Close();
  }
}

TEST_F(Voltages, WithoutThePictureLibraryTheGalleryKeepsItsTexts) {
  CopyShippedFile("VoltPlugs.dat");
  VoltagesScreen screen;
  driver().Open(screen);
  EXPECT_EQ(screen.Pictures().Library(), nullptr);
  EXPECT_EQ(Table(screen).ItemCount(), 156);
  ShowSockets();
  ListViewControl& sockets = Sockets(screen);
  ASSERT_EQ(sockets.ItemCount(), 15);
  sockets.clearFocus();
  const QImage rows = sockets.viewport()->grab().toImage();
  const QRect typeA = sockets.ItemRect(0);
  EXPECT_EQ(InkPixels(rows, QRect(typeA.left() + 1, typeA.top() + 1, 64, 30)), 0);
  EXPECT_GT(InkPixels(rows, QRect(typeA.left() + 68, typeA.top() + 1, 100, 30)), 20);
  EXPECT_EQ(SocketText(screen, 0), u"Type A");
  screen.Close();
}

TEST_F(Voltages, DoneAndCancelEndTheScreen) {
  for (const auto& [key, result] : {std::pair{Qt::Key_Escape, platform::IDCANCEL}, std::pair{Qt::Key_unknown, platform::IDOK}}) {
    VoltagesScreen screen;
    driver().Open(screen);
    if (key == Qt::Key_Escape) driver().PressKey(key);
    else driver().PressOk();
    EXPECT_TRUE(screen.HasEnded());
    EXPECT_EQ(screen.Result(), result);
    screen.Close();
  }
}

}  // namespace
}  // namespace mx::refs
