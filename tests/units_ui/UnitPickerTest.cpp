// The unit buttons and the unit list they open.

#include "UnitsUiFixture.h"

#include "units/UnitCategory.h"
#include "units/UnitTables.h"
#include "units/ui/UnitButton.h"
#include "units/ui/UnitListScreen.h"
#include "units/ui/UnitMessages.h"

#include "platform/qt/Density.h"
#include "platform/qt/IconResources.h"
#include "platform/qt/MenuBar.h"
#include "platform/qt/SystemMetrics.h"
#include "platform/qt/Text.h"
#include "screenparts/SharedIds.h"
#include "units/ui/UnitIconIds.h"

#include <QPainter>

#include <vector>

namespace mx::units {
namespace {

using test::kFlowRateVolume;
using test::kLength;
using test::kTemperature;
using S = UnitScreen;

std::vector<std::u16string> TableNames(int categoryId) {
  std::vector<std::u16string> names;
  for (const UnitRow& unit : CategoryTables()[static_cast<std::size_t>(categoryId)].units) names.emplace_back(unit.name);
  return names;
}

class UnitPicker : public test::UnitsUiTest {};

TEST_F(UnitPicker, TheFromButtonInLengthListsItsEighteenUnitsInTableOrderWithTheCurrentOneSelected) {
  Settings().Category = kLength;
  StorePair(kLength, u"ft", u"m");
  UnitScreen screen;
  driver().Open(screen);
  driver().ExpectModal([&](platform::Page& page) {
    platform::ListViewControl* list = page.List(res::kControlList);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->ItemCount(), 18);
    EXPECT_EQ(test::ListRowTexts(*list), TableNames(kLength));
    EXPECT_EQ(list->SelectedIndex(), UnitIndex(kLength, u"ft"));
    EXPECT_TRUE(list->IsRowVisible(list->SelectedIndex()));
    EXPECT_EQ(page.WindowText(), u"Mensurix");
    ASSERT_NE(page.Bar(), nullptr);
    EXPECT_TRUE(page.Bar()->IsEmpty());
    driver().PressKey(Qt::Key_Escape);
  });
  driver().Tap(S::kFromButton);
  // Left without a pick: the unit stays, and the screen converts with it.
  EXPECT_EQ(FromUnit(screen), u"ft");
  EXPECT_EQ(driver().Text(S::kToField), u"0.0000");
  screen.Close();
}

TEST_F(UnitPicker, TheLargestCategoryListsItsLastUnitInView) {
  Settings().Category = kFlowRateVolume;
  const std::unique_ptr<UnitCategory> flow = CreateUnitCategory(kFlowRateVolume);
  UnitListScreen list(*flow, 35);
  driver().Open(list);
  platform::ListViewControl* rows = list.List(res::kControlList);
  EXPECT_EQ(rows->ItemCount(), 36);
  EXPECT_EQ(rows->SelectedIndex(), 35);
  EXPECT_TRUE(rows->IsRowVisible(35));
  EXPECT_FALSE(rows->IsRowVisible(0));
  list.Close();
}

TEST_F(UnitPicker, ATapOrEnterPicksTheSelectedRowAndATapOnNoRowPicksNothing) {
  const std::unique_ptr<UnitCategory> temperature = CreateUnitCategory(kTemperature);
  {
    UnitListScreen list(*temperature, 0);
    driver().Open(list);
    driver().TapRow(res::kControlList, 2);
    EXPECT_TRUE(list.HasEnded());
    EXPECT_EQ(list.SelectedIndex(), 2);
    list.Close();
  }
  {
    UnitListScreen list(*temperature, 0);
    driver().Open(list);
    list.List(res::kControlList)->SetSelection(1);
    driver().PressKey(Qt::Key_Return);
    EXPECT_TRUE(list.HasEnded());
    EXPECT_EQ(list.SelectedIndex(), 1);
    list.Close();
  }
  {
    UnitListScreen list(*temperature, 1);
    driver().Open(list);
    driver().TapBelowRows(res::kControlList);
    EXPECT_FALSE(list.HasEnded());
    EXPECT_EQ(list.List(res::kControlList)->SelectedIndex(), -1);
    driver().PressKey(Qt::Key_Return);
    EXPECT_FALSE(list.HasEnded());
    // OK with no row selected keeps the unit the list was given.
    driver().PressOk();
    EXPECT_TRUE(list.HasEnded());
    EXPECT_EQ(list.SelectedIndex(), 1);
    list.Close();
  }
}

TEST_F(UnitPicker, ClearingTheSelectionAndPressingOkLeavesTheButtonsUnit) {
  StorePair(kTemperature, u"°C", u"F");
  UnitScreen screen;
  driver().Open(screen);
  driver().Type(S::kFromField, QStringLiteral("1"));
  driver().ExpectModal([&](platform::Page&) {
    driver().TapBelowRows(res::kControlList);
    driver().PressOk();
  });
  driver().Tap(S::kToButton);
  EXPECT_EQ(ToUnit(screen), u"F");
  EXPECT_EQ(driver().Text(S::kToField), u"33.8000");
  screen.Close();
}

TEST_F(UnitPicker, RowsHaveRoomAroundASmallIconWhenNotThemedAndTheListFillsThePage) {
  const std::unique_ptr<UnitCategory> length = CreateUnitCategory(kLength);
  for (int dpi : {96, 192}) {
    SCOPED_TRACE(dpi);
    MakeDriver({.dpi = dpi});
    UnitListScreen list(*length, 17);
    driver().Open(list);
    platform::ListViewControl* rows = list.List(res::kControlList);
    EXPECT_EQ(rows->RowHeight(), platform::SmallIconSize() + 2 * platform::ScaledY(4));
    EXPECT_EQ(rows->geometry(), QRect(QPoint(0, 0), list.ClientSize()));
    EXPECT_EQ(rows->ColumnWidth(0), rows->viewport()->width());
    EXPECT_EQ(rows->ExtendedStyle() & platform::ListViewControl::kThemed, 0u);

    driver().Resize(QSize(platform::ScaledX(320), platform::ScaledY(200)));
    EXPECT_EQ(rows->geometry(), QRect(QPoint(0, 0), list.ClientSize()));
    EXPECT_EQ(rows->ColumnWidth(0), rows->viewport()->width());
    EXPECT_TRUE(rows->IsRowVisible(17));
    list.Close();
  }
  SetThemed(true);
  UnitListScreen themed(*length, 0);
  driver().Open(themed);
  EXPECT_NE(themed.List(res::kControlList)->ExtendedStyle() & platform::ListViewControl::kThemed, 0u);
  themed.Close();
}

// A button on a page of its own: what it paints and what it posts.
constexpr res::ControlTemplate kButtonControls[] = {
    {1112, res::ControlKind::OwnerDrawButton, 2, 20, 127, 29, u""},
};
constexpr res::DialogTemplate kButtonPage{901, u"", u"Tahoma", 8, 160, 161, kButtonControls};

class PickRecorder : public platform::Page {
 public:
  PickRecorder() : Page(kButtonPage) {}
  std::vector<std::pair<platform::WParam, platform::LParam>> picks;
  MX_MESSAGE_MAP(PickRecorder, platform::Page)
  void OnPicked(platform::Message& m) { picks.emplace_back(m.wParam, m.lParam); }
};

std::span<const platform::MessageEntry<PickRecorder>> PickRecorder::Messages() {
  static constexpr platform::MessageEntry<PickRecorder> kMessages[] = {
      platform::OnMessage(WM_UNITPICKED, &PickRecorder::OnPicked),
  };
  return kMessages;
}

TEST_F(UnitPicker, AfterAPickTheButtonPostsWmUnitPickedWithTheNewIndex) {
  const std::unique_ptr<UnitCategory> length = CreateUnitCategory(kLength);
  PickRecorder page;
  driver().Open(page);
  UnitButton button;
  button.Attach(*page.Button(1112));
  button.SetCategory(length.get(), 0);
  driver().ExpectModal([&](platform::Page&) { driver().TapRow(res::kControlList, 6); });
  driver().Tap(1112);
  EXPECT_EQ(button.UnitIndex(), 6);
  ASSERT_EQ(page.picks.size(), 1u);
  EXPECT_EQ(page.picks[0], (std::pair<platform::WParam, platform::LParam>{6, 0}));
  // The picker writes nothing into the category.
  EXPECT_EQ(length->ToIndex(), 0);
  page.Close();
}

TEST_F(UnitPicker, AScreenOpenedAgainOpensOneListPerTap) {
  UnitScreen screen;
  driver().Open(screen);
  screen.Close();
  driver().Open(screen);
  int lists = 0;
  driver().ExpectModal([&](platform::Page&) {
    ++lists;
    driver().TapRow(res::kControlList, 2);
  });
  driver().Tap(S::kToButton);
  EXPECT_EQ(lists, 1);
  EXPECT_EQ(ToUnit(screen), u"K");
  screen.Close();
}

QImage PaintButton(const UnitButton& button, bool focused) {
  const UnitButtonSize size = button.Size();
  QImage image(size.width, size.height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  button.Paint(painter, platform::DrawItem{.rect = QRect(0, 0, size.width, size.height), .focused = focused});
  return image;
}

TEST_F(UnitPicker, AButtonShowsItsFramedFieldThenTheUnitNameAndTheFocusRectangle) {
  const std::unique_ptr<UnitCategory> length = CreateUnitCategory(kLength);
  UnitButton button;
  button.SetFieldHeight(21);
  const QImage bare = PaintButton(button, false);
  QImage image(bare.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter(&image).drawPixmap(0, 0, platform::LoadIconResource(res::kIconUnitButton, 198, 48));
  ASSERT_FALSE(platform::LoadIconResource(res::kIconUnitButton, 198, 48).isNull());
  EXPECT_EQ(bare, image);

  // Index -1 shows the image only, a unit adds its name below the field.
  button.SetCategory(length.get(), -1);
  EXPECT_EQ(PaintButton(button, false), bare);
  button.SetUnitIndex(UnitIndex(kLength, u"km"));
  const QImage named = PaintButton(button, false);
  EXPECT_NE(named, bare);
  const QPoint origin = button.NameOrigin();
  EXPECT_EQ(origin, QPoint(4, 21 + 8));
  for (int y = 0; y < origin.y(); ++y) {
    for (int x = 0; x < named.width(); ++x) ASSERT_EQ(named.pixel(x, y), bare.pixel(x, y)) << x << "," << y;
  }
  const QImage focused = PaintButton(button, true);
  EXPECT_NE(focused, named);
}

}  // namespace
}  // namespace mx::units
