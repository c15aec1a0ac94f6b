#include "refs/ListLayout.h"

#include <gtest/gtest.h>

namespace mx::refs {
namespace {

using enum ListScreenLayout;

// 96 dpi: a 16-pixel small icon, a 13-pixel scroll bar, scaled(4) = 4, a combo box 21 high.
ListLayoutMetrics Metrics(int otherColumns) {
  return {.smallIconHeight = 16, .scrollBarWidth = 13, .margin = 4, .comboTop = 29, .comboHeight = 21,
          .otherColumnsWidth = otherColumns};
}

struct LayoutCase {
  const char* what;
  ListScreenLayout layout;
  ScreenSize client;
  int otherColumns;
  ListScreenRects rects;
};

TEST(ListLayout, EachScreenPlacesItsControlsAndColumns) {
  const LayoutCase cases[] = {
      {"dialing codes", LetterBarList, {240, 294}, 40, {std::nullopt, {0, 0, 240, 278}, ScreenRect{0, 278, 240, 16}, 187}},
      {"city area codes", LetterBarGroups, {240, 294}, 34,
       {ScreenRect{4, 0, 232, 21}, {0, 21, 240, 257}, ScreenRect{0, 278, 240, 16}, 193}},
      {"emergency numbers keep the combo box's top", EmergencyNumbers, {320, 214}, 150,
       {ScreenRect{4, 29, 312, 21}, {0, 50, 320, 148}, ScreenRect{0, 198, 320, 16}, 157}},
      {"sheet screens leave the columns", Sheet, {240, 294}, 0,
       {ScreenRect{4, 0, 232, 21}, {0, 21, 240, 273}, std::nullopt, std::nullopt}},
      {"care labels' one column", CareLabels, {240, 294}, 0,
       {ScreenRect{4, 0, 232, 21}, {0, 21, 240, 273}, std::nullopt, 227}},
      {"large numbers' names take the rest", LargeNumbers, {320, 214}, 126,
       {std::nullopt, {0, 0, 320, 214}, std::nullopt, 181}},
      {"wedding anniversaries", WholeList, {240, 294}, 0, {std::nullopt, {0, 0, 240, 294}, std::nullopt, std::nullopt}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.what);
    const ListScreenRects rects = LayOutListScreen(c.layout, c.client, Metrics(c.otherColumns));
    EXPECT_EQ(rects.combo, c.rects.combo);
    EXPECT_EQ(rects.list, c.rects.list);
    EXPECT_EQ(rects.letterBar, c.rects.letterBar);
    EXPECT_EQ(rects.columnWidth, c.rects.columnWidth);
  }
}

TEST(ListLayout, ATinyWindowGetsNoNegativeWidthOrHeight) {
  for (ListScreenLayout layout : {LetterBarList, LetterBarGroups, EmergencyNumbers, Sheet, CareLabels, LargeNumbers, WholeList}) {
    for (ScreenSize client : {ScreenSize{5, 5}, ScreenSize{0, 0}}) {
      const ListScreenRects rects = LayOutListScreen(layout, client, Metrics(150));
      for (const std::optional<ScreenRect>& rect : {rects.combo, std::optional(rects.list), rects.letterBar}) {
        if (!rect) continue;
        EXPECT_GE(rect->width, 0);
        EXPECT_GE(rect->height, 0);
      }
      EXPECT_GE(rects.columnWidth.value_or(0), 0);
    }
  }
  const ListScreenRects emergency = LayOutListScreen(EmergencyNumbers, {5, 5}, Metrics(150));
  EXPECT_EQ(emergency.combo, (ScreenRect{4, 29, 0, 21}));
  EXPECT_EQ(emergency.list, (ScreenRect{0, 50, 5, 0}));
  EXPECT_EQ(emergency.letterBar, (ScreenRect{0, -11, 5, 16})) << "the bar keeps its height at the bottom edge";
  EXPECT_EQ(emergency.columnWidth, 0);
}

}  // namespace
}  // namespace mx::refs
