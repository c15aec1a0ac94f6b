// The device shell's own pieces: a keypad entry screen and a list screen under a title band,
// with both kinds of menu bar.

#include "KeypadScreen.h"
#include "RenderRegistry.h"

#include "app/common/StandardScreen.h"
#include "platform/qt/Density.h"
#include "platform/qt/MenuBar.h"
#include "platform/qt/SystemMetrics.h"

#include <QPainter>

namespace mx::render {
namespace {

constexpr res::MenuItem kTools[] = {{40082, u"Calculator"}, {40026, u"Options..."}};
constexpr res::PopupMenu kPopups[] = {{u"Tools", kTools}};
constexpr res::Menu kMenu{119, kPopups};
constexpr res::MenuBarButton kSoftKeys[] = {
    {.stringId = 0, .command = 101, .popupIndex = -1, .imageIndex = -1},
    {.stringId = 0, .command = 0, .popupIndex = 0, .imageIndex = -1},
};
constexpr res::MenuBar kSoftKeyBar{119, 119, kSoftKeys};
constexpr res::MenuBarButton kFourButtons[] = {
    {.stringId = 0, .command = 40040, .popupIndex = -1, .imageIndex = -1},
    {.stringId = 0, .command = 0, .popupIndex = 0, .imageIndex = -1},
    {.stringId = 0, .command = 40076, .popupIndex = -1, .imageIndex = -1, .startsDisabled = true},
    {.stringId = 0, .command = 40081, .popupIndex = -1, .imageIndex = 0},
};
constexpr res::MenuBar kFourBar{128, 119, kFourButtons};

void RenderKeypad(RenderContext& context) {
  auto& screen = context.Make<test::KeypadScreen>();
  context.Open(screen);
  screen.SetWindowText(u"Keypad");
  platform::MenuBar& bar = screen.MakeMenuBar(kSoftKeyBar, &kMenu);
  bar.SetButtonText(0, u"Convert");
  bar.SetButtonText(1, u"Tools");
  screen.Edit(102)->SetText(u"12.5");
  screen.Edit(104)->SetText(u"41.010498687664");
  screen.FocusItem(102);
  context.Pump();
}

constexpr res::ControlTemplate kListControls[] = {
    {1018, res::ControlKind::ListView, 0, 0, 160, 140, u"",
     res::kNoHeader | res::kSingleSelection | res::kShowSelectionAlways | res::kSortAscending},
};
constexpr res::DialogTemplate kListDialog{122, u"References", u"Tahoma", 8, 160, 140, kListControls};

QIcon SwapImage() {
  const int size = platform::SmallIconSize();
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::white, std::max(1, size / 8)));
  painter.drawLine(size / 5, size / 3, size * 4 / 5, size / 3);
  painter.drawLine(size / 5, size * 2 / 3, size * 4 / 5, size * 2 / 3);
  painter.drawLine(size * 4 / 5, size / 3, size * 3 / 5, size / 6);
  painter.drawLine(size / 5, size * 2 / 3, size * 2 / 5, size * 5 / 6);
  return QIcon(pixmap);
}

void RenderList(RenderContext& context) {
  auto& screen = context.Make<StandardScreen>(kListDialog);
  context.Open(screen);
  platform::MenuBar& bar = screen.MakeMenuBar(kFourBar, &kMenu);
  for (const auto& [index, text] : {std::pair{0, u"Unit"}, std::pair{1, u"Tools"}, std::pair{2, u"Again"}}) {
    bar.SetButtonText(index, text);
  }
  bar.SetButtonImage(3, SwapImage());
  platform::ListViewControl* list = screen.List(1018);
  list->setGeometry(0, list->y(), screen.width(), screen.height() - list->y());
  list->InsertColumn(0, u"", screen.width() - platform::VerticalScrollBarWidth());
  const char16_t* rows[] = {u"International dialing codes", u"City area codes", u"Worldwide emergency numbers",
                            u"Country/Region codes", u"Sales tax/VAT rates", u"Clothing care labels",
                            u"Names of large numbers", u"Digital display standards", u"HDTV systems and DVD regions",
                            u"World voltages and sockets", u"American wire gauge sizes", u"Clothing sizes",
                            u"Cooking units", u"Wedding anniversary gifts"};
  for (int i = 0; i < 14; ++i) list->SetItemData(list->InsertItem(i, rows[i]), i);
  list->SelectItem(7);
  list->setFocus();
  context.Pump();
}

constexpr RenderEntry kScreens[] = {
    {"shell-keypad", &RenderKeypad},
    {"shell-list", &RenderList},
};
const RenderTable kTable(kScreens);

}  // namespace
}  // namespace mx::render
