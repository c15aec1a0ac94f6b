#include "refs/ui/VoltagesScreen.h"

#include "refs/PictureRows.h"
#include "refs/TableFiles.h"
#include "refs/ui/ListLoaders.h"
#include "refs/ui/ReferenceIds.h"

#include "platform/qt/SystemMetrics.h"

#include <algorithm>

namespace mx::refs {

namespace {

constexpr int kVoltageView = 0;
constexpr int kSocketView = 1;

}  // namespace

VoltagesScreen::VoltagesScreen()
    : ReferenceScreen({.dialogId = kDialog,
                       .menuBarId = CountryCardMenuIds::kMenuBar,
                       .layout = ListScreenLayout::Sheet,
                       .closing = ReferenceClosing::DoneOrCancel,
                       .helpAnchor = u"#sockets"}),
      pictures_(kSocketLibrary) {}

std::span<const platform::MessageEntry<VoltagesScreen>> VoltagesScreen::Messages() {
  using namespace platform;
  static constexpr MessageEntry<VoltagesScreen> kMessages[] = {
      OnCommandCode(kViews, CBN_SELCHANGE, &VoltagesScreen::OnViewChange),
      OnCommand(CountryCardMenuIds::kCommandCountryCard, &VoltagesScreen::OnCountryCard),
  };
  return kMessages;
}

int VoltagesScreen::FillRows(GradientList&, platform::ListViewControl& list) {
  if (platform::ListViewControl* sockets = SocketList()) {
    sockets->SetExtendedStyle(platform::ListViewControl::kFullRowSelect);
    pictures_.SetUp(*sockets, sockets->width(), [](platform::LParam itemData) { return SocketEntry(itemData); });
  }
  if (platform::ComboControl* views = Combo(kViews)) {
    views->AddString(res::LoadString(kStringVoltages));
    views->AddString(res::LoadString(kStringSockets));
    views->SetSelectedIndex(kVoltageView);
  }
  if (platform::ListViewControl* sockets = SocketList()) {
    ListRedrawOff redrawOff(*sockets);
    for (std::size_t row = 0; row < kSocketTypes.size(); ++row) {
      const int item = sockets->InsertItem(static_cast<int>(row), u"");
      sockets->SetItemData(item, static_cast<platform::LParam>(row));
    }
  }
  LoadHeaderLineTable(list, kVoltPlugsFile, ShareWidth());
  ShowView(kVoltageView);
  return -1;
}

// Both lists take the place below the combo box; the gallery's column its width less a scroll
// bar, as when it was set up.
void VoltagesScreen::LayOut() {
  ReferenceScreen::LayOut();
  platform::ListViewControl* table = ListView();
  platform::ListViewControl* sockets = SocketList();
  if (!table || !sockets) return;
  sockets->setGeometry(table->geometry());
  sockets->SetColumnWidth(0, std::max(0, sockets->width() - platform::VerticalScrollBarWidth()));
  if (const int selected = sockets->SelectedIndex(); selected >= 0) sockets->EnsureVisible(selected);
}

void VoltagesScreen::OnViewChange(platform::Message&) {
  const platform::ComboControl* views = Combo(kViews);
  ShowView(views ? views->SelectedIndex() : -1);
}

void VoltagesScreen::ShowView(int view) {
  if (view != kVoltageView && view != kSocketView) return;
  ShowItem(res::kControlList, view == kVoltageView);
  ShowItem(kSockets, view == kSocketView);
}

platform::ListViewControl* VoltagesScreen::PlaceList() const {
  const platform::ComboControl* views = Combo(kViews);
  return views && views->SelectedIndex() == kSocketView ? SocketList() : ListView();
}

int VoltagesScreen::RowAt(const RowPlace& place) const {
  const platform::ListViewControl* sockets = SocketList();
  if (PlaceList() != sockets) return ReferenceScreen::RowAt(place);
  for (int row = 0; row < sockets->ItemCount(); ++row)
    if (const PictureEntry* entry = SocketEntry(sockets->ItemData(row)); entry && entry->text == place.name) return row;
  return -1;
}

std::u16string VoltagesScreen::SelectedCountry() const {
  const platform::ListViewControl* table = ListView();
  return table && table->isVisible() ? SelectedRowName() : u"";
}

}  // namespace mx::refs
