#include "refs/ListLayout.h"

#include <algorithm>
#include <array>

namespace mx::refs {

namespace {

enum class ComboPlace { None, Top, KeepTop };  // Top: moved to y = 0; both inset by the margin
enum class ListTop { Zero, ComboHeight, ComboBottom };
enum class Columns { Unchanged, FirstTakesRest };

struct LayoutRule {
  ListScreenLayout layout;
  ComboPlace combo;
  ListTop listTop;
  bool letterBar;
  Columns columns;
};

using enum ListScreenLayout;

// One row a layout, in the order of ListScreenLayout.
constexpr std::array<LayoutRule, 7> kLayoutRules{{
    {LetterBarList, ComboPlace::None, ListTop::Zero, true, Columns::FirstTakesRest},
    {LetterBarGroups, ComboPlace::Top, ListTop::ComboHeight, true, Columns::FirstTakesRest},
    {EmergencyNumbers, ComboPlace::KeepTop, ListTop::ComboBottom, true, Columns::FirstTakesRest},
    {Sheet, ComboPlace::Top, ListTop::ComboHeight, false, Columns::Unchanged},
    {CareLabels, ComboPlace::Top, ListTop::ComboHeight, false, Columns::FirstTakesRest},
    {LargeNumbers, ComboPlace::None, ListTop::Zero, false, Columns::FirstTakesRest},
    {WholeList, ComboPlace::None, ListTop::Zero, false, Columns::Unchanged},
}};

constexpr bool InLayoutOrder() {
  for (std::size_t i = 0; i < kLayoutRules.size(); ++i) {
    if (static_cast<std::size_t>(kLayoutRules[i].layout) != i) return false;
  }
  return kLayoutRules.size() == static_cast<std::size_t>(WholeList) + 1;
}
static_assert(InLayoutOrder());

int AtLeastZero(int n) { return std::max(0, n); }

}  // namespace

ListScreenRects LayOutListScreen(ListScreenLayout layout, ScreenSize client, const ListLayoutMetrics& metrics) {
  const LayoutRule& rule = kLayoutRules[static_cast<std::size_t>(layout)];
  const int cx = client.width;
  const int cy = client.height;
  ListScreenRects rects;
  if (rule.combo != ComboPlace::None) {
    const int top = rule.combo == ComboPlace::KeepTop ? metrics.comboTop : 0;
    rects.combo = ScreenRect{metrics.margin, top, AtLeastZero(cx - 2 * metrics.margin), AtLeastZero(metrics.comboHeight)};
  }
  int listTop = 0;
  if (rule.listTop == ListTop::ComboHeight) listTop = metrics.comboHeight;
  if (rule.listTop == ListTop::ComboBottom) listTop = metrics.comboTop + metrics.comboHeight;
  const int listBottom = rule.letterBar ? cy - metrics.smallIconHeight : cy;
  rects.list = ScreenRect{0, listTop, AtLeastZero(cx), AtLeastZero(listBottom - listTop)};
  if (rule.letterBar) {
    rects.letterBar = ScreenRect{0, cy - metrics.smallIconHeight, AtLeastZero(cx), AtLeastZero(metrics.smallIconHeight)};
  }
  if (rule.columns == Columns::FirstTakesRest) {
    rects.columnWidth = AtLeastZero(cx - metrics.scrollBarWidth - metrics.otherColumnsWidth);
  }
  return rects;
}

}  // namespace mx::refs
