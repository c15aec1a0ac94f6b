// The device shell's own pieces: a keypad entry screen and a list screen under a title band,
// with a two-key menu bar and a four-button one with its image button.

#include "tools/render/KeypadScreen.h"
#include "RenderRegistry.h"

#include "screenparts/StandardScreen.h"
#include "app/frame/ResourceIcons.h"
#include "platform/qt/MenuBar.h"
#include "platform/qt/SystemMetrics.h"
#include "screenparts/SharedIds.h"
#include "units/ui/UnitIconIds.h"
#include "units/ui/UnitScreenIds.h"

namespace mx::render {
namespace {

constexpr int kEuroMenuBar = 119;  // "Convert" and the "Tools" drop-down

void RenderKeypad(RenderContext& context) {
  auto& screen = context.Make<KeypadScreen>();
  context.Open(screen);
  screen.SetWindowText(u"Keypad");
  screen.MakeMenuBar(kEuroMenuBar);
  screen.Edit(102)->SetText(u"12.5");
  screen.Edit(104)->SetText(u"41.010498687664");
  screen.FocusItem(102);
  context.Pump();
}

void RenderList(RenderContext& context) {
  auto& screen = context.Make<StandardScreen>(res::kDialogList);
  context.Open(screen);
  screen.SetWindowText(u"References");
  platform::MenuBar& bar = screen.MakeMenuBar(units::UnitScreenIds::kMenuBarBefore5);
  bar.SetButtonImage(3, ResourceIcon(res::kIconSwap));
  bar.SetButtonTooltip(3, res::LoadString(units::UnitScreenIds::kStringSwapTooltip));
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
